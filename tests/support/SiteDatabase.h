#pragma once
// A site database for tests: the twenty tables the importers require and the
// optional tblCOMControlOffices, with the columns the importers read. The
// columns of the three defaults tables carry column defaults (each its place
// among the table's value columns, 1, 2, 3 ...; SetDefault changes one).
// Tables start empty; tests add rows, leave tables or columns out, rename
// tables, then write the file.

#include "support/JetWriter.h"

#include <string>
#include <utility>
#include <vector>

class SiteDatabase {
public:
    SiteDatabase();

    // The twenty required tables, in the order the table check uses.
    static const std::vector<std::string>& RequiredTables();

    // The table of that exact name; std::out_of_range when there is none.
    JetTable& Table(const std::string& name);
    bool HasTable(const std::string& name) const;

    void RemoveTable(const std::string& name);
    void RenameTable(const std::string& name, const std::string& newName);
    void RemoveColumn(const std::string& table, const std::string& column);
    void SetDefault(const std::string& table, const std::string& column, const std::string& expression);
    // A row with the given columns set; the others are NULL (Yes/No: false).
    void AddRow(const std::string& table, const std::vector<std::pair<std::string, Variant>>& values);
    // Replaces the rows of tblCOMControlOffices by one per number.
    void SetControlOffices(const std::vector<int>& numbers);

    void Write(const std::string& fileName) const;

private:
    std::vector<JetTable> m_tables;
};
