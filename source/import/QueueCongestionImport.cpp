#include "import/FormImport.h"

#include "import/BexorLookup.h"
#include "import/ColumnValues.h"

namespace {

constexpr std::uint8_t kIncidentDetection = 0x01;
constexpr std::uint8_t kFlowAndSpeedThresholds = 0x0A;

// The same in all four tables.
struct SiteColumns : ColumnList {
    TableColumn co{*this, "SiteCoAddress"};
    TableColumn lcc{*this, "SiteLccDevAddress"};
    TableColumn tpr{*this, "SiteTprDevAddress"};
    TableColumn site{*this, "SiteDevAddress"};
};

} // namespace

void FormImport::ImportSiteControlBits(const std::string& tableName, std::uint8_t mask)
{
    SiteColumns columns;
    if (!BeginTable(tableName, false) || !HasColumns(tableName, columns))
        return;
    for (AdoTable& rows = *m_pADOTable; !rows.Eof(); rows.Next()) {
        const std::uint8_t co = ReadOctal(columns.co);
        const std::uint8_t lcc = ReadLccNumber(columns.lcc);
        const std::uint8_t tpr = ReadOctal(columns.tpr);
        const std::uint8_t siteAddress = ReadOctal(columns.site);
        // Bits are only added, so rows and tables may come in any order.
        if (BexorSite* site = FindBexorSite(m_bexorRcc, co, lcc, tpr, siteAddress))
            site->SetSiteControl(static_cast<std::uint8_t>(site->GetSiteControl() | mask));
    }
}

void FormImport::ImportQueueProtectionSignals() { ImportSiteControlBits("tblQpSig", kIncidentDetection); }
void FormImport::ImportQueueProtectionSigns() { ImportSiteControlBits("tblQpSign", kIncidentDetection); }
void FormImport::ImportCongestionMonitoringSignals() { ImportSiteControlBits("tblCmSig", kFlowAndSpeedThresholds); }
void FormImport::ImportCongestionMonitoringSigns() { ImportSiteControlBits("tblCmSign", kFlowAndSpeedThresholds); }
