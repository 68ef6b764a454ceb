// The diagnostic tool's device file: a commented header, one section per
// selected device with its type and, over IP, its network settings, then a
// closing comment.

#include "export/Exportfile.h"
#include "export/SignExport.h"

#include "configuration/ALM.h"
#include "configuration/Conversions.h"
#include "configuration/IntelligentIndicator.h"
#include "configuration/MetDetector.h"
#include "configuration/Qelm2Device.h"
#include "configuration/SignInfo.h"
#include "platform/DateTime.h"

namespace {

std::string TypeText(const Qelm2Device& device, const SignInfo& signInfo)
{
    if (auto* indicator = dynamic_cast<const IntelligentIndicator*>(&device))
        return indicator->GetTypeText();
    if (auto* alm = dynamic_cast<const ALM*>(&device))
        return alm->GetTypeText();
    if (auto* met = dynamic_cast<const MetDetector*>(&device))
        return met->GetTypeText();
    return signInfo.GetTQ40Mnemonic(ReadSignDevice(device).type);
}

void AppendDeviceSection(ExportText& text, const Qelm2Device& device, const SignInfo& signInfo, bool ip)
{
    if (ip)
        text.Line("[", IpAndPortText(device.GetIpAddress(), device.GetPort()), "]");
    else
        text.Line("[", ByteToOctalText(device.GetDeviceAddress()), "]");
    text.Line("Type=", TypeText(device, signInfo));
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
    const bool ip = ipConfig == 1;
    ExportText text;
    text.Line("; TQ40 Lanewise Tool");
    text.Line("; Example Device Configuration for an");
    text.Line(ip ? "; TCP/IP link of an IP Enabled Transponder" : "; RS-485 link of a Standard Transponder");
    text.Line("; Quenley");
    text.Line("; ", DateTimeToStr(importedOn));
    text.Line("; Produced From File: ", SourceDatabaseName(sourceFile));
    text.Line();

    const auto devices = SelectedSignDevices(rcc);
    if (!devices)
        return std::nullopt;
    for (const Qelm2Device* device : *devices)
        AppendDeviceSection(text, *device, signInfo, ip);

    text.Line();
    text.Append("; End of File");
    return text.Take();
}

bool ExportTQ40Configuration(SignRcc& rcc, const SignInfo& signInfo, const std::string& exportFile,
                             const std::string& sourceFile, std::uint8_t ipConfig)
{
    return WriteExportFile(exportFile, TQ40ConfigurationText(rcc, signInfo, sourceFile, ipConfig, Now()));
}
