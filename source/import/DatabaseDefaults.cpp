// The database-wide defaults of outstations, sites and lanes are the column
// defaults of tblOsDefaults, tblSiteDefaults and tblLaneDefaults. They are read
// by inserting marker rows, which the database fills with those defaults,
// reading them back and deleting the marker rows again. This runs only on the
// temporary copy, and the data-access layer keeps every change in memory.

#include "import/FormImport.h"

#include "configuration/Conversions.h"
#include "import/ColumnValues.h"
#include "platform/database/AdoField.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// What the marker rows hold in their address columns; no real address is
// written so.
constexpr char kMarker[] = "def";
constexpr char kLccMarker[] = "d";
constexpr char kComControlOffices[] = "tblCOMControlOffices";
constexpr char kComMarkerDescription[] = "default";
constexpr int kHighestControlOffice = 100;

// How marker rows are found: by what only a marker row holds, an address
// "def" or the LCC number "d". The data-access layer has no cascading
// delete, so every table is searched, not only tblCo.
struct MarkerSearch {
    const char* table;
    const char* column;
    const char* value;
};
constexpr MarkerSearch kMarkerSearches[] = {
    {"tblCo", "CoAddress", kMarker},           {"tblLcc", "CoAddress", kMarker},
    {"tblLcc", "DevAddress", kLccMarker},      {"tblTpr", "DevAddress", kMarker},
    {"tblOs", "DevAddress", kMarker},          {"tblOsDefaults", "DevAddress", kMarker},
    {"tblSite", "DevAddress", kMarker},        {"tblSiteDefaults", "DevAddress", kMarker},
    {"tblLaneDefaults", "DevAddress", kMarker},
};

// The control-office number and code of this run's marker rows; number 0
// while no row of tblCOMControlOffices was inserted, and the code "def".
struct MarkerCode {
    int number = 0;
    std::string code = kMarker;
};

using Columns = std::vector<std::pair<const char*, Variant>>;

// Opens a table of the marker rows; the message for it when it cannot.
bool OpenMarkerTable(FormImport& form, const std::string& table, std::string& message)
{
    if (form.OpenTable(table))
        return true;
    message = OpenFailureMessage(table);
    return false;
}

void DeleteEveryRow(AdoTable& table, const char* column, const Variant& value)
{
    while (table.Locate(column, value))
        table.Delete();
}

void InsertRow(AdoTable& table, const Columns& columns)
{
    table.Insert();
    for (const auto& [name, value] : columns)
        table.FieldByName(name).SetValue(value);
    table.Post();
}

// Deletes the marker rows: those of an earlier run that was cut short, and
// the ones this run inserted. A row of tblCOMControlOffices or tblCo is
// deleted only when this run inserted it, found by its number or code, which
// no other row holds; a real office may be described "default".
bool DeleteMarkerRows(FormImport& form, const MarkerCode& inserted, std::string& message)
{
    form.SetStatusText("Cleaning up database records: ");
    if (inserted.number != 0) {
        if (!OpenMarkerTable(form, kComControlOffices, message))
            return false;
        DeleteEveryRow(*form.m_pADOTable, "ControlOffice", inserted.number);
        if (!OpenMarkerTable(form, "tblCo", message))
            return false;
        DeleteEveryRow(*form.m_pADOTable, "CoAddress", inserted.code);
    }
    for (const MarkerSearch& search : kMarkerSearches) {
        if (!OpenMarkerTable(form, search.table, message))
            return false;
        DeleteEveryRow(*form.m_pADOTable, search.column, std::string(search.value));
    }
    return true;
}

// The lowest control-office number from 1 to 100 that neither the open
// tblCOMControlOffices nor tblCo uses, so that the marker rows' code
// names no real office; 0 when every number is taken. Leaves tblCo open.
int FreeControlOffice(FormImport& form, std::string& message)
{
    AdoTable& table = *form.m_pADOTable;
    bool listed[kHighestControlOffice + 1] = {};
    table.First();
    for (int number = 1; number <= kHighestControlOffice; ++number)
        listed[number] = table.Locate("ControlOffice", number);
    if (!OpenMarkerTable(form, "tblCo", message))
        return 0;
    for (int number = 1; number <= kHighestControlOffice; ++number)
        if (!listed[number] && !table.Locate("CoAddress", ByteToOctalText(static_cast<std::uint8_t>(number))))
            return number;
    message = "Could not create default entry '" + TableMessageName(kComControlOffices) + "'";
    return 0;
}

// Chooses the code and inserts the marker rows. Without tblCOMControlOffices,
// or when it cannot be opened, the code stays "def".
bool CreateMarkerRows(FormImport& form, MarkerCode& marker, std::string& message)
{
    form.SetStatusText("Creating default record sets: ");
    AdoTable& table = *form.m_pADOTable;
    if (form.m_hasComControlOffices && form.OpenTable(kComControlOffices)) {
        const int number = FreeControlOffice(form, message);
        if (number == 0 || !OpenMarkerTable(form, kComControlOffices, message))
            return false;
        marker.number = number;
        marker.code = ByteToOctalText(static_cast<std::uint8_t>(number));
        InsertRow(table,
                  {{"ControlOffice", number}, {"COAddress", marker.code}, {"Description", kComMarkerDescription}});
    }
    const std::string& code = marker.code;
    const struct {
        const char* table;
        Columns columns;
    } rows[] = {
        {"tblCo", {{"CoAddress", code}, {"IssueNumber", "05"}, {"IssueDate", "04/04/2005 12:28:17"}}},
        {"tblLcc", {{"CoAddress", code}, {"DevAddress", kLccMarker}, {"GeogAddress", kMarker}}},
        {"tblTpr",
         {{"CoAddress", code}, {"LccDevAddress", kLccMarker}, {"DevAddress", kMarker}, {"GeogAddress", kMarker}}},
        {"tblOs",
         {{"CoAddress", code},
          {"LccDevAddress", kLccMarker},
          {"TprDevAddress", kMarker},
          {"DevAddress", kMarker},
          {"GeogAddress", kMarker}}},
        {"tblOsDefaults",
         {{"CoAddress", code}, {"LccDevAddress", kLccMarker}, {"TprDevAddress", kMarker}, {"DevAddress", kMarker}}},
        {"tblSite",
         {{"DevAddress", kMarker},
          {"CoAddress", code},
          {"LccDevAddress", kLccMarker},
          {"TprDevAddress", kMarker},
          {"OsDevAddress", kMarker},
          {"GeogAddress", kMarker}}},
        {"tblSiteDefaults",
         {{"DevAddress", kMarker}, {"CoAddress", code}, {"LccDevAddress", kLccMarker}, {"TprDevAddress", kMarker}}},
        {"tblLaneDefaults",
         {{"DevAddress", kMarker},
          {"CoAddress", code},
          {"LccDevAddress", kLccMarker},
          {"TprDevAddress", kMarker},
          {"LaneNum", 0}}},
    };
    for (const auto& row : rows) {
        if (!OpenMarkerTable(form, row.table, message))
            return false;
        InsertRow(table, row.columns);
    }
    return true;
}

// Opens a defaults table on its marker row; false (with a message only when
// the table cannot be opened) when there is nothing to read.
bool FindMarkerRow(FormImport& form, const char* table, bool& found, std::string& message)
{
    if (!OpenMarkerTable(form, table, message))
        return false;
    found = form.m_pADOTable->Locate("DevAddress", kMarker);
    return true;
}

bool ReadOutstationDefaults(FormImport& form, std::string& message)
{
    form.SetStatusText("Creating outstation default record sets: ");
    bool found = false;
    if (!FindMarkerRow(form, "tblOsDefaults", found, message))
        return false;
    if (found) {
        AdoTable& table = *form.m_pADOTable;
        form.m_bexorRcc.SetDefaultCommonConfiguration(ReadInteger(table, "MaxPresenceTime"),
                                                      ReadInteger(table, "MaxAbsenceTime"),
                                                      ReadInteger(table, "OALLoggingControl"));
    }
    return true;
}

bool ReadSiteDefaults(FormImport& form, std::string& message)
{
    form.SetStatusText("Creating site default record sets: ");
    bool found = false;
    if (!FindMarkerRow(form, "tblSiteDefaults", found, message))
        return false;
    if (!found)
        return true;
    AdoTable& table = *form.m_pADOTable;
    BexorRcc& rcc = form.m_bexorRcc;
    const int smoothing = ReadInteger(table, "HIOCCSmoothingFactor");
    const int scanRate = ReadInteger(table, "HIOCCScanRate");
    const int raisingLevel = ReadInteger(table, "HIOCCArtRaisingLevel");
    const int zeroOccupancy = ReadInteger(table, "HIOCCZeroOccupancy");
    const int flowPeriod = ReadInteger(table, "FlowAggPeriod");
    const int flowSmoothing = ReadInteger(table, "FlowSmoothingFactor");
    const int speedPeriod = ReadInteger(table, "SpeedAggPeriod");
    const int speedSmoothing = ReadInteger(table, "SpeedSmoothingFactor");
    const int bufferLength = ReadInteger(table, "HIOCC2BufferLength");
    ColumnList columns;
    const LaneColumns laneColumns(columns);
    RequireColumns(table, columns);
    LaneTables lanes;
    laneColumns.Read(lanes);
    rcc.SetDefaultLaneTables(lanes);
    rcc.SetDefaultSiteParameters(smoothing, scanRate, raisingLevel, zeroOccupancy, flowPeriod, flowSmoothing,
                                 speedPeriod, speedSmoothing, bufferLength);
    return true;
}

bool ReadLaneDefaults(FormImport& form, std::string& message)
{
    form.SetStatusText("Creating lane default record sets: ");
    bool found = false;
    if (!FindMarkerRow(form, "tblLaneDefaults", found, message))
        return false;
    if (found) {
        AdoTable& table = *form.m_pADOTable;
        const int occPeriod = ReadInteger(table, "HIOCCOccPeriod");
        const int occThreshold = ReadInteger(table, "HIOCCOccThreshold");
        const int lowerOcc = ReadInteger(table, "HIOCCLowerOcc");
        const int currentSpeed = ReadInteger(table, "HIOCC2CurrentSpeedThreshold");
        const int smoothSpeed = ReadInteger(table, "HIOCC2SmoothSpeedThreshold");
        const int artificialSpeed = ReadInteger(table, "HIOCC2ArtificialSpeed");
        const int preSetSpeed = ReadInteger(table, "HIOCC2PreSetSpeed");
        const int vehicles = ReadInteger(table, "HIOCC2NumberOfVehicles");
        form.m_bexorRcc.SetDefaultLaneParameters(occPeriod, occThreshold, lowerOcc, currentSpeed, smoothSpeed,
                                                 artificialSpeed, preSetSpeed, vehicles);
    }
    return true;
}

} // namespace

void FormImport::ReadDatabaseDefaults()
{
    std::string message;
    MarkerCode marker;
    // Stale marker rows go first, so that the reads find this run's rows.
    const bool done = DeleteMarkerRows(*this, marker, message) && CreateMarkerRows(*this, marker, message)
                      && ReadOutstationDefaults(*this, message) && ReadSiteDefaults(*this, message)
                      && ReadLaneDefaults(*this, message) && DeleteMarkerRows(*this, marker, message);
    if (!done)
        ShowImportError(message);
}
