// The sign test tool's configuration file: a commented header, one
// comma-separated line per selected device, a closing comment.

#include "export/Exportfile.h"
#include "export/SignExport.h"

#include "configuration/Qelm2Device.h"
#include "configuration/SignInfo.h"
#include "platform/DateTime.h"

#include <algorithm>

namespace {

const char* const Legend[] = {
    "; Vetra Configuration file",
    "; Mnemonic : string",
    "; VMS CIE Mode(VMS CIE only) : string",
    "; Electronic Address(Serial configuration only) : string",
    "; IP & Port Address(IP configuration only) : string",
    "; EMI Mnemonic(MS3/MS4 only) : string",
    "; EMI Address(Serial configuration for MS3/MS4 only) : int",
    "; EMI IP & Port Address(IP configuration for MS3/MS4 only) : int",
    "; Geographic Address : string",
    "; Serial Number : string",
};

// About what the header and a device line take over each link, so that the
// text is built in one buffer.
constexpr std::size_t kHeaderBytes = 1024, kDeviceLineBytes = 48, kIpDeviceLineBytes = 64;

// Characters from the fourth on, counted from 1; nothing when the text is
// shorter.
std::string_view FromFourth(const std::string& text, std::size_t count)
{
    return std::string_view(text).substr(std::min<std::size_t>(3, text.size()), count);
}

void AppendMnemonicLabel(ExportText& text, const SignDeviceValues& v, const std::string& qnlMnemonic)
{
    switch (v.kind) {
    case DeviceKind::MS3Sign:
        text.Append("MS3_", FromFourth(qnlMnemonic, 4));
        break;
    case DeviceKind::MS4Sign:
        // An indicator counts as attached by its address here.
        if (v.emi.address != 0)
            text.Append("MS4_", FromFourth(qnlMnemonic, 1));
        else
            text.Append(Ms4PlainMnemonic(qnlMnemonic));
        break;
    default:
        text.Append(qnlMnemonic);
        break;
    }
}

// The device address byte in decimal over RS485, "ip:port" over IP.
void AppendAddress(ExportText& text, const Qelm2Device& device, bool ip)
{
    if (ip)
        AppendIpAndPort(text, device.GetIpAddress(), device.GetPort());
    else
        text.Append(Decimal{device.GetDeviceAddress()});
}

void AppendEmiAddress(ExportText& text, const EmiSettings& emi, bool ip)
{
    if (ip)
        AppendIpAndPort(text, emi.ipAddress, emi.port);
    else
        text.Append(Decimal{emi.address});
}

void AppendDeviceLine(ExportText& text, const Qelm2Device& device, CatalogueTexts& catalogue, bool ip)
{
    const SignDeviceValues v = ReadSignDevice(device);
    // The tool knows only the sign and indicator classes; any other device is
    // written as type 0.
    const std::int32_t type = IsSignOrIndicatorKind(v.kind) ? v.type : 0;

    AppendMnemonicLabel(text, v, catalogue.QnlMnemonic(type));
    if (v.kind == DeviceKind::CIESign)
        text.Append(", ", CieModeText(v.cieMode));
    text.Append(", ");
    AppendAddress(text, device, ip);
    // An MS3 sign writes its indicator fields even with none attached.
    if (v.kind == DeviceKind::MS3Sign || (v.kind == DeviceKind::MS4Sign && v.emi.address != 0)) {
        text.Append(", ", catalogue.QnlMnemonic(v.emi.type), ", ");
        AppendEmiAddress(text, v.emi, ip);
    }
    text.Line(", ", device.GetGeographicAddress(), ", ", NotSpecifiedText);
}

} // namespace

std::optional<std::string> VetraConfigurationText(SignRcc& rcc, const SignInfo& signInfo,
                                                  const std::string& sourceFile, const std::string& mssFile,
                                                  std::uint8_t ipConfig, InputSource inputSource,
                                                  const DateTime& importedOn)
{
    const auto transponders = SelectedSignTransponders(rcc);
    if (!transponders)
        return std::nullopt;
    ExportText text;
    text.Reserve(kHeaderBytes + (ipConfig == 1 ? kIpDeviceLineBytes : kDeviceLineBytes) * DeviceCount(*transponders));
    for (const char* line : Legend)
        text.Line(line);
    text.Line();
    if (inputSource == InputSource::Database)
        text.Line(";Produced from file: ", SourceDatabaseName(sourceFile));
    else
        text.Line(";Produced from ", sourceFile, " and ", mssFile, " files");
    text.Line(";Imported on: ", DateTimeToStr(importedOn));
    text.Line();

    CatalogueTexts catalogue(signInfo);
    ForEachSelectedDevice(*transponders,
                          [&](const Qelm2Device& device) { AppendDeviceLine(text, device, catalogue, ipConfig == 1); });

    text.Line();
    text.Append("; End of File");
    return text.Take();
}

bool ExportVetraConfiguration(SignRcc& rcc, const SignInfo& signInfo, const std::string& exportFile,
                              const std::string& sourceFile, const std::string& mssFile, std::uint8_t ipConfig,
                              InputSource inputSource)
{
    return WriteExportFile(exportFile,
                           VetraConfigurationText(rcc, signInfo, sourceFile, mssFile, ipConfig, inputSource, Now()));
}
