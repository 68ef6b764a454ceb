// The diagnostic tool's device file: a commented header, one section per
// selected device with its type and, over IP, its network settings, then a
// closing comment.

#include "export/Exportfile.h"
#include "export/SignExport.h"

#include "configuration/ALM.h"
#include "configuration/IntelligentIndicator.h"
#include "configuration/MetDetector.h"
#include "configuration/Qelm2Device.h"
#include "configuration/SignInfo.h"
#include "platform/DateTime.h"

namespace {

// About what the header and a device's section take, so that the text is
// built in one buffer.
constexpr std::size_t kHeaderBytes = 512, kSectionBytes = 56, kIpSectionBytes = 192;

std::string_view TypeText(const Qelm2Device& device, CatalogueTexts& catalogue)
{
    switch (device.GetKind()) {
    case DeviceKind::IntelligentIndicator:
        return static_cast<const IntelligentIndicator&>(device).GetTypeText();
    case DeviceKind::ALM:
        return static_cast<const ALM&>(device).GetTypeText();
    case DeviceKind::MetDetector:
        return static_cast<const MetDetector&>(device).GetTypeText();
    default:
        return catalogue.TQ40Mnemonic(ReadSignDevice(device).type);
    }
}

void AppendDeviceSection(ExportText& text, const Qelm2Device& device, CatalogueTexts& catalogue, bool ip)
{
    text.Append("[");
    if (ip)
        AppendIpAndPort(text, device.GetIpAddress(), device.GetPort());
    else
        text.Append(OctalByte{device.GetDeviceAddress()});
    text.Line("]");
    text.Line("Type=", TypeText(device, catalogue));
    text.Line("GeographicAddress=", device.GetGeographicAddress());
    if (ip) {
        // Fixed values the tool expects; the device's own subnet mask is not
        // written.
        text.Line("LccIPAddress=0.0.0.0");
        text.Line("LccSubnetMask=255.255.255.0");
        text.Line("SimulateVOLMGateway=1");
        text.Line("Gateway=", device.GetGateway());
        text.Line("GatewaySubnetMask=255.0.0.0");
    }
    text.Line();
}

} // namespace

std::optional<std::string> TQ40ConfigurationText(SignRcc& rcc, const SignInfo& signInfo,
                                                 const std::string& sourceFile, std::uint8_t ipConfig,
                                                 const DateTime& importedOn)
{
    const auto transponders = SelectedSignTransponders(rcc);
    if (!transponders)
        return std::nullopt;
    const bool ip = ipConfig == 1;
    ExportText text;
    text.Reserve(kHeaderBytes + (ip ? kIpSectionBytes : kSectionBytes) * DeviceCount(*transponders));
    text.Line("; TQ40 Lanewise Tool");
    text.Line("; Example Device Configuration for an");
    text.Line(ip ? "; TCP/IP link of an IP Enabled Transponder" : "; RS-485 link of a Standard Transponder");
    text.Line("; Quenley");
    text.Line("; ", DateTimeToStr(importedOn));
    text.Line("; Produced From File: ", SourceDatabaseName(sourceFile));
    text.Line();

    CatalogueTexts catalogue(signInfo);
    ForEachSelectedDevice(*transponders,
                          [&](const Qelm2Device& device) { AppendDeviceSection(text, device, catalogue, ip); });

    text.Line();
    text.Append("; End of File");
    return text.Take();
}

bool ExportTQ40Configuration(SignRcc& rcc, const SignInfo& signInfo, const std::string& exportFile,
                             const std::string& sourceFile, std::uint8_t ipConfig)
{
    return WriteExportFile(exportFile, TQ40ConfigurationText(rcc, signInfo, sourceFile, ipConfig, Now()));
}
