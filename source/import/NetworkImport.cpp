#include "import/FormImport.h"

#include "configuration/HandOver.h"
#include "import/BexorLookup.h"
#include "import/ColumnValues.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Need = TableColumn::Need;

struct ControlOfficeColumns : ColumnList {
    TableColumn coAddress{*this, "CoAddress"};
    TableColumn name{*this, "Name"};
    TableColumn issueNumber{*this, "IssueNumber"};
    TableColumn alertRepeatTime{*this, "AlertRepeatTime"};
    TableColumn vehicleDataReportTime{*this, "VehicleDataReportTime"};
    TableColumn faultClearance{*this, "LoopPairFaultClearance"};
    TableColumn faultDetection{*this, "LoopPairFaultDetection"};
    TableColumn cat1Length{*this, "Cat1Length"};
    TableColumn cat2Length{*this, "Cat2Length"};
    TableColumn cat3Length{*this, "Cat3Length"};
    TableColumn laneGeneration{*this, "LaneGeneration"};
    TableColumn avgPeriod{*this, "AvgPeriod"};
    TableColumn ntpServer{*this, "NTPServerIPAddress"};
};

struct LccColumns : ColumnList {
    TableColumn geogAddress{*this, "GeogAddress"};
    TableColumn devAddress{*this, "DevAddress"};
    TableColumn coAddress{*this, "CoAddress"};
    TableColumn ipAddress{*this, "IPAddress"};
    // Without it no LCC has a slave link.
    TableColumn slaveIpAddress{*this, "SlaveIPAddress", Need::Optional};
};

struct TransponderColumns : ColumnList {
    TableColumn geogAddress{*this, "GeogAddress"};
    TableColumn devAddress{*this, "DevAddress"};
    TableColumn lccDevAddress{*this, "LccDevAddress"};
    TableColumn coAddress{*this, "CoAddress"};
    TableColumn lccConnection{*this, "LCCConnection"};
};

constexpr int kLoopColumns = 20;

// Loop1 to Loop20.
const std::vector<std::string>& LoopColumnNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> made;
        for (int i = 1; i <= kLoopColumns; ++i)
            made.push_back("Loop" + std::to_string(i));
        return made;
    }();
    return names;
}

struct OutstationColumns : ColumnList {
    TableColumn geogAddress{*this, "GeogAddress"};
    TableColumn devAddress{*this, "DevAddress"};
    TableColumn tprDevAddress{*this, "TprDevAddress"};
    TableColumn lccDevAddress{*this, "LccDevAddress"};
    TableColumn coAddress{*this, "CoAddress"};
    TableColumn commFlag{*this, "CommFlag"};
    TableColumn reportingOffset{*this, "ReportingOffset"};
    TableColumn description{*this, "Description"};
    TableColumn outstationDefaults{*this, "OutstationDefaults"};
    ColumnRun loops{*this, LoopColumnNames()};
    TableColumn ipAddress{*this, "IPAddress"};
    TableColumn port{*this, "Port"};
    TableColumn netmask{*this, "Netmask"};
    TableColumn gateway{*this, "Gateway"};
};

struct SiteColumns : ColumnList {
    TableColumn geogAddress{*this, "GeogAddress"};
    TableColumn devAddress{*this, "DevAddress"};
    TableColumn osDevAddress{*this, "OsDevAddress"};
    TableColumn tprDevAddress{*this, "TprDevAddress"};
    TableColumn lccDevAddress{*this, "LccDevAddress"};
    TableColumn coAddress{*this, "CoAddress"};
    TableColumn commFlag{*this, "CommFlag"};
    TableColumn siteNum{*this, "SiteNum"};
    TableColumn numLanes{*this, "NumLanes"};
    TableColumn hardShoulder{*this, "HardShoulder"};
    TableColumn loopSpacing{*this, "LoopSpacing"};
    TableColumn loopLength{*this, "LoopLength"};
    TableColumn tcFlag{*this, "TcFlag"};
    TableColumn hiocc2Flag{*this, "HIOCC2Flag"};
    // Without it no site is an ERA site.
    TableColumn eraSite{*this, "ERASite", Need::Optional};
    TableColumn siteDefaults{*this, "SiteDefaults"};
};

// The code a transponder keeps for the LCCConnection text, compared exactly;
// none for any other text.
std::optional<std::uint8_t> LccConnectionCode(const std::string& text)
{
    if (text == "1")
        return 0; // single
    if (text == "Y")
        return 1; // master
    if (text == "N")
        return 2; // slave
    return std::nullopt;
}

} // namespace

void FormImport::ImportControlOffices()
{
    const std::string table = "tblCo";
    ControlOfficeColumns columns;
    if (!BeginTable(table, true) || !HasColumns(table, columns))
        return;
    AdoTable& rows = *m_pADOTable;
    for (; !rows.Eof(); rows.Next()) {
        const std::uint8_t co = ReadOctal(columns.coAddress);
        const std::string name = ReadText(columns.name);
        const std::int32_t issueNumber = ReadInteger(columns.issueNumber);
        const std::int32_t alertRepeatTime = ReadInteger(columns.alertRepeatTime);
        const std::int32_t vehicleDataReportTime = ReadInteger(columns.vehicleDataReportTime);
        const std::int32_t faultClearance = ReadInteger(columns.faultClearance);
        const std::int32_t faultDetection = ReadInteger(columns.faultDetection);
        const float cat1Length = ReadFloat(columns.cat1Length);
        const float cat2Length = ReadFloat(columns.cat2Length);
        const float cat3Length = ReadFloat(columns.cat3Length);
        const std::uint8_t laneGeneration = ReadFlag(columns.laneGeneration);
        const std::int32_t avgPeriod = ReadInteger(columns.avgPeriod);
        const std::string ntpServer = ReadText(columns.ntpServer);

        auto office = std::make_unique<BexorControlOffice>(co, 0, 0, 0, "");
        office->SetSettings(name, issueNumber, alertRepeatTime, vehicleDataReportTime, faultClearance, faultDetection,
                            cat1Length, cat2Length, cat3Length, laneGeneration, avgPeriod, ntpServer);
        HandOver(m_bexorRcc, &BexorRcc::AddControlOffice, std::move(office));
    }
}

void FormImport::ImportLccs()
{
    const std::string table = "tblLcc";
    LccColumns columns;
    if (!BeginTable(table, true) || !HasColumns(table, columns))
        return;
    AdoTable& rows = *m_pADOTable;
    for (; !rows.Eof(); rows.Next()) {
        const std::string geogAddress = ReadText(columns.geogAddress);
        const std::uint8_t lccNumber = ReadLccNumber(columns.devAddress);
        const std::uint8_t co = ReadOctal(columns.coAddress);
        const std::string ipAddress = ReadText(columns.ipAddress);
        const std::string slaveIpAddress = columns.slaveIpAddress.Found() ? ReadText(columns.slaveIpAddress) : "";

        auto lcc = std::make_unique<BexorLcc>(co, lccNumber, 0, 0, geogAddress);
        lcc->SetPrimaryIpAddress(ipAddress);
        lcc->SetSlaveIpAddress(slaveIpAddress);
        HandOver(m_bexorRcc, &BexorRcc::AddLcc, std::move(lcc));
    }
}

void FormImport::ImportTransponders()
{
    const std::string table = "tblTpr";
    TransponderColumns columns;
    if (!BeginTable(table, true) || !HasColumns(table, columns))
        return;
    AdoTable& rows = *m_pADOTable;
    for (; !rows.Eof(); rows.Next()) {
        const std::string geogAddress = ReadText(columns.geogAddress);
        const std::uint8_t tpr = ReadOctal(columns.devAddress);
        const std::uint8_t lccNumber = ReadLccNumber(columns.lccDevAddress);
        const std::uint8_t co = ReadOctal(columns.coAddress);
        const std::string connection = ReadText(columns.lccConnection);

        const std::optional<std::uint8_t> code = LccConnectionCode(connection);
        if (!code) {
            // The rows before stay; this one and the rest are not read.
            ShowImportError("Invalid LCC Connection Type in table '" + TableMessageName(table) + "'");
            return;
        }
        auto transponder = std::make_unique<BexorTransponder>(co, lccNumber, tpr, 0, geogAddress);
        transponder->SetLccConnection(*code);
        HandOver(m_bexorRcc, &BexorRcc::AddTransponder, std::move(transponder));

        // The LCC's last valid transponder row decides whether it serves
        // master and slave links, whether or not that row was placed.
        if (BexorLcc* lcc = FindBexorLcc(m_bexorRcc, co, lccNumber))
            lcc->SetMasterSlave(*code == 0 ? 0 : 1);
    }
}

void FormImport::ImportOutstations()
{
    const std::string table = "tblOs";
    OutstationColumns columns;
    if (!BeginTable(table, true) || !HasColumns(table, columns))
        return;
    AdoTable& rows = *m_pADOTable;
    for (; !rows.Eof(); rows.Next()) {
        const std::string geogAddress = ReadText(columns.geogAddress);
        const std::uint8_t dev = ReadOctal(columns.devAddress);
        const std::uint8_t tpr = ReadOctal(columns.tprDevAddress);
        const std::uint8_t lccNumber = ReadLccNumber(columns.lccDevAddress);
        const std::uint8_t co = ReadOctal(columns.coAddress);
        const std::uint8_t commFlag = ReadFlag(columns.commFlag);
        const std::int32_t reportingOffset = ReadInteger(columns.reportingOffset);
        const std::string description = ReadText(columns.description);
        const std::uint8_t useDefaults = ReadFlag(columns.outstationDefaults);
        std::int32_t loops[kLoopColumns];
        for (int i = 0; i < kLoopColumns; ++i)
            loops[i] = ReadInteger(columns.loops[static_cast<std::size_t>(i)]);
        const std::string ipAddress = ReadText(columns.ipAddress);
        const std::int32_t port = ReadInteger(columns.port);
        const std::string netmask = ReadText(columns.netmask);
        const std::string gateway = ReadText(columns.gateway);

        auto outstation = std::make_unique<BexorOutstation>(co, lccNumber, tpr, dev, geogAddress);
        outstation->SetIpSettings(ipAddress, port, gateway, netmask);
        outstation->SetDetails(commFlag, reportingOffset, description, useDefaults);
        // The database holds 20 loops; the outstation's others are unused.
        for (int i = 0; i < m_loopCount; ++i)
            outstation->SetLoopValue(i, i < kLoopColumns ? loops[i] : 0);
        HandOver(m_bexorRcc, &BexorRcc::AddOutstation, std::move(outstation));

        // The transponder's last outstation row decides whether it is reached
        // over IP, whether or not that row was placed.
        if (BexorTransponder* transponder = FindBexorTransponder(m_bexorRcc, co, lccNumber, tpr))
            transponder->SetIpEnabled(ipAddress.empty() ? 0 : 1);
    }
}

void FormImport::ImportSites()
{
    const std::string table = "tblSite";
    SiteColumns columns;
    if (!BeginTable(table, true) || !HasColumns(table, columns))
        return;
    AdoTable& rows = *m_pADOTable;
    for (; !rows.Eof(); rows.Next()) {
        const std::string geogAddress = ReadText(columns.geogAddress);
        const std::uint8_t siteAddress = ReadOctal(columns.devAddress);
        const std::uint8_t os = ReadOctal(columns.osDevAddress);
        const std::uint8_t tpr = ReadOctal(columns.tprDevAddress);
        const std::uint8_t lccNumber = ReadLccNumber(columns.lccDevAddress);
        const std::uint8_t co = ReadOctal(columns.coAddress);
        const std::uint8_t commFlag = ReadFlag(columns.commFlag);
        const std::int32_t siteNum = ReadInteger(columns.siteNum);
        const std::int32_t numLanes = ReadInteger(columns.numLanes);
        const std::uint8_t hardShoulder = ReadFlag(columns.hardShoulder);
        const float loopSpacing = ReadFloat(columns.loopSpacing);
        const float loopLength = ReadFloat(columns.loopLength);
        const std::uint8_t tcFlag = ReadFlag(columns.tcFlag);
        const std::uint8_t hiocc2Flag = ReadFlag(columns.hiocc2Flag);
        const std::uint8_t eraSite = columns.eraSite.Found() ? ReadFlag(columns.eraSite) : 0;
        const std::uint8_t useDefaults = ReadFlag(columns.siteDefaults);

        auto site = std::make_unique<BexorSite>(co, lccNumber, tpr, os, geogAddress);
        site->SetDetails(siteAddress, commFlag, siteNum, numLanes, hardShoulder, loopSpacing, loopLength, tcFlag,
                         hiocc2Flag, eraSite, useDefaults);
        // Reset faulty detectors always; traffic data with TC, vehicle
        // presence at ERA sites.
        site->SetSiteControl(static_cast<std::uint8_t>(0x10 | (tcFlag ? 0x04 : 0) | (eraSite ? 0x40 : 0)));
        HandOver(m_bexorRcc, &BexorRcc::AddSite, std::move(site));
    }
}
