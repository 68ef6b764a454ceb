#include "export/SignExport.h"

#include "configuration/CIESign.h"
#include "configuration/MS3Sign.h"
#include "configuration/MS4Sign.h"
#include "configuration/MatrixIndicator.h"
#include "configuration/MessageSign.h"
#include "configuration/SignControlOffice.h"
#include "configuration/SignInfo.h"
#include "configuration/SignLcc.h"
#include "configuration/SignRcc.h"
#include "configuration/TunnelDevice.h"
#include "configuration/VariMessageSign.h"

std::optional<std::vector<SignTransponder*>> SelectedSignTransponders(SignRcc& rcc)
{
    SignControlOffice* controlOffice = rcc.GetFirstControlOffice();
    while (controlOffice && !controlOffice->IsSelected())
        controlOffice = rcc.GetNextControlOffice();
    if (!controlOffice)
        return std::nullopt;

    SignLcc* lcc = controlOffice->GetFirstLcc();
    if (!lcc)
        return std::nullopt;

    std::vector<SignTransponder*> transponders;
    for (; lcc; lcc = controlOffice->GetNextLcc()) {
        if (!lcc->IsSelected())
            continue;
        for (SignTransponder* tpr = lcc->GetFirstTransponder(); tpr; tpr = lcc->GetNextTransponder())
            if (tpr->IsSelected())
                transponders.push_back(tpr);
    }
    return transponders;
}

std::size_t DeviceCount(const std::vector<SignTransponder*>& transponders)
{
    std::size_t count = 0;
    for (const SignTransponder* transponder : transponders)
        count += static_cast<std::size_t>(transponder->GetDeviceCount());
    return count;
}

SignDeviceValues ReadSignDevice(const Qelm2Device& device)
{
    SignDeviceValues v;
    v.kind = device.GetKind();
    std::uint8_t lanternOverride = 0;
    switch (v.kind) {
    case DeviceKind::MessageSign:
        static_cast<const MessageSign&>(device).GetSettings(v.type, lanternOverride, v.db1, v.db2, v.lineCount);
        break;
    case DeviceKind::MatrixIndicator:
        static_cast<const MatrixIndicator&>(device).GetSettings(v.type, v.db1, v.db2);
        break;
    case DeviceKind::MS3Sign: {
        const auto& ms3 = static_cast<const MS3Sign&>(device);
        ms3.GetSettings(v.type, lanternOverride, v.lineCount, v.reducedLength, v.db1, v.db2);
        ms3.GetEmiSettings(v.emi.address, v.emi.type, v.emi.ipAddress, v.emi.port);
        break;
    }
    case DeviceKind::MS4Sign: {
        const auto& ms4 = static_cast<const MS4Sign&>(device);
        ms4.GetSettings(v.type, lanternOverride, v.db1, v.db2, v.lineCount);
        ms4.GetEmiSettings(v.emi.address, v.emi.type, v.emi.ipAddress, v.emi.port);
        break;
    }
    case DeviceKind::VariMessageSign:
        static_cast<const VariMessageSign&>(device).GetSettings(v.type, lanternOverride, v.confirmationTime, v.db1,
                                                                v.db2);
        break;
    case DeviceKind::CIESign:
        static_cast<const CIESign&>(device).GetSettings(v.type, v.cieMode, lanternOverride, v.confirmationTime,
                                                        v.db1, v.db2);
        break;
    case DeviceKind::TunnelDevice: {
        std::uint8_t deviceType = 0;
        static_cast<const TunnelDevice&>(device).GetDeviceType(deviceType);
        v.type = deviceType;
        break;
    }
    default:
        break;
    }
    return v;
}

const std::string& CatalogueTexts::Find(Texts& texts, std::int32_t type,
                                        std::string (SignInfo::*lookup)(std::int32_t) const)
{
    auto [position, added] = texts.try_emplace(type);
    if (added)
        position->second = (m_catalogue.*lookup)(type);
    return position->second;
}

std::string_view Ms4PlainMnemonic(const std::string& qnlMnemonic)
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

void AppendIpAndPort(ExportText& text, const std::string& ipAddress, std::int32_t port)
{
    text.Append(ipAddress, ":", Decimal{port});
}

bool IsSignOrIndicatorKind(DeviceKind kind)
{
    switch (kind) {
    case DeviceKind::MatrixIndicator:
    case DeviceKind::MessageSign:
    case DeviceKind::MS3Sign:
    case DeviceKind::MS4Sign:
    case DeviceKind::VariMessageSign:
    case DeviceKind::CIESign:
        return true;
    default:
        return false;
    }
}
