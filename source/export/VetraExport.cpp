// The sign test tool's configuration file: a commented header, one
// comma-separated line per selected device, a closing comment.

#include "export/Exportfile.h"
#include "export/SignExport.h"

#include "configuration/Qelm2Device.h"
#include "configuration/SignInfo.h"
#include "platform/DateTime.h"
#include "platform/SysUtils.h"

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

// Characters from the fourth on, counted from 1; nothing when the text is
// shorter.
std::string FromFourth(const std::string& text, std::size_t count)
{
    return text.substr(std::min<std::size_t>(3, text.size()), count);
}

std::string MnemonicLabel(const SignDeviceValues& v, const std::string& qnlMnemonic)
{
    switch (v.deviceClass) {
    case SignDeviceClass::MS3Sign:
        return "MS3_" + FromFourth(qnlMnemonic, 4);
    case SignDeviceClass::MS4Sign:
        // An indicator counts as attached by its address here.
        return v.emi.address != 0 ? "MS4_" + FromFourth(qnlMnemonic, 1) : Ms4PlainMnemonic(qnlMnemonic);
    default:
        return qnlMnemonic;
    }
}

bool IsVetraClass(SignDeviceClass deviceClass)
{
    switch (deviceClass) {
    case SignDeviceClass::MatrixIndicator:
    case SignDeviceClass::MessageSign:
    case SignDeviceClass::MS3Sign:
    case SignDeviceClass::MS4Sign:
    case SignDeviceClass::VariMessageSign:
    case SignDeviceClass::CIESign:
        return true;
    default:
        return false;
    }
}

std::string AddressText(std::uint8_t address, const std::string& ipAddress, std::int32_t port, bool ip)
{
    return ip ? IpAndPortText(ipAddress, port) : IntToStr(address);
}

std::string DeviceLine(const Qelm2Device& device, const SignInfo& signInfo, bool ip)
{
    const SignDeviceValues v = ReadSignDevice(device);
    // The tool knows only the sign and indicator classes; any other device is
    // written as type 0.
    const std::int32_t type = IsVetraClass(v.deviceClass) ? v.type : 0;

    std::string line = MnemonicLabel(v, signInfo.GetQnlMnemonic(type));
    if (v.deviceClass == SignDeviceClass::CIESign)
        line += ", " + CieModeText(v.cieMode);
    line += ", " + AddressText(device.GetDeviceAddress(), device.GetIpAddress(), device.GetPort(), ip);
    // An MS3 sign writes its indicator fields even with none attached.
    if (v.deviceClass == SignDeviceClass::MS3Sign ||
        (v.deviceClass == SignDeviceClass::MS4Sign && v.emi.address != 0)) {
        line += ", " + signInfo.GetQnlMnemonic(v.emi.type);
        line += ", " + AddressText(v.emi.address, v.emi.ipAddress, v.emi.port, ip);
    }
    line += ", " + device.GetGeographicAddress();
    line += ", ";
    line += NotSpecifiedText;
    return line;
}

} // namespace

std::optional<std::string> VetraConfigurationText(SignRcc& rcc, const SignInfo& signInfo,
                                                  const std::string& sourceFile, const std::string& mssFile,
                                                  std::uint8_t ipConfig, InputSource inputSource,
                                                  const DateTime& importedOn)
{
    ExportText text;
    for (const char* line : Legend)
        text.Line(line);
    text.Line();
    if (inputSource == InputSource::Database)
        text.Line(";Produced from file: ", SourceDatabaseName(sourceFile));
    else
        text.Line(";Produced from ", sourceFile, " and ", mssFile, " files");
    text.Line(";Imported on: ", DateTimeToStr(importedOn));
    text.Line();

    const auto devices = SelectedSignDevices(rcc);
    if (!devices)
        return std::nullopt;
    for (const Qelm2Device* device : *devices)
        text.Line(DeviceLine(*device, signInfo, ipConfig == 1));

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
