#pragma once
// An Access database file opened read-only through the mdbtools library, and
// its catalog. The layer's sources are the only place that sees that
// library: everything it hands out is converted into the layer's own table
// form and 8-bit texts. Opening and the catalog are here, the guards against
// damaged files in MdbGuards, value decoding in MdbValues and the table
// reader in MdbTableReader; MdbLibrary.h says what they rely on inside the
// library.

#include "platform/database/MdbTableReader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

private:
    struct Handle;
    std::string m_fileName;
    std::uintmax_t m_fileSize = 0;
    std::unique_ptr<Handle> m_handle;
    std::vector<std::string> m_tableNames;
};
