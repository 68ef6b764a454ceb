#pragma once
// What a connection keeps of a table that a cursor has opened: its columns,
// and the changes made in this connection, which never reach the file: the
// rows inserted and the file rows deleted. The file's own rows are read as
// cursors move; a search reads the searched column of every file row once
// and keeps it, with where each row lies.

#include "platform/database/MdbDatabase.h"
#include "platform/database/TableData.h"
#include "platform/database/Variant.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct TableState {
    struct InsertedRow {
        std::vector<Variant> values;
        bool deleted = false;
    };

    bool FileRowDeleted(std::size_t row) const { return row < deletedFileRows.size() && deletedFileRows[row]; }
    void DeleteFileRow(std::size_t row)
    {
        if (row >= deletedFileRows.size())
            deletedFileRows.resize(row + 1, false);
        deletedFileRows[row] = true;
    }

    std::string name; // as the file spells it
    std::vector<ColumnDefinition> columns;
    std::vector<bool> deletedFileRows; // by place in the file's order
    std::vector<InsertedRow> inserted; // in the order of their posting

    // Filled by the first search: where each file row lies, and the keys
    // (MatchKey) of the values of the columns searched, by column.
    bool located = false;
    std::vector<RowLocation> locations;
    std::map<int, std::vector<std::uint32_t>> fileKeys;
    // Whether the file's pages may hold a text, by the text folded as
    // SameText compares.
    std::map<std::string, bool> textsOnPages;
};
