#pragma once
// An Access database file opened read-only through the mdbtools library. The
// only place that sees that library: everything it hands out is converted
// here into the layer's own table form and 8-bit texts.

#include "platform/database/TableData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class MdbDatabase {
public:
    // Raises EDatabaseError when the file is missing, empty, truncated or not
    // an Access database.
    explicit MdbDatabase(const std::string& fileName);
    ~MdbDatabase();
    MdbDatabase(const MdbDatabase&) = delete;
    MdbDatabase& operator=(const MdbDatabase&) = delete;

    const std::string& FileName() const { return m_fileName; }
    // The user tables and the queries (views), in the catalog's order.
    const std::vector<std::string>& TableNames() const { return m_tableNames; }
    // Reads a whole user table (its name exactly as TableNames gives it).
    TableData ReadTable(const std::string& tableName);

private:
    struct Handle;
    std::string m_fileName;
    std::uintmax_t m_fileSize = 0;
    std::unique_ptr<Handle> m_handle;
    std::vector<std::string> m_tableNames;
};
