#include "wizard/ListContent.h"

#include "configuration/BexorLcc.h"
#include "configuration/BexorTransponder.h"
#include "configuration/SignInfo.h"
#include "export/SignExport.h"
#include "platform/SysUtils.h"

std::string BothAddresses(const Qelm2Device& device)
{
    return device.GetElectronicAddress() + "  " + device.GetGeographicAddress();
}

std::vector<LccItem> BexorLccItems(BexorLcc& lcc, std::uint8_t ipConfig)
{
    // An LCC is listed in each role that one of its transponders of the
    // chosen link serves; invalid connections count for nothing.
    bool master = false;
    bool slave = false;
    for (BexorTransponder* tpr = lcc.GetFirstTransponder(); tpr; tpr = lcc.GetNextTransponder()) {
        if (tpr->IsIpEnabled() != ipConfig)
            continue;
        const std::uint8_t connection = tpr->GetLccConnection();
        if (connection == 0 || connection == 1)
            master = true;
        else if (connection == 2)
            slave = true;
    }
    const std::string text = BothAddresses(lcc);
    const bool dualRole = lcc.IsMasterSlave() != 0;
    const std::uint8_t role = lcc.GetRole();
    std::vector<LccItem> items;
    if (master) {
        if (dualRole)
            items.push_back({text + " M", LccMaster, lcc.IsSelected() && (role == 0 || role == 1)});
        else
            items.push_back({text, LccSingle, lcc.IsSelected() && (role == 0 || role == 1)});
    }
    if (slave && dualRole)
        items.push_back({text + " S", LccSlave, lcc.IsSelected() && role == 2});
    return items;
}

const char* LccRoleText(std::uint8_t role)
{
    static const char* const RoleTexts[] = {"Single", "Master", "Slave"};
    return role < 3 ? RoleTexts[role] : RoleTexts[0];
}

SignPaneValues SignPaneValuesOf(const Qelm2Device& device, const SignInfo& catalogue)
{
    const SignDeviceValues values = ReadSignDevice(device);
    switch (values.kind) {
    case DeviceKind::MessageSign:
    case DeviceKind::MatrixIndicator:
    case DeviceKind::VariMessageSign:
    case DeviceKind::CIESign:
        return {IntToStr(values.type), catalogue.GetQnlMnemonic(values.type)};
    case DeviceKind::MS3Sign:
        return {IntToStr(values.type), catalogue.GetQnlMnemonic(values.type) + " (MS3)"};
    case DeviceKind::MS4Sign:
        return {IntToStr(values.type), catalogue.GetQnlMnemonic(values.type) + " (MS4)"};
    case DeviceKind::IntelligentIndicator:
        return {"N/A", "94xx"};
    case DeviceKind::ALM:
        return {"N/A", "ALM"};
    case DeviceKind::MetDetector:
        return {"N/A", "MET"};
    case DeviceKind::TunnelDevice:
        // The device type byte in hex, looked up as a type number.
        return {IntToHex(values.type, 2), catalogue.GetQnlMnemonic(values.type)};
    case DeviceKind::Node:
    case DeviceKind::SigSite:
        break;
    }
    return {};
}
