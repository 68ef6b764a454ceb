// The simulation tool's configuration file: one key=value section per
// selected device, and one more for the indicator an MS3 or MS4 sign carries.

#include "export/Exportfile.h"
#include "export/SignExport.h"

#include "configuration/Qelm2Device.h"
#include "configuration/SignInfo.h"
#include "platform/SysUtils.h"

#include <initializer_list>

namespace {

void AppendLines(ExportText& text, std::initializer_list<const char*> lines)
{
    for (const char* line : lines)
        text.Line(line);
}

void AppendReplyLines(ExportText& text)
{
    AppendLines(text, {"ReplyOn=On First", "ReplyDelay=0", "AmbersOn=0"});
}

void AppendIndicatorTail(ExportText& text)
{
    AppendReplyLines(text);
    AppendLines(text, {"RedsOn=0", "Fail=0", "FailAmb=0", "FailRed=0", ""});
}

void AppendMessageLines(ExportText& text, std::int32_t lineCount)
{
    for (std::int32_t i = 1; i <= lineCount; ++i)
        text.Line("Message", IntToStr(i), "=");
}

void AppendHeader(ExportText& text, int link, std::uint8_t address)
{
    text.Line("[Link", IntToStr(link), "Addr", HexAddressText(address), "]");
}

void AppendBytesAndMasks(ExportText& text, std::uint8_t db1, std::uint8_t db2)
{
    text.Line("DB1=", BinaryByteText(db1));
    text.Line("DB2=", BinaryByteText(db2));
    text.Line("Mask1=--------");
    text.Line("Mask2=--------");
}

// The indicator an MS3 or MS4 sign carries. Its header always names link 0.
// Its protocol bytes come from the catalogue's indicator record of its
// mnemonic; without one they repeat the sign's.
void AppendEmiSection(ExportText& text, const SignInfo& signInfo, const Qelm2Device& sign, const EmiSettings& emi,
                      const char* signFlag, std::uint8_t db1, std::uint8_t db2)
{
    const std::string mnemonic = signInfo.GetQnlMnemonic(emi.type);
    std::string recordMnemonic;
    signInfo.GetEmiData(signInfo.FindTypeByQnlMnemonic(mnemonic), recordMnemonic, db1, db2);

    AppendHeader(text, 0, emi.address);
    text.Line("Mnemonic=", mnemonic);
    text.Line("GeogAddr=", sign.GetGeographicAddress());
    AppendBytesAndMasks(text, db1, db2);
    text.Line(signFlag);
    text.Line("OtherAddr=", HexAddressText(sign.GetDeviceAddress()));
    AppendIndicatorTail(text);
}

// An MS3 or MS4 sign takes its line count and protocol bytes from the
// catalogue's EMS record of its mnemonic, where there is one.
void ApplyEmsRecord(const SignInfo& signInfo, const std::string& qnlMnemonic, SignDeviceValues& v)
{
    std::string recordMnemonic;
    std::int32_t lineLength = 0;
    bool lanternOverride = false;
    signInfo.GetEmsData(signInfo.FindTypeByQnlMnemonic(qnlMnemonic), recordMnemonic, v.lineCount, lineLength,
                        lanternOverride, v.db1, v.db2);
}

void AppendSignSection(ExportText& text, const Qelm2Device& device, SignDeviceValues v, const SignInfo& signInfo,
                       bool ip)
{
    const bool ms3 = v.deviceClass == SignDeviceClass::MS3Sign;
    const bool ms4 = v.deviceClass == SignDeviceClass::MS4Sign;
    // An MS4 sign counts as carrying an indicator by its address here.
    const bool withEmi = ms3 || (ms4 && v.emi.address != 0);
    const std::string qnlMnemonic = signInfo.GetQnlMnemonic(v.type);

    AppendHeader(text, ip ? 0 : GetLinkNumber(device.GetDeviceAddress()), device.GetDeviceAddress());
    if (ms4)
        text.Line("Mnemonic=", withEmi ? std::string("MS4") : Ms4PlainMnemonic(qnlMnemonic));
    else
        text.Line("Mnemonic=", qnlMnemonic);
    text.Line("GeogAddr=", device.GetGeographicAddress());
    if (v.deviceClass == SignDeviceClass::CIESign)
        text.Line("Mode=", CieModeText(v.cieMode));
    if (ms3)
        text.Line("ReducedLineLength=", IntToStr(v.reducedLength));
    if (ms3 || ms4)
        ApplyEmsRecord(signInfo, qnlMnemonic, v);
    AppendBytesAndMasks(text, v.db1, v.db2);

    switch (v.deviceClass) {
    case SignDeviceClass::MessageSign:
        AppendMessageLines(text, v.lineCount);
        AppendReplyLines(text);
        AppendLines(text, {"Fail=0", ""});
        break;
    case SignDeviceClass::MatrixIndicator:
        AppendIndicatorTail(text);
        break;
    case SignDeviceClass::VariMessageSign:
        text.Line("FaceCode=0");
        AppendReplyLines(text);
        text.Line();
        break;
    case SignDeviceClass::CIESign:
        text.Line("FaceCode=0");
        text.Line("ConfirmationTime=", IntToStr(v.confirmationTime));
        AppendReplyLines(text);
        text.Line();
        break;
    case SignDeviceClass::TunnelDevice:
        AppendReplyLines(text);
        text.Line();
        break;
    case SignDeviceClass::MS3Sign:
    case SignDeviceClass::MS4Sign: {
        AppendMessageLines(text, v.lineCount);
        AppendReplyLines(text);
        text.Line("Fail=0");
        if (!withEmi)
            break; // the next section follows at once, as the tool expects
        const char* signFlag = ms3 ? "MS3=1" : "MS4=1";
        text.Line(signFlag);
        text.Line("OtherAddr=", HexAddressText(v.emi.address));
        text.Line();
        AppendEmiSection(text, signInfo, device, v.emi, signFlag, v.db1, v.db2);
        break;
    }
    default:
        break;
    }
}

bool IsNardelClass(SignDeviceClass deviceClass)
{
    switch (deviceClass) {
    case SignDeviceClass::ALM:
    case SignDeviceClass::MetDetector:
    case SignDeviceClass::IntelligentIndicator:
    case SignDeviceClass::Other:
        return false;
    default:
        return true;
    }
}

} // namespace

std::optional<std::string> NardelConfigurationText(SignRcc& rcc, const SignInfo& signInfo, std::uint8_t ipConfig)
{
    const auto devices = SelectedSignDevices(rcc);
    if (!devices)
        return std::nullopt;
    ExportText text;
    // A device the simulator does not know gets no section.
    for (const Qelm2Device* device : *devices) {
        const SignDeviceValues values = ReadSignDevice(*device);
        if (IsNardelClass(values.deviceClass))
            AppendSignSection(text, *device, values, signInfo, ipConfig == 1);
    }
    return text.Take();
}

bool ExportNardelConfiguration(SignRcc& rcc, const SignInfo& signInfo, const std::string& exportFile,
                               std::uint8_t ipConfig)
{
    return WriteExportFile(exportFile, NardelConfigurationText(rcc, signInfo, ipConfig));
}
