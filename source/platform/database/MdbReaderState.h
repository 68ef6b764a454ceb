#pragma once
// What a table reader holds of the library: its own table definition, with
// the text buffers bound to it, and where its scan of the pages stands.
// Included by the database and the reader only.

#include "platform/database/MdbLibrary.h"
#include "platform/database/MdbTableReader.h"

#include <string>
#include <vector>

struct MdbTableReader::State {
    State(MdbHandle* mdb, MdbTableDef* table);
    // Reads the columns' definitions and binds the columns to be read that
    // the library must turn into text (every column when `wanted` is empty).
    void Bind(const std::vector<bool>& wanted);
    // Reads the table's next data page after the current one into the
    // library's page buffer; false after the last.
    bool NextPage();
    // Reads a row of the page in the buffer; false for a row that is deleted
    // or cannot be read. Raises for a damaged value.
    bool ReadRow(unsigned row);
    // Reads a page of the file into the page buffer; raises for a page the
    // file lacks or that cannot be read.
    void ReadPage(std::uint32_t number);
    // Puts a page back into the page buffer, which the readers of one file
    // share; nothing for page 0 (before the first row).
    void RestorePage(std::uint32_t number);
    unsigned PageRows() const;

    MdbHandle* mdb;
    TablePointer table;
    std::vector<ColumnDefinition> definitions;
    std::vector<MdbColumn*> columns;
    std::vector<FieldType> types;   // of the columns, kept apart for the row's checks
    std::vector<unsigned> readList; // the columns read, in order
    std::vector<char> read;
    std::vector<std::vector<char>> buffers;
    std::vector<int> lengths;
    std::string damaged; // the start of the message for damage
    std::uintmax_t pageCount = 0;
    std::uintmax_t fileSize = 0;
    // Where the scan stands: the data page it read last (0 before the first),
    // the rows that page holds, the number of the row to read next on it.
    std::uint32_t page = 0;
    unsigned pageRows = 0;
    unsigned nextRow = 0;
    RowLocation current; // of the current row; page 0 before the first
    // The usage map cannot be walked: every page of the file is looked at.
    bool everyPage = false;
    bool ended = false;
};
