#include "export/SignExport.h"

#include "configuration/ALM.h"
#include "configuration/CIESign.h"
#include "configuration/Conversions.h"
#include "configuration/IntelligentIndicator.h"
#include "configuration/MS3Sign.h"
#include "configuration/MS4Sign.h"
#include "configuration/MatrixIndicator.h"
#include "configuration/MessageSign.h"
#include "configuration/MetDetector.h"
#include "configuration/SignControlOffice.h"
#include "configuration/SignInfo.h"
#include "configuration/SignLcc.h"
#include "configuration/SignRcc.h"
#include "configuration/SignTransponder.h"
#include "configuration/TunnelDevice.h"
#include "configuration/VariMessageSign.h"
#include "platform/SysUtils.h"

std::optional<std::vector<Qelm2Device*>> SelectedSignDevices(SignRcc& rcc)
{
    SignControlOffice* controlOffice = rcc.GetFirstControlOffice();
    while (controlOffice && !controlOffice->IsSelected())
        controlOffice = rcc.GetNextControlOffice();
    if (!controlOffice)
        return std::nullopt;

    SignLcc* lcc = controlOffice->GetFirstLcc();
    if (!lcc)
        return std::nullopt;

    std::vector<Qelm2Device*> devices;
    for (; lcc; lcc = controlOffice->GetNextLcc()) {
        if (!lcc->IsSelected())
            continue;
        for (SignTransponder* tpr = lcc->GetFirstTransponder(); tpr; tpr = lcc->GetNextTransponder()) {
            if (!tpr->IsSelected())
                continue;
            for (Qelm2Device* device = tpr->GetFirstDevice(); device; device = tpr->GetNextDevice()) {
                if (device->IsSelected())
                    devices.push_back(device);
            }
        }
    }
    return devices;
}

SignDeviceValues ReadSignDevice(const Qelm2Device& device)
{
    SignDeviceValues v;
    std::uint8_t lanternOverride = 0;
    if (auto* sign = dynamic_cast<const MessageSign*>(&device)) {
        v.deviceClass = SignDeviceClass::MessageSign;
        sign->GetSettings(v.type, lanternOverride, v.db1, v.db2, v.lineCount);
    } else if (auto* indicator = dynamic_cast<const MatrixIndicator*>(&device)) {
        v.deviceClass = SignDeviceClass::MatrixIndicator;
        indicator->GetSettings(v.type, v.db1, v.db2);
    } else if (auto* ms3 = dynamic_cast<const MS3Sign*>(&device)) {
        v.deviceClass = SignDeviceClass::MS3Sign;
        ms3->GetSettings(v.type, lanternOverride, v.lineCount, v.reducedLength, v.db1, v.db2);
        ms3->GetEmiSettings(v.emi.address, v.emi.type, v.emi.ipAddress, v.emi.port);
    } else if (auto* ms4 = dynamic_cast<const MS4Sign*>(&device)) {
        v.deviceClass = SignDeviceClass::MS4Sign;
        ms4->GetSettings(v.type, lanternOverride, v.db1, v.db2, v.lineCount);
        ms4->GetEmiSettings(v.emi.address, v.emi.type, v.emi.ipAddress, v.emi.port);
    } else if (auto* vms = dynamic_cast<const VariMessageSign*>(&device)) {
        v.deviceClass = SignDeviceClass::VariMessageSign;
        vms->GetSettings(v.type, lanternOverride, v.confirmationTime, v.db1, v.db2);
    } else if (auto* cie = dynamic_cast<const CIESign*>(&device)) {
        v.deviceClass = SignDeviceClass::CIESign;
        cie->GetSettings(v.type, v.cieMode, lanternOverride, v.confirmationTime, v.db1, v.db2);
    } else if (auto* tunnel = dynamic_cast<const TunnelDevice*>(&device)) {
        v.deviceClass = SignDeviceClass::TunnelDevice;
        std::uint8_t deviceType = 0;
        tunnel->GetDeviceType(deviceType);
        v.type = deviceType;
    } else if (dynamic_cast<const ALM*>(&device)) {
        v.deviceClass = SignDeviceClass::ALM;
    } else if (dynamic_cast<const MetDetector*>(&device)) {
        v.deviceClass = SignDeviceClass::MetDetector;
    } else if (dynamic_cast<const IntelligentIndicator*>(&device)) {
        v.deviceClass = SignDeviceClass::IntelligentIndicator;
    }
    return v;
}

std::string Ms4PlainMnemonic(const std::string& qnlMnemonic)
{
    return qnlMnemonic.size() >= 4 && qnlMnemonic[3] == '2' ? "EMS2x16" : "EMS4x18";
}

std::string CieModeText(std::int32_t cieMode)
{
    // Narrowed only once it is known to be a mode, so that a value such as
    // 258 cannot pass for TRANS.
    const bool known = cieMode >= 0 && cieMode <= static_cast<std::int32_t>(CIEMode::TRANS);
    return SignInfo::GetCIEModeText(static_cast<CIEMode>(known ? cieMode : 0xFF));
}

std::string IpAndPortText(const std::string& ipAddress, std::int32_t port)
{
    return ipAddress + ":" + IntToStr(port);
}

std::string HexAddressText(std::uint8_t address)
{
    return IntToHex(address, 1);
}

std::string BinaryByteText(std::uint8_t value)
{
    return IntToBinaryText(value, 8);
}
