#include "wizard/PageTexts.h"

#include <iterator>

const char* const LinkTypePrompt = "Please select the required configuration type:";

namespace {

constexpr const char* DatabasePrompt = "Please select RAV TILM Site Data database to be imported:";
constexpr const char* SigFilePrompt = "Please select the 'DEVICE.SIG' file to be imported:";
constexpr const char* DatabaseEditHint = "This edit box requires the path directory and file name of the database";
constexpr const char* TransponderPrompt = "Please select which Transponder you wish to import:";
constexpr const char* SignPaneCaption = " Sign Details ";
constexpr const char* TypeLabel = "TB Type:";
constexpr const char* MnemonicLabel = "QNL Mnemonic:";

// One row per PageTextSet, in its order.
const PageTexts Table[] = {
    // The KAVE flow.
    {
        "Please select the required version of BEXOR:",
        LinkTypePrompt,
        nullptr,
        DatabasePrompt,
        " RAV TILM Site Data ",
        DatabaseEditHint,
        "Please select which Transponders you wish to import:",
        "Please select which BEXOR Outstations you wish to import:",
        " Outstation Details ",
        "Comm Flag:",
        "Reporting Offset:",
    },
    // The TQ40 RDK flow.
    {
        nullptr,
        LinkTypePrompt,
        nullptr,
        DatabasePrompt,
        " RAV TILM Site Data ",
        DatabaseEditHint,
        TransponderPrompt,
        "Please select which devices you wish to import:",
        SignPaneCaption,
        TypeLabel,
        MnemonicLabel,
    },
    // The Vetra flow; page 3's prompt waits for the input source.
    {
        "Please select the required input data source:",
        nullptr,
        nullptr,
        SigFilePrompt,
        " SIG File ",
        "This edit box requires the path directory and file name of the SIG file",
        TransponderPrompt,
        "Please select which signs you wish to import:",
        SignPaneCaption,
        TypeLabel,
        MnemonicLabel,
    },
    // The Vetra flow on DEVICE.MSS and DEVICE.SIG.
    {
        nullptr,
        "Please select the 'DEVICE.MSS' file to be imported:",
        "This edit box requires the path directory and file name of the .MSS file",
        SigFilePrompt,
        " SIG File ",
        "This edit box requires the path directory and file name of the .SIG file",
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
    },
    // The Vetra flow on the site database.
    {
        nullptr,
        LinkTypePrompt,
        nullptr,
        DatabasePrompt,
        " RAV TILM SITE Data ",
        DatabaseEditHint,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
    },
};

static_assert(std::size(Table) == static_cast<std::size_t>(PageTextSet::VetraDatabase) + 1);

} // namespace

const PageTexts& PageTextsFor(PageTextSet set)
{
    return Table[static_cast<int>(set)];
}
