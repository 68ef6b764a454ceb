// The simulation tool's configuration file: one key=value section per
// selected device, and one more for the indicator an MS3 or MS4 sign carries.

#include "export/Exportfile.h"
#include "export/SignExport.h"

#include "configuration/Qelm2Device.h"
#include "configuration/SignInfo.h"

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
        text.Line("Message", Decimal{i}, "=");
}

void AppendHeader(ExportText& text, int link, std::uint8_t address)
{
    text.Line("[Link", Decimal{link}, "Addr", Hex{address}, "]");
}

void AppendBytesAndMasks(ExportText& text, std::uint8_t db1, std::uint8_t db2)
{
    text.Line("DB1=", BinaryByte{db1});
    text.Line("DB2=", BinaryByte{db2});
    text.Line("Mask1=--------");
    text.Line("Mask2=--------");
}

// The indicator an MS3 or MS4 sign carries. Its header always names link 0.
// Its protocol bytes come from the catalogue's indicator record of its
// mnemonic; without one they repeat the sign's.
void AppendEmiSection(ExportText& text, CatalogueTexts& catalogue, const Qelm2Device& sign, const EmiSettings& emi,
                      const char* signFlag, std::uint8_t db1, std::uint8_t db2)
{
    const SignInfo& signInfo = catalogue.Catalogue();
    const std::string& mnemonic = catalogue.QnlMnemonic(emi.type);
    std::string recordMnemonic;
    signInfo.GetEmiData(signInfo.FindTypeByQnlMnemonic(mnemonic), recordMnemonic, db1, db2);

    AppendHeader(text, 0, emi.address);
    text.Line("Mnemonic=", mnemonic);
    text.Line("GeogAddr=", sign.GetGeographicAddress());
    AppendBytesAndMasks(text, db1, db2);
    text.Line(signFlag);
    text.Line("OtherAddr=", Hex{sign.GetDeviceAddress()});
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

void AppendSignSection(ExportText& text, const Qelm2Device& device, SignDeviceValues v, CatalogueTexts& catalogue,
                       bool ip)
{
    const bool ms3 = v.kind == DeviceKind::MS3Sign;
    const bool ms4 = v.kind == DeviceKind::MS4Sign;
    // An MS4 sign counts as carrying an indicator by its address here.
    const bool withEmi = ms3 || (ms4 && v.emi.address != 0);
    const std::string& qnlMnemonic = catalogue.QnlMnemonic(v.type);

    AppendHeader(text, ip ? 0 : GetLinkNumber(device.GetDeviceAddress()), device.GetDeviceAddress());
    if (ms4)
        text.Line("Mnemonic=", withEmi ? std::string_view("MS4") : Ms4PlainMnemonic(qnlMnemonic));
    else
        text.Line("Mnemonic=", qnlMnemonic);
    text.Line("GeogAddr=", device.GetGeographicAddress());
    if (v.kind == DeviceKind::CIESign)
        text.Line("Mode=", CieModeText(v.cieMode));
    if (ms3)
        text.Line("ReducedLineLength=", Decimal{v.reducedLength});
    if (ms3 || ms4)
        ApplyEmsRecord(catalogue.Catalogue(), qnlMnemonic, v);
    AppendBytesAndMasks(text, v.db1, v.db2);

    switch (v.kind) {
    case DeviceKind::MessageSign:
        AppendMessageLines(text, v.lineCount);
        AppendReplyLines(text);
        AppendLines(text, {"Fail=0", ""});
        break;
    case DeviceKind::MatrixIndicator:
        AppendIndicatorTail(text);
        break;
    case DeviceKind::VariMessageSign:
        text.Line("FaceCode=0");
        AppendReplyLines(text);
        text.Line();
        break;
    case DeviceKind::CIESign:
        text.Line("FaceCode=0");
        text.Line("ConfirmationTime=", Decimal{v.confirmationTime});
        AppendReplyLines(text);
        text.Line();
        break;
    case DeviceKind::TunnelDevice:
        AppendReplyLines(text);
        text.Line();
        break;
    case DeviceKind::MS3Sign:
    case DeviceKind::MS4Sign: {
        AppendMessageLines(text, v.lineCount);
        AppendReplyLines(text);
        text.Line("Fail=0");
        if (!withEmi)
            break; // the next section follows at once, as the tool expects
        const char* signFlag = ms3 ? "MS3=1" : "MS4=1";
        text.Line(signFlag);
        text.Line("OtherAddr=", Hex{v.emi.address});
        text.Line();
        AppendEmiSection(text, catalogue, device, v.emi, signFlag, v.db1, v.db2);
        break;
    }
    default:
        break;
    }
}

// The sign and indicator classes and the tunnel devices.
bool IsNardelKind(DeviceKind kind)
{
    return IsSignOrIndicatorKind(kind) || kind == DeviceKind::TunnelDevice;
}

// About what a device takes on average (a sign with its indicator's section
// twice as much, a device the simulator does not know nothing), so that the
// text is built in one buffer.
constexpr std::size_t kDeviceBytes = 192;

} // namespace

std::optional<std::string> NardelConfigurationText(SignRcc& rcc, const SignInfo& signInfo, std::uint8_t ipConfig)
{
    const auto transponders = SelectedSignTransponders(rcc);
    if (!transponders)
        return std::nullopt;
    ExportText text;
    text.Reserve(kDeviceBytes * DeviceCount(*transponders));
    CatalogueTexts catalogue(signInfo);
    // A device the simulator does not know gets no section.
    ForEachSelectedDevice(*transponders, [&](const Qelm2Device& device) {
        const SignDeviceValues values = ReadSignDevice(device);
        if (IsNardelKind(values.kind))
            AppendSignSection(text, device, values, catalogue, ipConfig == 1);
    });
    return text.Take();
}

bool ExportNardelConfiguration(SignRcc& rcc, const SignInfo& signInfo, const std::string& exportFile,
                               std::uint8_t ipConfig)
{
    return WriteExportFile(exportFile, NardelConfigurationText(rcc, signInfo, ipConfig));
}
