#include "import/FormImport.h"

#include "import/BexorLookup.h"
#include "import/ColumnValues.h"

namespace {

constexpr std::uint8_t kIncidentDetection = 0x01;
constexpr std::uint8_t kFlowAndSpeedThresholds = 0x0A;

} // namespace

void FormImport::ImportSiteControlBits(const std::string& tableName, std::uint8_t mask)
{
    if (!BeginTable(tableName, false)
        || !HasColumns(tableName, {"SiteCoAddress", "SiteLccDevAddress", "SiteTprDevAddress", "SiteDevAddress"}))
        return;
    AdoTable& rows = *m_pADOTable;
    for (; !rows.Eof(); rows.Next()) {
        const std::uint8_t co = ReadOctal(rows, "SiteCoAddress");
        const std::uint8_t lcc = ReadLccNumber(rows, "SiteLccDevAddress");
        const std::uint8_t tpr = ReadOctal(rows, "SiteTprDevAddress");
        const std::uint8_t siteAddress = ReadOctal(rows, "SiteDevAddress");
        // Bits are only added, so rows and tables may come in any order.
        if (BexorSite* site = FindBexorSite(m_bexorRcc, co, lcc, tpr, siteAddress))
            site->SetSiteControl(static_cast<std::uint8_t>(site->GetSiteControl() | mask));
    }
}

void FormImport::ImportQueueProtectionSignals() { ImportSiteControlBits("tblQpSig", kIncidentDetection); }
void FormImport::ImportQueueProtectionSigns() { ImportSiteControlBits("tblQpSign", kIncidentDetection); }
void FormImport::ImportCongestionMonitoringSignals() { ImportSiteControlBits("tblCmSig", kFlowAndSpeedThresholds); }
void FormImport::ImportCongestionMonitoringSigns() { ImportSiteControlBits("tblCmSign", kFlowAndSpeedThresholds); }
