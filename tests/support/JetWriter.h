#pragma once
// Writes small Access (Jet 4) database files for tests: the header page,
// MSysObjects, one table definition per table, data pages, usage maps and the
// column properties DefaultValue and Required. No indexes, no relationships.

#include "platform/database/TableData.h"
#include "platform/database/Variant.h"

#include <cstdint>
#include <string>
#include <vector>

struct JetColumn {
    JetColumn(std::string name_, FieldType type_ = FieldType::Text, int size_ = 50, std::string defaultValue_ = {},
              bool required_ = false)
        : name(std::move(name_)), type(type_), size(size_), defaultValue(std::move(defaultValue_)),
          required(required_)
    {
    }

    std::string name;
    FieldType type = FieldType::Text;
    int size = 50;            // characters of a Text column
    std::string defaultValue; // Access expression text; empty for none
    bool required = false;
};

struct JetTable {
    std::string name;
    std::vector<JetColumn> columns;
    std::vector<std::vector<Variant>> rows; // one value per column
};

// Returns the first page of each table's definition, for tests that damage
// a file where a table lies (UsedMapStart). Raises std::runtime_error for
// what the writer cannot write (a row longer than a page, a value its column
// cannot hold, an unsupported column type).
std::vector<std::uint32_t> WriteJetDatabase(const std::string& fileName, const std::vector<JetTable>& tables);

// How a file's pages are stored, as its header page says: their size (0 when
// the header is not a Jet header) and whether they are stored in the clear,
// without a database key.
struct JetPageFormat {
    std::size_t pageSize = 0;
    bool clear = false;
};
JetPageFormat ReadJetPageFormat(const unsigned char* file, std::size_t size);

// For tests that damage a file's bytes: a number of `size` bytes at `at`,
// the lowest first.
std::uint32_t GetLittleEndian(const std::string& bytes, std::size_t at, int size);
void PutLittleEndian(std::string& bytes, std::size_t at, std::uint32_t value, int size);
// Where the used-pages map of a table starts in the bytes of a file that
// WriteJetDatabase wrote, by the first page of the table's definition.
std::size_t UsedMapStart(const std::string& bytes, std::uint32_t definitionPage);
