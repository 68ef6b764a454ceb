#include "configuration/SignInfo.h"

#include "platform/MessageBox.h"
#include "platform/SysUtils.h"
#include "support/TempDir.h"
#include "support/UnopenableFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

using namespace std::string_view_literals;

namespace {

constexpr char kNotLoaded[] = "CSV configuration file could not be loaded. Click OK to close the application.";

void WriteFile(const std::string& path, std::string_view content)
{
    std::ofstream(path, std::ios::binary) << content;
}

std::string Num(std::int64_t value)
{
    return IntToStr(value);
}

// What the catalogue answers for one type number, in one line: the kind text,
// both mnemonics, then the data of the kind's own list.
std::string Describe(const SignInfo& catalogue, std::int32_t type)
{
    std::string text = catalogue.GetSignKindText(type) + " " + catalogue.GetQnlMnemonic(type) + " "
        + catalogue.GetTQ40Mnemonic(type);
    std::string qnl;
    std::int32_t count = 0, length = 0, reduced = 0, time = 0;
    bool lantern = false;
    std::uint8_t db1 = 0, db2 = 0;
    CIEMode mode = CIEMode::QELM1;
    switch (catalogue.GetSignKind(type)) {
    case SignKind::EMS:
        catalogue.GetEmsData(type, qnl, count, length, lantern, db1, db2);
        return text + " | " + Num(count) + "x" + Num(length) + (lantern ? " lantern" : "") + " db " + Num(db1) + ","
            + Num(db2);
    case SignKind::MS3:
        catalogue.GetMs3Data(type, qnl, count, length, reduced, lantern);
        return text + " | " + Num(count) + "x" + Num(length) + " reduced " + Num(reduced)
            + (lantern ? " lantern" : "");
    case SignKind::MS4:
        catalogue.GetMs4Data(type, qnl, count, length, lantern);
        return text + " | " + Num(count) + "x" + Num(length) + (lantern ? " lantern" : "");
    case SignKind::EMI:
        catalogue.GetEmiData(type, qnl, db1, db2);
        return text + " | db " + Num(db1) + "," + Num(db2);
    case SignKind::VMS:
        catalogue.GetVmsData(type, qnl, time, db1, db2);
        return text + " | time " + Num(time) + " db " + Num(db1) + "," + Num(db2);
    case SignKind::CIE:
        catalogue.GetCIEData(type, qnl, time, mode, db1, db2);
        if (qnl.empty())
            return text + " | no CIE data";
        return text + " | " + SignInfo::GetCIEModeText(mode) + " time " + Num(time) + " db " + Num(db1) + ","
            + Num(db2);
    default:
        return text;
    }
}

struct Expected {
    std::int32_t type;
    const char* description;
};

} // namespace

TEST(SignInfoFile, RecordsLoadedOrTheFirstBadFieldReported)
{
    struct Case {
        const char* name;
        std::string_view csv;
        const char* error; // null: the load succeeds silently
        std::vector<Expected> records;
    } cases[] = {
        {"empty file", ""sv, nullptr, {{407, "7  "}}},
        {"comments only", "; a\n\n  ; b\n"sv, nullptr, {{407, "7  "}}},
        {"EMI", "EMI,407,EMI407,407,1,2\n"sv, nullptr, {{407, "EMI EMI407 407 | db 1,2"}}},
        {"EMS", "EMS,10,EMS2X16,2X16,3,18,TRUE,9,219\n"sv, nullptr, {{10, "EMS EMS2X16 2X16 | 3x18 lantern db 9,219"}}},
        {"EMS with lantern override True",
         "EMS,10,EMS2X16,2X16,3,18, True ,9,219\n"sv, nullptr, {{10, "EMS EMS2X16 2X16 | 3x18 lantern db 9,219"}}},
        {"MS3", "MS3,20,EMS3X18,3X18,3,18,12,false\n"sv, nullptr, {{20, "MS3 EMS3X18 3X18 | 3x18 reduced 12"}}},
        {"MS4", "MS4,21,EMS2X12,2X12,2,12,TRUE\n"sv, nullptr, {{21, "MS4 EMS2X12 2X12 | 2x12 lantern"}}},
        {"VMS", "VMS,40,VMS_MME,VMS_SET,30,7,8\n"sv, nullptr, {{40, "VMS VMS_MME VMS_SET | time 30 db 7,8"}}},
        {"CIE copies its QNL mnemonic",
         "CIE,30,VMS_CIE,TRANS,5,1,2\nCIE,31,VMS_MIE,DECODE,6,1,2\nCIE,32,VMS_CIE,QELM1,7,1,2\n"sv, nullptr,
         {{30, "CIE VMS_CIE VMS_CIE | TRANS time 5 db 1,2"}, {31, "CIE VMS_MIE VMS_MIE | DECODE time 6 db 1,2"},
          {32, "CIE VMS_CIE VMS_CIE | QELM1 time 7 db 1,2"}}},
        {"TUN with an empty fourth field", "TUN,72,VMS_CIE,,\n"sv, nullptr, {{72, "CIE VMS_CIE VMS_CIE | no CIE data"}}},
        {"TUN fourth field is not read", "TUN,72,LIGHTING,anything at all\n"sv, nullptr,
         {{72, "CIE LIGHTING LIGHTING | no CIE data"}}},
        {"mnemonics stored as read", "EMI,407,emi407,407,1,2\nVMS,40,vms_mme,vms_set,1,2,3\n"sv, nullptr,
         {{407, "EMI emi407 407 | db 1,2"}, {40, "VMS vms_mme vms_set | time 1 db 2,3"}}},
        {"hexadecimal type", "EMI,1AH,EMI407,407,0,255\n"sv, nullptr, {{26, "EMI EMI407 407 | db 0,255"}}},
        {"type of 32 bits ends up negative", "EMI,80000000H,EMI407,407,1,2\n"sv, nullptr,
         {{-2147483647 - 1, "EMI EMI407 407 | db 1,2"}}},
        {"quotes and blanks removed", "\"EMI\", \"407\" ,\t\"EMI407\",407,1,\"2\"\n"sv, nullptr,
         {{407, "EMI EMI407 407 | db 1,2"}}},
        {"record split after its third field", "EMI,407,EMI407\n407,1,2\n"sv, nullptr,
         {{407, "EMI EMI407 407 | db 1,2"}}},
        {"comment ends a line inside a record", "EMI,407,EMI407 ; note\n407,1,2\n"sv, nullptr,
         {{407, "EMI EMI407 407 | db 1,2"}}},
        {"two records on one line", "EMI,407,EMI407,407,1,2,EMI,408,EMI408,408,3,4\n"sv, nullptr,
         {{407, "EMI EMI407 407 | db 1,2"}, {408, "EMI EMI408 408 | db 3,4"}}},
        {"no line end at the end of the file", "EMI,407,EMI407,407,1,2"sv, nullptr,
         {{407, "EMI EMI407 407 | db 1,2"}}},
        {"CR LF line ends", "; head\r\nEMI,407,EMI407,\r\n407,1,2\r\n"sv, nullptr, {{407, "EMI EMI407 407 | db 1,2"}}},
        {"record cut short by the end of the file is dropped",
         "EMI,407,EMI407,407,1,2\nEMS,10,EMS2X16,2X16\n"sv, nullptr,
         {{407, "EMI EMI407 407 | db 1,2"}, {10, "7  "}}},
        {"duplicates are all stored", "EMI,407,EMI407,407,1,2\nEMI,407,EMI408,408,3,4\n"sv, nullptr,
         {{407, "EMI EMI408 408 | db 1,2"}}},

        // Each message, with the line of the bad field.
        {"kind is case-sensitive", "emi,407,EMI407,407,1,2\n"sv, "CSV File Error - unknown sign type at line 1", {}},
        {"field too many", "EMI,407,EMI407,407,1,2,X\n"sv, "CSV File Error - unknown sign type at line 1",
         {{407, "EMI EMI407 407 | db 1,2"}}},
        {"TUN of three fields swallows the next line's kind",
         "TUN,72,VMS_CIE\nEMI,407,EMI407,407,1,2\n"sv, "CSV File Error - unknown sign type at line 2",
         {{72, "CIE VMS_CIE VMS_CIE | no CIE data"}}},
        {"type number", "EMI,4O7,EMI407,407,1,2\n"sv, "CSV File Error - invalid QELM2 type at line 1", {}},
        {"empty type number", "EMI,,EMI407,407,1,2\n"sv, "CSV File Error - invalid QELM2 type at line 1", {}},
        {"QNL mnemonic", "EMI,407,EMI417,407,1,2\n"sv, "CSV File Error - invalid QNL Mnemonic code at line 1", {}},
        {"TQ40 mnemonic", "EMI,407,EMI407,417,1,2\n"sv, "CSV File Error - invalid TQ40 Mnemonic code at line 1", {}},
        {"CIE mode in lower case", "CIE,30,VMS_CIE,trans,5,1,2\n"sv, "CSV File Error - invalid CIE mode at line 1", {}},
        {"unknown CIE mode", "CIE,30,VMS_CIE,FOO,5,1,2\n"sv, "CSV File Error - invalid CIE mode at line 1", {}},
        {"line count", "MS4,21,EMS2X12,2X12,-2,12,TRUE\n"sv, "CSV File Error - invalid line count at line 1", {}},
        {"line length", "EMS,10,EMS2X16,2X16,3,,TRUE,9,219\n"sv, "CSV File Error - invalid line length at line 1", {}},
        {"reduced length", "MS3,20,EMS3X18,3X18,3,18,1A,TRUE\n"sv,
         "CSV File Error - invalid reduced length at line 1", {}},
        {"confirmation time", "VMS,40,VMS_MME,VMS_SET,3 0,7,8\n"sv,
         "CSV File Error - invalid confirmation time at line 1", {}},
        {"lantern override", "MS4,21,EMS2X12,2X12,2,12,1\n"sv, "CSV File Error - invalid lantern override at line 1", {}},
        {"db1", "VMS,40,VMS_MME,VMS_SET,30,256,8\n"sv, "CSV File Error - invalid db1 value at line 1", {}},
        {"db2 above 255", "EMI,26,EMI407,407,0,256\n"sv, "CSV File Error - invalid db2 value at line 1", {}},
        {"bad field on the fifth line after two comment lines",
         "; one\n; two\nEMI,407,EMI407,407,1,2\n\nEMI,408,EMI408,408,1,X\n"sv,
         "CSV File Error - invalid db2 value at line 5", {{407, "EMI EMI407 407 | db 1,2"}}},
        {"bad field on the second line of a split record", "EMS,10,EMS2X16,\n2X16,3,18,TRUE,9,FFFH\n"sv,
         "CSV File Error - invalid db2 value at line 2", {}},
        {"first bad field wins, even in a record cut short", "EMI,407,EMI407,XYZ"sv,
         "CSV File Error - invalid TQ40 Mnemonic code at line 1", {}},
    };
    TempDir dir;
    const std::string path = dir.File("SignInfo.csv");
    for (const auto& c : cases) {
        WriteFile(path, c.csv);
        SignInfo catalogue;
        RecordingMessageBox box;
        MessageBoxScope scope(box);
        EXPECT_EQ(catalogue.LoadCsv(path), c.error == nullptr) << c.name;
        EXPECT_EQ(box.Errors(), c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{}) << c.name;
        for (const auto& record : c.records)
            EXPECT_EQ(Describe(catalogue, record.type), record.description) << c.name;
    }
}

TEST(SignInfoFile, LoadFindsTheCatalogueBesideTheProgramOrEnds)
{
    enum class Setup { Missing, Directory, Unopenable, Valid };
    struct Case {
        const char* name;
        Setup setup;
        bool loaded;
        std::vector<std::string> errors;
    } cases[] = {
        {"missing file", Setup::Missing, false, {kNotLoaded}},
        {"a directory of that name", Setup::Directory, false, {kNotLoaded}},
        {"a file that cannot be opened", Setup::Unopenable, false, {kNotLoaded}},
        {"a valid file", Setup::Valid, true, {}},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string path = dir.File("SignInfo.csv");
        if (c.setup == Setup::Directory)
            std::filesystem::create_directory(path);
        else if (c.setup != Setup::Missing)
            WriteFile(path, "EMI,407,EMI407,407,1,2\n");
        // The name is case-sensitive: a catalogue of another spelling is not found.
        WriteFile(dir.File("signinfo.csv"), "EMI,408,EMI408,408,1,2\n");

        SignInfo catalogue;
        RecordingMessageBox box;
        MessageBoxScope scope(box);
        bool loaded = false;
        if (c.setup == Setup::Unopenable) {
            UnopenableFiles unopenable;
            loaded = catalogue.Load(dir.Path().string());
        } else {
            loaded = catalogue.Load(dir.Path().string());
        }
        EXPECT_EQ(loaded, c.loaded) << c.name;
        EXPECT_EQ(box.Errors(), c.errors) << c.name;
        EXPECT_EQ(catalogue.GetSignKind(407), c.loaded ? SignKind::EMI : SignKind::Unknown) << c.name;
        EXPECT_EQ(catalogue.GetSignKind(408), SignKind::Unknown) << c.name;
    }
}

TEST(SignInfoFile, UnopenableFileGivenToLoadCsvIsReported)
{
    TempDir dir;
    const std::string path = dir.File("catalogue.csv");
    WriteFile(path, "EMI,407,EMI407,407,1,2\n");
    SignInfo catalogue;
    RecordingMessageBox box;
    MessageBoxScope scope(box);
    {
        UnopenableFiles unopenable;
        EXPECT_FALSE(catalogue.LoadCsv(path));
    }
    EXPECT_EQ(box.Errors(), std::vector<std::string>{kNotLoaded});
}

TEST(SignInfoFile, TheProgramsOwnCatalogueLoadsFromBesideTheExecutable)
{
    ASSERT_TRUE(FileExists(ExecutableDir() + "/SignInfo.csv")) << "the build puts the catalogue beside the program";
    SignInfo catalogue;
    RecordingMessageBox box;
    MessageBoxScope scope(box);
    ASSERT_TRUE(catalogue.Load());
    EXPECT_TRUE(box.AllShown().empty());

    // Every kind of record is there, the shared-line and split records too.
    struct Kind { std::int32_t type; SignKind kind; } kinds[] = {
        {10, SignKind::EMS}, {30, SignKind::MS3}, {31, SignKind::MS3}, {40, SignKind::MS4}, {420, SignKind::EMI},
        {465, SignKind::EMI}, {60, SignKind::VMS}, {70, SignKind::CIE}, {80, SignKind::CIE}, {81, SignKind::CIE},
        {82, SignKind::CIE}, {6, SignKind::CIE}, {72, SignKind::CIE}, {73, SignKind::CIE},
    };
    for (const auto& k : kinds)
        EXPECT_EQ(catalogue.GetSignKind(k.type), k.kind) << k.type;
    EXPECT_EQ(Describe(catalogue, 31), "MS3 EMS3X16 3X16 | 3x16 reduced 12");
    EXPECT_EQ(Describe(catalogue, 81), "CIE BARRIER BARRIER | no CIE data");
    EXPECT_EQ(Describe(catalogue, 72), "CIE LIGHTING LIGHTING | no CIE data");
}
