#pragma once
// The database connection of the wizard form. It opens the file named by the
// Data Source of its connection string read-only; cursors read the file's
// rows as they move. Changes made through a cursor are kept in memory until
// the connection is closed and never reach the file.

#include "platform/database/TableState.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class AdoTable;

class AdoConnection {
public:
    AdoConnection();
    ~AdoConnection();
    AdoConnection(const AdoConnection&) = delete;
    AdoConnection& operator=(const AdoConnection&) = delete;

    // Only Data Source takes effect; the other properties are accepted.
    const std::string& ConnectionString() const { return m_connectionString; }
    void SetConnectionString(const std::string& connectionString);
    // There is no login to prompt for; the switch is kept for the form.
    bool LoginPrompt() const { return m_loginPrompt; }
    void SetLoginPrompt(bool loginPrompt) { m_loginPrompt = loginPrompt; }

    // Raises EDatabaseError when the file cannot be opened as a database.
    void Open();
    // Closes the open tables and forgets every change; nothing when closed.
    void Close();
    bool Connected() const { return m_database != nullptr; }

    // The names of the tables and views, without the system tables.
    void GetTableNames(std::vector<std::string>& list) const;

    // For the table cursor: the table of that name (compared without regard
    // to case), and a reader of its file rows.
    TableState& Table(const std::string& tableName);
    std::unique_ptr<MdbTableReader> OpenReader(const TableState& table);
    // Reads one column of every file row (none for -1), noting where each
    // row lies; gives each row's place in the file's order and its value.
    void ReadFileColumn(TableState& table, int column,
                        const std::function<void(std::size_t row, const Variant& value)>& take = {});
    // The keys of one column's values in every file row, read the first time.
    const std::vector<std::uint32_t>& FileKeys(TableState& table, int column);
    bool HasFileKeys(const TableState& table, int column) const;
    // Whether the file's rows may hold a text value equal to `text` without
    // regard to case: false when none of the table's pages holds its bytes.
    bool FileMayHoldText(TableState& table, const std::string& text);
    void Attach(AdoTable* table) { m_tables.insert(table); }
    void Detach(AdoTable* table) { m_tables.erase(table); }

private:
    std::string m_connectionString;
    bool m_loginPrompt = true;
    std::unique_ptr<MdbDatabase> m_database;
    std::map<std::string, TableState> m_tablesByName; // by upper-case name
    std::set<AdoTable*> m_tables;
};
