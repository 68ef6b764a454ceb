#include "import/FormImport.h"

#include "configuration/HandOver.h"
#include "configuration/LevelKeys.h"
#include "configuration/SignInfo.h"
#include "platform/SysUtils.h"

#include <memory>

namespace {

constexpr char kSignals[] = "tblSIGSignals";

// Indicator types that stand on an MS3 or MS4 sign wherever one shares their
// geographic address; other types attach only at an intelligent site.
bool IsSignIndicatorType(std::int32_t type) { return type >= 442 && type <= 447; }

} // namespace

void FormImport::ImportSignals()
{
    if (!BeginTable(kSignals, true))
        return;
    if (!HasColumns(kSignals,
                    {"COAddress", "LCCDevAddress", "TPRDevAddress", "DevAddress", "GeogAddress", "IndicatorType"}))
        return;

    // An intelligent site without a sign gives an intelligent indicator in
    // the TQ40 RDK device file over IP, and nothing over RS485.
    const bool rdkDevices = m_configType == ConfigType::TQ40 && m_tq40Mode == TQ40Mode::RdkDevices;
    const bool rdkOverIp = rdkDevices && m_ipConfig == 1;

    std::string unknownTypes;
    for (; !m_pADOTable->Eof(); m_pADOTable->Next()) {
        const DevicePlace place = ReadDevicePlace(true);
        const std::int32_t type = m_pADOTable->FieldByName("IndicatorType").AsInteger();
        AdoField* portField = m_pADOTable->FindField("PortNo");
        const std::int32_t port = portField ? portField->AsInteger() : 0;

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

        if (IsSignIndicatorType(type) || intelligent) {
            // Both sign classes carry their indicator through the same base.
            Qelm2Device* sign = transponder->FindMS3OrMS4Sign(place.geographicAddress, true);
            if (auto* carrier = dynamic_cast<AttachedIndicator*>(sign)) {
                carrier->SetEmiSettings(place.device, type, siteIpAddress, port);
                continue;
            }
        }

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
        // db1 and db2 start at 0 for every row: a type without an EMI record
        // gives 0 and 0.
        std::string mnemonic;
        std::uint8_t db1 = 0;
        std::uint8_t db2 = 0;
        m_pSignInfo->GetEmiData(type, mnemonic, db1, db2);
        auto indicator = std::make_unique<MatrixIndicator>(place.controlOffice, place.lcc, place.transponder,
                                                           place.device, place.geographicAddress);
        indicator->SetSettings(type, db1, db2);
        indicator->SetIpSettings(siteIpAddress, port, siteGateway, siteSubnetMask);
        HandOver(m_signRcc, &SignRcc::AddMatrixIndicator, std::move(indicator));
    }
    if (!unknownTypes.empty())
        ShowImportError(unknownTypes);
}
