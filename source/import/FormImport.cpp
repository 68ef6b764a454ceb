#include "import/FormImport.h"

#include "configuration/SignInfo.h"
#include "import/ColumnValues.h"
#include "platform/database/ConnectionString.h"
#include "platform/TextCompare.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace {

// The site database's tables in the order they are checked.
constexpr const char* kRequiredTables[] = {
    "tblCo",         "tblLcc",        "tblTpr",        "tblOs",           "tblSite",
    "tblSiteDefaults", "tblLaneDefaults", "tblOsDefaults", "tblQpSig",      "tblQpSign",
    "tblCmSig",      "tblCmSign",     "tblSIGSites",   "tblSIGSignals",   "Site Data",
    "MS Type Data",  "tblTILALMs",    "tblMETDetectors", "tblTUNDevices", "tblTUNDeviceTypes",
};

constexpr char kComControlOffices[] = "tblCOMControlOffices";

bool ListHolds(const std::vector<std::string>& list, const std::string& name)
{
    return std::any_of(list.begin(), list.end(), [&](const std::string& entry) {
        return SameText(entry, name);
    });
}

std::string SiteConnectionString(const std::string& path)
{
    return "Provider=Microsoft.Jet.OLEDB.4.0;Password=\"\";User ID=Admin;Data Source=" + ConnectionStringValue(path)
           + ";Mode=Share Deny None;Extended Properties=\"\";Locale Identifier=1033;"
             "Jet OLEDB:System database=\"\";Jet OLEDB:Registry Path=\"\";Jet OLEDB:Database Password=\"\";"
             "Jet OLEDB:Engine Type=4;Jet OLEDB:Database Locking Mode=0;Jet OLEDB:Global Partial Bulk Ops=2;"
             "Jet OLEDB:Global Bulk Transactions=1;Jet OLEDB:New Database Password=\"\";"
             "Jet OLEDB:Create System Database=False;Jet OLEDB:Encrypt Database=False;"
             "Jet OLEDB:Don't Copy Locale on Compact=False;Jet OLEDB:Compact Without Replica Repair=False;"
             "Jet OLEDB:SFP=False";
}

} // namespace

std::string TableMessageName(const std::string& tableName)
{
    if (tableName.compare(0, 3, "tbl") == 0)
        return "\t" + tableName.substr(1);
    return tableName;
}

std::string OpenFailureMessage(const std::string& tableName)
{
    return "Could not connect to table '" + TableMessageName(tableName) + "'";
}

FormImport::FormImport(SignInfo* signInfo) : m_pSignInfo(signInfo) {}

FormImport::~FormImport()
{
    // The cursor refers to the connection; let it go first.
    m_pADOTable.reset();
}

bool FormImport::OpenDatabase(const std::string& path)
{
    try {
        m_pADOConnection->Close();
        m_pADOConnection->SetConnectionString(SiteConnectionString(path));
        m_pADOConnection->SetLoginPrompt(false);
        m_pADOConnection->Open();
        m_pADOTable->SetConnection(m_pADOConnection.get());
        return m_pADOConnection->Connected();
    } catch (const std::exception&) {
        return false;
    }
}

bool FormImport::CheckDatabaseTables(std::string& message)
{
    std::vector<std::string> tables;
    m_pADOConnection->GetTableNames(tables);
    m_hasComControlOffices = ListHolds(tables, kComControlOffices);
    for (const char* required : kRequiredTables) {
        if (!ListHolds(tables, required)) {
            message = std::string("File is not a valid database, table '") + required + "' not found";
            // Every message but this one ends with a full stop.
            if (std::string(required) != "tblQpSign")
                message += ".";
            return false;
        }
    }
    return true;
}

bool FormImport::OpenTable(const std::string& tableName)
{
    m_pADOTable->Close();
    m_pADOTable->SetTableName(tableName);
    m_pADOTable->Open();
    m_pADOTable->First();
    return m_pADOTable->Active();
}

bool FormImport::BeginTable(const std::string& tableName, bool emptyIsError)
{
    if (!OpenTable(tableName)) {
        ShowImportError(OpenFailureMessage(tableName));
        return false;
    }
    if (m_pADOTable->Eof()) {
        if (emptyIsError)
            ShowImportError("Table '" + tableName + "' empty");
        return false;
    }
    return true;
}

bool FormImport::HasColumns(const std::string& tableName, ColumnList& columns)
{
    const TableColumn* missing = columns.Find(*m_pADOTable);
    if (missing)
        ShowImportError(std::string("Column '") + missing->Name() + "' not found in table '"
                        + TableMessageName(tableName) + "'");
    return !missing;
}

void FormImport::ShowImportError(const std::string& text)
{
    CurrentMessageBox().ShowError(text);
}
