#pragma once
// An Access database file opened read-only through the mdbtools library. The
// only place that sees that library: everything it hands out is converted
// here into the layer's own table form and 8-bit texts.

#include "platform/database/TableData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Where a row lies in the file: its data page and its number there.
struct RowLocation {
    std::uint32_t page = 0;
    unsigned row = 0;
};

// The rows of one table, read from the file one at a time in the file's
// order. Readers of one file may be used in turns.
class MdbTableReader {
public:
    ~MdbTableReader();
    MdbTableReader(const MdbTableReader&) = delete;
    MdbTableReader& operator=(const MdbTableReader&) = delete;

    const std::vector<ColumnDefinition>& Columns() const;
    // Back to before the first row.
    void Rewind();
    // The next row into `values` (one per column; NULL for the columns not
    // read); false after the last row. Raises EDatabaseError for a damaged
    // row, or at the end for a table whose rows could not all be read.
    bool Next(std::vector<Variant>& values);
    // Where the row that Next or ReadAt gave last lies.
    RowLocation Location() const;
    // The row at a location given before, into `values`; Next goes on with
    // the row after it.
    void ReadAt(const RowLocation& location, std::vector<Variant>& values);

private:
    friend class MdbDatabase;
    struct State;
    explicit MdbTableReader(std::unique_ptr<State> state);
    std::unique_ptr<State> m_state;
};

class MdbDatabase {
public:
    // Raises EDatabaseError when the file is missing, cannot be opened, is
    // empty, truncated or not an Access database.
    explicit MdbDatabase(const std::string& fileName);
    ~MdbDatabase();
    MdbDatabase(const MdbDatabase&) = delete;
    MdbDatabase& operator=(const MdbDatabase&) = delete;

    const std::string& FileName() const { return m_fileName; }
    // The user tables and the queries (views), in the catalog's order.
    const std::vector<std::string>& TableNames() const { return m_tableNames; }
    // A reader of a user table (its name exactly as TableNames gives it),
    // before its first row; it must not outlive the database. Only the
    // columns marked in `wanted` are read, every column when it is empty.
    std::unique_ptr<MdbTableReader> OpenTable(const std::string& tableName, const std::vector<bool>& wanted = {});
    // Reads a whole user table.
    TableData ReadTable(const std::string& tableName);

private:
    struct Handle;
    std::string m_fileName;
    std::uintmax_t m_fileSize = 0;
    std::unique_ptr<Handle> m_handle;
    std::vector<std::string> m_tableNames;
};
