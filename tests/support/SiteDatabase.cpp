#include "support/SiteDatabase.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

JetColumn Octal(const std::string& name) { return {name, FieldType::Text, 3}; }
// LCC numbers are text columns: the marker rows write "d" into them.
JetColumn LccNumber(const std::string& name) { return {name, FieldType::Text, 5}; }
JetColumn Text(const std::string& name, int size = 50) { return {name, FieldType::Text, size}; }
JetColumn Integer(const std::string& name) { return {name, FieldType::LongInteger}; }
JetColumn Float(const std::string& name) { return {name, FieldType::Double}; }
JetColumn YesNo(const std::string& name) { return {name, FieldType::Boolean}; }

// Value columns of a defaults table, each defaulting to its place: 1, 2, ...
std::vector<JetColumn> Defaulted(std::vector<JetColumn> keys, const std::vector<std::string>& values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        keys.push_back({values[i], FieldType::LongInteger, 0, std::to_string(i + 1)});
    return keys;
}

std::vector<std::string> SiteDefaultColumns()
{
    std::vector<std::string> names = {"HIOCCSmoothingFactor", "HIOCCScanRate",        "HIOCCArtRaisingLevel",
                                      "HIOCCZeroOccupancy",   "FlowAggPeriod",        "FlowSmoothingFactor",
                                      "SpeedAggPeriod",       "SpeedSmoothingFactor", "HIOCC2BufferLength"};
    const char* counts[] = {"One", "Two", "Three", "Four", "Five", "Six", "Seven"};
    for (const char* count : counts)
        for (int lane = 1; lane <= 7; ++lane)
            for (const char* kind : {"LaneFallFlow", "LaneRiseFlow", "LaneFallSpeed", "LaneRiseSpeed"})
                names.push_back(std::string(count) + kind + std::to_string(lane));
    return names;
}

// The columns of the signalling-side device tables.
std::vector<JetColumn> DeviceColumns(bool tunnel)
{
    std::vector<JetColumn> columns = {Octal("COAddress"), LccNumber("LCCDevAddress"), Octal("TPRDevAddress"),
                                      Octal("DevAddress"), Text("GeogAddress")};
    if (tunnel)
        columns.push_back(Text("DeviceType", 2));
    columns.insert(columns.end(), {Text("IPAddress", 15), Integer("PortNo"), Text("Gateway", 15)});
    return columns;
}

std::vector<JetColumn> OutstationColumns()
{
    std::vector<JetColumn> columns = {Text("GeogAddress"), Octal("DevAddress"),        Octal("TprDevAddress"),
                                      LccNumber("LccDevAddress"), Octal("CoAddress"),  YesNo("CommFlag"),
                                      Integer("ReportingOffset"), Text("Description"), YesNo("OutstationDefaults")};
    for (int loop = 1; loop <= 20; ++loop)
        columns.push_back(Integer("Loop" + std::to_string(loop)));
    columns.insert(columns.end(), {Text("IPAddress", 15), Integer("Port"), Text("Netmask", 15), Text("Gateway", 15)});
    return columns;
}

std::vector<JetColumn> SiteReference()
{
    return {Octal("SiteCoAddress"), LccNumber("SiteLccDevAddress"), Octal("SiteTprDevAddress"),
            Octal("SiteDevAddress")};
}

} // namespace

const std::vector<std::string>& SiteDatabase::RequiredTables()
{
    static const std::vector<std::string> names = {
        "tblCo",       "tblLcc",      "tblTpr",        "tblOs",           "tblSite",
        "tblSiteDefaults", "tblLaneDefaults", "tblOsDefaults", "tblQpSig", "tblQpSign",
        "tblCmSig",    "tblCmSign",   "tblSIGSites",   "tblSIGSignals",   "Site Data",
        "MS Type Data", "tblTILALMs", "tblMETDetectors", "tblTUNDevices", "tblTUNDeviceTypes"};
    return names;
}

SiteDatabase::SiteDatabase()
{
    m_tables = {
        {"tblCo",
         {Octal("CoAddress"), Text("Name"), Integer("IssueNumber"), {"IssueDate", FieldType::DateTime},
          Integer("AlertRepeatTime"), Integer("VehicleDataReportTime"), Integer("LoopPairFaultClearance"),
          Integer("LoopPairFaultDetection"), Float("Cat1Length"), Float("Cat2Length"), Float("Cat3Length"),
          YesNo("LaneGeneration"), Integer("AvgPeriod"), Text("NTPServerIPAddress", 15)},
         {}},
        {"tblLcc",
         {Text("GeogAddress"), LccNumber("DevAddress"), Octal("CoAddress"), Text("IPAddress", 15),
          Text("SlaveIPAddress", 15)},
         {}},
        {"tblTpr",
         {Text("GeogAddress"), Octal("DevAddress"), LccNumber("LccDevAddress"), Octal("CoAddress"),
          Text("LCCConnection", 1)},
         {}},
        {"tblOs", OutstationColumns(), {}},
        {"tblSite",
         {Text("GeogAddress"), Octal("DevAddress"), Octal("OsDevAddress"), Octal("TprDevAddress"),
          LccNumber("LccDevAddress"), Octal("CoAddress"), YesNo("CommFlag"), Integer("SiteNum"),
          Integer("NumLanes"), YesNo("HardShoulder"), Float("LoopSpacing"), Float("LoopLength"), YesNo("TcFlag"),
          YesNo("HIOCC2Flag"), YesNo("ERASite"), YesNo("SiteDefaults")},
         {}},
        {"tblSiteDefaults",
         Defaulted({Octal("CoAddress"), LccNumber("LccDevAddress"), Octal("TprDevAddress"), Octal("DevAddress")},
                   SiteDefaultColumns()),
         {}},
        {"tblLaneDefaults",
         Defaulted({Octal("CoAddress"), LccNumber("LccDevAddress"), Octal("TprDevAddress"), Octal("DevAddress"),
                    Integer("LaneNum")},
                   {"HIOCCOccPeriod", "HIOCCOccThreshold", "HIOCCLowerOcc", "HIOCC2CurrentSpeedThreshold",
                    "HIOCC2SmoothSpeedThreshold", "HIOCC2ArtificialSpeed", "HIOCC2PreSetSpeed",
                    "HIOCC2NumberOfVehicles"}),
         {}},
        {"tblOsDefaults",
         Defaulted({Octal("CoAddress"), LccNumber("LccDevAddress"), Octal("TprDevAddress"), Octal("DevAddress")},
                   {"MaxPresenceTime", "MaxAbsenceTime", "OALLoggingControl"}),
         {}},
        {"tblQpSig", SiteReference(), {}},
        {"tblQpSign", SiteReference(), {}},
        {"tblCmSig", SiteReference(), {}},
        {"tblCmSign", SiteReference(), {}},
        {"tblSIGSites",
         {Octal("COAddress"), LccNumber("LCCDevAddress"), Octal("TPRDevAddress"), Text("GeogAddress"),
          Text("IPAddress", 15), Text("Gateway", 15), YesNo("IntelligentInd")},
         {}},
        {"tblSIGSignals",
         {Octal("COAddress"), LccNumber("LCCDevAddress"), Octal("TPRDevAddress"), Octal("DevAddress"),
          Text("GeogAddress"), Integer("IndicatorType"), Integer("PortNo")},
         {}},
        {"Site Data",
         {Integer("Type"), Text("Electronic Address", 20), Text("IPAddress", 15), Integer("PortNo"),
          Text("Gateway", 15), Text("Site")},
         {}},
        {"MS Type Data", {Integer("Type"), Text("Description")}, {}},
        {"tblTILALMs", DeviceColumns(false), {}},
        {"tblMETDetectors", DeviceColumns(false), {}},
        {"tblTUNDevices", DeviceColumns(true), {}},
        {"tblTUNDeviceTypes", {Text("DeviceType", 2), Text("Description")}, {}},
        {"tblCOMControlOffices", {Integer("ControlOffice"), Octal("COAddress"), Text("Description")}, {}},
    };
}

JetTable& SiteDatabase::Table(const std::string& name)
{
    for (JetTable& table : m_tables)
        if (table.name == name)
            return table;
    throw std::out_of_range("the site database has no table '" + name + "'");
}

bool SiteDatabase::HasTable(const std::string& name) const
{
    return std::any_of(m_tables.begin(), m_tables.end(), [&](const JetTable& t) { return t.name == name; });
}

void SiteDatabase::RemoveTable(const std::string& name)
{
    JetTable& table = Table(name);
    m_tables.erase(m_tables.begin() + (&table - m_tables.data()));
}

void SiteDatabase::RenameTable(const std::string& name, const std::string& newName) { Table(name).name = newName; }

namespace {

std::size_t ColumnIndex(const JetTable& table, const std::string& column)
{
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        if (table.columns[i].name == column)
            return i;
    throw std::out_of_range("table '" + table.name + "' has no column '" + column + "'");
}

} // namespace

void SiteDatabase::RemoveColumn(const std::string& tableName, const std::string& column)
{
    JetTable& table = Table(tableName);
    const std::size_t index = ColumnIndex(table, column);
    table.columns.erase(table.columns.begin() + static_cast<std::ptrdiff_t>(index));
    for (auto& row : table.rows)
        row.erase(row.begin() + static_cast<std::ptrdiff_t>(index));
}

void SiteDatabase::SetDefault(const std::string& tableName, const std::string& column, const std::string& expression)
{
    JetTable& table = Table(tableName);
    table.columns[ColumnIndex(table, column)].defaultValue = expression;
}

void SiteDatabase::AddRow(const std::string& tableName, const std::vector<std::pair<std::string, Variant>>& values)
{
    JetTable& table = Table(tableName);
    std::vector<Variant> row(table.columns.size());
    for (const auto& [column, value] : values)
        row[ColumnIndex(table, column)] = value;
    table.rows.push_back(std::move(row));
}

void SiteDatabase::SetControlOffices(const std::vector<int>& numbers)
{
    Table("tblCOMControlOffices").rows.clear();
    for (int number : numbers) {
        char octal[8];
        std::snprintf(octal, sizeof octal, "%03o", number & 0xFF);
        AddRow("tblCOMControlOffices", {{"ControlOffice", number}, {"COAddress", octal}, {"Description", "Office"}});
    }
}

void SiteDatabase::Write(const std::string& fileName) const { WriteJetDatabase(fileName, m_tables); }
