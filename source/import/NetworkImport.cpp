#include "import/FormImport.h"

#include "configuration/HandOver.h"
#include "import/BexorLookup.h"
#include "import/ColumnValues.h"

#include <memory>
#include <optional>
#include <string>

namespace {

constexpr int kLoopColumns = 20;

std::string LoopColumn(int index) { return "Loop" + std::to_string(index + 1); }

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
    if (!BeginTable(table, true)
        || !HasColumns(table, {"CoAddress", "Name", "IssueNumber", "AlertRepeatTime", "VehicleDataReportTime",
                               "LoopPairFaultClearance", "LoopPairFaultDetection", "Cat1Length", "Cat2Length",
                               "Cat3Length", "LaneGeneration", "AvgPeriod", "NTPServerIPAddress"}))
        return;
    AdoTable& rows = *m_pADOTable;
    for (; !rows.Eof(); rows.Next()) {
        const std::uint8_t co = ReadOctal(rows, "CoAddress");
        const std::string name = ReadText(rows, "Name");
        const std::int32_t issueNumber = ReadInteger(rows, "IssueNumber");
        const std::int32_t alertRepeatTime = ReadInteger(rows, "AlertRepeatTime");
        const std::int32_t vehicleDataReportTime = ReadInteger(rows, "VehicleDataReportTime");
        const std::int32_t faultClearance = ReadInteger(rows, "LoopPairFaultClearance");
        const std::int32_t faultDetection = ReadInteger(rows, "LoopPairFaultDetection");
        const float cat1Length = ReadFloat(rows, "Cat1Length");
        const float cat2Length = ReadFloat(rows, "Cat2Length");
        const float cat3Length = ReadFloat(rows, "Cat3Length");
        const std::uint8_t laneGeneration = ReadFlag(rows, "LaneGeneration");
        const std::int32_t avgPeriod = ReadInteger(rows, "AvgPeriod");
        const std::string ntpServer = ReadText(rows, "NTPServerIPAddress");

        auto office = std::make_unique<BexorControlOffice>(co, 0, 0, 0, "");
        office->SetSettings(name, issueNumber, alertRepeatTime, vehicleDataReportTime, faultClearance, faultDetection,
                            cat1Length, cat2Length, cat3Length, laneGeneration, avgPeriod, ntpServer);
        HandOver(m_bexorRcc, &BexorRcc::AddControlOffice, std::move(office));
    }
}

void FormImport::ImportLccs()
{
    const std::string table = "tblLcc";
    if (!BeginTable(table, true) || !HasColumns(table, {"GeogAddress", "DevAddress", "CoAddress", "IPAddress"}))
        return;
    AdoTable& rows = *m_pADOTable;
    for (; !rows.Eof(); rows.Next()) {
        const std::string geogAddress = ReadText(rows, "GeogAddress");
        const std::uint8_t lccNumber = ReadLccNumber(rows, "DevAddress");
        const std::uint8_t co = ReadOctal(rows, "CoAddress");
        const std::string ipAddress = ReadText(rows, "IPAddress");
        // The column is optional: without it no LCC has a slave link.
        const std::string slaveIpAddress = rows.FindField("SlaveIPAddress") ? ReadText(rows, "SlaveIPAddress") : "";

        auto lcc = std::make_unique<BexorLcc>(co, lccNumber, 0, 0, geogAddress);
        lcc->SetPrimaryIpAddress(ipAddress);
        lcc->SetSlaveIpAddress(slaveIpAddress);
        HandOver(m_bexorRcc, &BexorRcc::AddLcc, std::move(lcc));
    }
}

void FormImport::ImportTransponders()
{
    const std::string table = "tblTpr";
    if (!BeginTable(table, true)
        || !HasColumns(table, {"GeogAddress", "DevAddress", "LccDevAddress", "CoAddress", "LCCConnection"}))
        return;
    AdoTable& rows = *m_pADOTable;
    for (; !rows.Eof(); rows.Next()) {
        const std::string geogAddress = ReadText(rows, "GeogAddress");
        const std::uint8_t tpr = ReadOctal(rows, "DevAddress");
        const std::uint8_t lccNumber = ReadLccNumber(rows, "LccDevAddress");
        const std::uint8_t co = ReadOctal(rows, "CoAddress");
        const std::string connection = ReadText(rows, "LCCConnection");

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
    if (!BeginTable(table, true)
        || !HasColumns(table, {"GeogAddress", "DevAddress", "TprDevAddress", "LccDevAddress", "CoAddress",
                               "CommFlag", "ReportingOffset", "Description", "OutstationDefaults"}))
        return;
    for (int i = 0; i < kLoopColumns; ++i)
        if (!HasColumns(table, {LoopColumn(i).c_str()}))
            return;
    if (!HasColumns(table, {"IPAddress", "Port", "Netmask", "Gateway"}))
        return;
    AdoTable& rows = *m_pADOTable;
    for (; !rows.Eof(); rows.Next()) {
        const std::string geogAddress = ReadText(rows, "GeogAddress");
        const std::uint8_t dev = ReadOctal(rows, "DevAddress");
        const std::uint8_t tpr = ReadOctal(rows, "TprDevAddress");
        const std::uint8_t lccNumber = ReadLccNumber(rows, "LccDevAddress");
        const std::uint8_t co = ReadOctal(rows, "CoAddress");
        const std::uint8_t commFlag = ReadFlag(rows, "CommFlag");
        const std::int32_t reportingOffset = ReadInteger(rows, "ReportingOffset");
        const std::string description = ReadText(rows, "Description");
        const std::uint8_t useDefaults = ReadFlag(rows, "OutstationDefaults");
        std::int32_t loops[kLoopColumns];
        for (int i = 0; i < kLoopColumns; ++i)
            loops[i] = ReadInteger(rows, LoopColumn(i));
        const std::string ipAddress = ReadText(rows, "IPAddress");
        const std::int32_t port = ReadInteger(rows, "Port");
        const std::string netmask = ReadText(rows, "Netmask");
        const std::string gateway = ReadText(rows, "Gateway");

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
    if (!BeginTable(table, true)
        || !HasColumns(table, {"GeogAddress", "DevAddress", "OsDevAddress", "TprDevAddress", "LccDevAddress",
                               "CoAddress", "CommFlag", "SiteNum", "NumLanes", "HardShoulder", "LoopSpacing",
                               "LoopLength", "TcFlag", "HIOCC2Flag", "SiteDefaults"}))
        return;
    AdoTable& rows = *m_pADOTable;
    for (; !rows.Eof(); rows.Next()) {
        const std::string geogAddress = ReadText(rows, "GeogAddress");
        const std::uint8_t siteAddress = ReadOctal(rows, "DevAddress");
        const std::uint8_t os = ReadOctal(rows, "OsDevAddress");
        const std::uint8_t tpr = ReadOctal(rows, "TprDevAddress");
        const std::uint8_t lccNumber = ReadLccNumber(rows, "LccDevAddress");
        const std::uint8_t co = ReadOctal(rows, "CoAddress");
        const std::uint8_t commFlag = ReadFlag(rows, "CommFlag");
        const std::int32_t siteNum = ReadInteger(rows, "SiteNum");
        const std::int32_t numLanes = ReadInteger(rows, "NumLanes");
        const std::uint8_t hardShoulder = ReadFlag(rows, "HardShoulder");
        const float loopSpacing = ReadFloat(rows, "LoopSpacing");
        const float loopLength = ReadFloat(rows, "LoopLength");
        const std::uint8_t tcFlag = ReadFlag(rows, "TcFlag");
        const std::uint8_t hiocc2Flag = ReadFlag(rows, "HIOCC2Flag");
        // The column is optional: without it no site is an ERA site.
        const std::uint8_t eraSite = rows.FindField("ERASite") ? ReadFlag(rows, "ERASite") : 0;
        const std::uint8_t useDefaults = ReadFlag(rows, "SiteDefaults");

        auto site = std::make_unique<BexorSite>(co, lccNumber, tpr, os, geogAddress);
        site->SetDetails(siteAddress, commFlag, siteNum, numLanes, hardShoulder, loopSpacing, loopLength, tcFlag,
                         hiocc2Flag, eraSite, useDefaults);
        // Reset faulty detectors always; traffic data with TC, vehicle
        // presence at ERA sites.
        site->SetSiteControl(static_cast<std::uint8_t>(0x10 | (tcFlag ? 0x04 : 0) | (eraSite ? 0x40 : 0)));
        HandOver(m_bexorRcc, &BexorRcc::AddSite, std::move(site));
    }
}
