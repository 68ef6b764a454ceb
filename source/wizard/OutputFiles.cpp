#include "wizard/OutputFiles.h"

#include "configuration/Conversions.h"
#include "platform/SysUtils.h"
#include "platform/TextCompare.h"

namespace {

constexpr auto Any = ConfigType::NotChosen;
constexpr int EitherLink = -1;

// The first row that matches a road is its rule.
constexpr OutputFileRule Rules[] = {
    {WizardFlow::Kave, Any, 3, EitherLink, false, "kav", KaveFileKind::kav, "KAVE Configuration File",
     "Save KAVE Config File"},
    {WizardFlow::Kave, Any, 4, EitherLink, false, "kav", KaveFileKind::kav, "KAVE Configuration File",
     "Save KAVE Config File"},
    {WizardFlow::Kave, Any, 6, 0, false, "k2v", KaveFileKind::k2v, "KAVE Configuration File",
     "Save KAVE Config File"},
    {WizardFlow::Kave, Any, 6, 1, false, "ip", KaveFileKind::ip, "KAVE Configuration File", "Save KAVE Config File"},
    {WizardFlow::Kave, Any, 8, EitherLink, false, "bcf", KaveFileKind::bcf, "KAVE Configuration File",
     "Save KAVE Config File"},
    {WizardFlow::Vetra, ConfigType::Nardel, 0, EitherLink, false, "cfg", KaveFileKind::kav,
     "Nardel Configuration File", "Save Nardel Config File"},
    {WizardFlow::Vetra, ConfigType::Nardel, 0, EitherLink, true, "ipc", KaveFileKind::kav,
     "Nardel IP Configuration File", "Save Nardel IP Config File"},
    {WizardFlow::Vetra, Any, 0, 1, false, "ip", KaveFileKind::kav, "Vetra IP Configuration File",
     "Save Vetra IP Config File"},
    {WizardFlow::Vetra, Any, 0, 0, false, "cfg", KaveFileKind::kav, "Vetra Configuration File",
     "Save Vetra Config File"},
    {WizardFlow::Rdk, Any, 0, 1, false, "ip", KaveFileKind::kav, "TQ40 RDK IP Configuration File",
     "Save TQ40 RDK IP Config File"},
    {WizardFlow::Rdk, Any, 0, 0, false, "485", KaveFileKind::kav, "TQ40 RDK RS485 Configuration File",
     "Save TQ40 RDK RS485 Config File"},
};

} // namespace

const OutputFileRule* OutputFileFor(WizardFlow flow, ConfigType tool, std::uint8_t version, std::uint8_t link,
                                    bool ipFile)
{
    for (const OutputFileRule& rule : Rules)
        if (rule.flow == flow && (rule.tool == Any || rule.tool == tool) &&
            (rule.version == 0 || rule.version == version) && (rule.link == EitherLink || rule.link == link) &&
            rule.ipFile == ipFile)
            return &rule;
    return nullptr;
}

bool HasOutputExtension(const std::string& fileName, const OutputFileRule& rule)
{
    return SameText(ExtractFileExt(fileName), std::string(".") + rule.extension);
}

std::string InvalidOutputFileMessage(const OutputFileRule& rule)
{
    std::string kind = rule.extension;
    ToUpper(kind);
    return "File is not a valid " + kind + " file.";
}
