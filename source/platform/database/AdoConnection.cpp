#include "platform/database/AdoConnection.h"

#include "platform/database/AdoTable.h"
#include "platform/database/ConnectionString.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/MdbDatabase.h"
#include "platform/database/TextCompare.h"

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
    m_loaded.clear();
    m_database.reset();
}

void AdoConnection::GetTableNames(std::vector<std::string>& list) const
{
    list.clear();
    if (m_database)
        list = m_database->TableNames();
}

TableData& AdoConnection::Table(const std::string& tableName)
{
    if (!m_database)
        throw EDatabaseError("Table '" + tableName + "' cannot be opened: the connection is closed");
    const std::string key = FoldedName(tableName);
    auto loaded = m_loaded.find(key);
    if (loaded != m_loaded.end())
        return loaded->second;
    for (const std::string& name : m_database->TableNames())
        if (SameText(name, tableName))
            return m_loaded.emplace(key, m_database->ReadTable(name)).first->second;
    throw EDatabaseError("Table '" + tableName + "' not found in '" + m_database->FileName() + "'");
}
