#include "platform/database/AdoConnection.h"

#include "platform/database/AdoTable.h"
#include "platform/database/ConnectionString.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/FieldConversions.h"
#include "platform/database/MdbDatabase.h"
#include "platform/TextCompare.h"

namespace {

std::string FoldedName(const std::string& name)
{
    std::string folded = name;
    for (char& c : folded)
        c = FoldCase(c);
    return folded;
}

} // namespace

AdoConnection::AdoConnection() = default;

AdoConnection::~AdoConnection()
{
    Close();
    for (AdoTable* table : std::set<AdoTable*>(m_tables))
        table->SetConnection(nullptr);
}

void AdoConnection::SetConnectionString(const std::string& connectionString)
{
    if (Connected())
        throw EDatabaseError("The connection string cannot be changed while the connection is open");
    m_connectionString = connectionString;
}

void AdoConnection::Open()
{
    if (Connected())
        return;
    const auto fileName = ConnectionStringProperty(m_connectionString, "Data Source");
    if (!fileName || fileName->empty())
        throw EDatabaseError("The connection string names no Data Source");
    m_database = std::make_unique<MdbDatabase>(*fileName);
}

void AdoConnection::Close()
{
    for (AdoTable* table : m_tables)
        table->Close();
    m_tablesByName.clear();
    m_database.reset();
}

void AdoConnection::GetTableNames(std::vector<std::string>& list) const
{
    list.clear();
    if (m_database)
        list = m_database->TableNames();
}

TableState& AdoConnection::Table(const std::string& tableName)
{
    if (!m_database)
        throw EDatabaseError("Table '" + tableName + "' cannot be opened: the connection is closed");
    const std::string key = FoldedName(tableName);
    auto known = m_tablesByName.find(key);
    if (known != m_tablesByName.end())
        return known->second;
    for (const std::string& name : m_database->TableNames())
        if (SameText(name, tableName)) {
            TableState table;
            table.name = name;
            table.columns = m_database->OpenTable(name)->Columns();
            return m_tablesByName.emplace(key, std::move(table)).first->second;
        }
    throw EDatabaseError("Table '" + tableName + "' not found in '" + m_database->FileName() + "'");
}

std::unique_ptr<MdbTableReader> AdoConnection::OpenReader(const TableState& table)
{
    if (!m_database)
        throw EDatabaseError("Table '" + table.name + "' cannot be read: the connection is closed");
    return m_database->OpenTable(table.name);
}

void AdoConnection::ReadFileColumn(TableState& table, int column,
                                   const std::function<void(std::size_t, const Variant&)>& take)
{
    if (!m_database)
        throw EDatabaseError("Table '" + table.name + "' cannot be read: the connection is closed");
    std::vector<bool> wanted(table.columns.size(), false);
    if (column >= 0)
        wanted[static_cast<std::size_t>(column)] = true;
    const auto reader = m_database->OpenTable(table.name, wanted);
    std::vector<RowLocation> locations;
    std::size_t row = 0;
    for (; reader->Next(); ++row) {
        locations.push_back(reader->Location());
        if (take)
            take(row, column >= 0 ? reader->Value(static_cast<std::size_t>(column)) : Variant());
    }
    table.locations = std::move(locations);
    table.located = true;
}

const std::vector<std::uint32_t>& AdoConnection::FileKeys(TableState& table, int column)
{
    const auto known = table.fileKeys.find(column);
    if (table.located && known != table.fileKeys.end())
        return known->second;
    std::vector<std::uint32_t> keys;
    ReadFileColumn(table, column, [&keys](std::size_t, const Variant& value) { keys.push_back(MatchKey(value)); });
    return table.fileKeys[column] = std::move(keys);
}

bool AdoConnection::HasFileKeys(const TableState& table, int column) const
{
    return table.located && table.fileKeys.count(column) != 0;
}

bool AdoConnection::FileMayHoldText(TableState& table, const std::string& text)
{
    if (!m_database)
        throw EDatabaseError("Table '" + table.name + "' cannot be read: the connection is closed");
    const std::string key = FoldedName(text);
    if (const auto known = table.textsOnPages.find(key); known != table.textsOnPages.end())
        return known->second;
    const bool found =
        m_database->OpenTable(table.name, std::vector<bool>(table.columns.size(), false))->PagesMayHoldText(text);
    return table.textsOnPages[key] = found;
}
