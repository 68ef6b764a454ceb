#include "import/FormImport.h"

#include "configuration/HandOver.h"
#include "configuration/LevelKeys.h"
#include "configuration/SignInfo.h"
#include "import/DeviceColumns.h"
#include "import/SignTreeImport.h"
#include "platform/SysUtils.h"

#include <memory>

namespace {

constexpr char kSignals[] = "tblSIGSignals";

// Indicator types that stand on an MS3 or MS4 sign wherever one shares their
// geographic address; other types attach only at an intelligent site.
bool IsSignIndicatorType(std::int32_t type) { return type >= 442 && type <= 447; }

struct SignalColumns : ColumnList {
    DevicePlaceColumns place{*this, true};
    TableColumn indicatorType{*this, "IndicatorType"};
    TableColumn port{*this, "PortNo", TableColumn::Need::Optional};
};

} // namespace

void FormImport::ImportSignals()
{
    SignalColumns columns;
    if (!BeginTable(kSignals, true) || !HasColumns(kSignals, columns))
        return;

    // An intelligent site without a sign gives an intelligent indicator in
    // the TQ40 RDK device file over IP, and nothing over RS485.
    const bool rdkDevices = m_configType == ConfigType::TQ40 && m_tq40Mode == TQ40Mode::RdkDevices;
    const bool rdkOverIp = rdkDevices && m_ipConfig == 1;

    std::string unknownTypes;
    for (; !m_pADOTable->Eof(); m_pADOTable->Next()) {
        const DevicePlace place = columns.place.Read();
        const std::int32_t type = ReadInteger(columns.indicatorType);
        const std::int32_t port = columns.port.Found() ? ReadInteger(columns.port) : 0;

        // No parents are created here: a signal stands at a site imported before.
        SignControlOffice* office = m_signRcc.FindControlOffice(ControlOfficeKey(place.controlOffice));
        SignLcc* lcc = office ? office->FindLcc(LccKey(place.controlOffice, place.lcc)) : nullptr;
        if (!lcc)
            continue;
        SignTransponder* transponder =
            lcc->FindTransponder(TransponderKey(place.controlOffice, place.lcc, place.transponder));
        if (m_pSignInfo->GetSignKind(type) == SignKind::Unknown) {
            unknownTypes += "Unknown type in SIG file, Indicator type: " + IntToStr(type) + ".\n\r";
            continue;
        }
        SigSite* site = transponder ? transponder->FindSigSite(place.geographicAddress) : nullptr;
        if (!site)
            continue;
        const std::string siteIpAddress = site->GetIpAddress();
        const std::string siteGateway = site->GetGateway();
        const std::string siteSubnetMask = site->GetSubnetMask();
        bool intelligent = false;
        site->GetIntelligentInd(intelligent);

        if ((IsSignIndicatorType(type) || intelligent)
            && AttachToSign(*transponder, place, type, siteIpAddress, port))
            continue;

        if (intelligent && rdkDevices) {
            if (rdkOverIp) {
                auto indicator = std::make_unique<IntelligentIndicator>(
                    place.controlOffice, place.lcc, place.transponder, place.device, place.geographicAddress);
                indicator->Init();
                indicator->SetIpSettings(siteIpAddress, port, siteGateway, siteSubnetMask);
                HandOver(m_signRcc, &SignRcc::AddIntelligentIndicator, std::move(indicator));
            }
            continue;
        }
        AddCatalogueIndicator(m_signRcc, *m_pSignInfo, type, place, [&](Qelm2Device& indicator) {
            indicator.SetIpSettings(siteIpAddress, port, siteGateway, siteSubnetMask);
        });
    }
    if (!unknownTypes.empty())
        ShowImportError(unknownTypes);
}
