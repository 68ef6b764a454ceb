#pragma once
// How the table importers name and read the columns of their tables. An
// importer names each column once, as a TableColumn of a ColumnList; the
// table's check finds the fields of the whole list when the table opens, and
// every row is read through those fields, not by name. A value the
// data-access layer cannot convert raises that layer's error; an address text
// of one or two characters raises ERangeError.

#include "configuration/LaneTables.h"
#include "platform/database/AdoTable.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

class ColumnList;

class TableColumn {
public:
    enum class Need {
        Required, // the table's import ends when it is missing
        Optional, // read only where the table has it
        Skipped,  // not read from this table; never looked up
    };

    // Joins the list as its last column. A required column given `requiredWith`
    // is required only when the table has that one (made before it).
    TableColumn(ColumnList& list, const char* name, Need need = Need::Required,
                const TableColumn* requiredWith = nullptr);
    TableColumn(const TableColumn&) = delete;
    TableColumn& operator=(const TableColumn&) = delete;

    const char* Name() const { return m_name; }
    // Whether the list's Find found the column. Once the check has passed a
    // required column always has its field; ask before reading any other.
    bool Found() const { return m_field != nullptr; }
    AdoField& Field() const { return *m_field; }

private:
    friend class ColumnList;
    const char* m_name;
    Need m_need;
    const TableColumn* m_requiredWith;
    AdoField* m_field = nullptr;
};

// The columns an importer reads from one table, in the order its check
// names a missing one. An importer's columns derive from it and make their
// columns as members, so that the members' order is the check's. The fields
// found stay valid while the table is open.
class ColumnList {
public:
    ColumnList() = default;
    ColumnList(const ColumnList&) = delete;
    ColumnList& operator=(const ColumnList&) = delete;

    // Finds the field of every column in the open table; the first required
    // column that the table lacks, or null when it has them all.
    const TableColumn* Find(AdoTable& table);

private:
    friend class TableColumn;
    std::vector<TableColumn*> m_columns;
};

std::string ReadText(const TableColumn& column);
// Three octal digits, the address byte of a control office, transponder,
// outstation, site or device.
std::uint8_t ReadOctal(const TableColumn& column);
std::int32_t ReadInteger(const TableColumn& column);
// An LCC number is stored as an integer; only its low byte addresses the LCC.
std::uint8_t ReadLccNumber(const TableColumn& column);
// Floating-point columns are kept in single precision.
float ReadFloat(const TableColumn& column);
// A yes/no column as a 0/1 flag.
std::uint8_t ReadFlag(const TableColumn& column);

// For a table read without the importers' check (the marker rows): finds
// the list's fields, and for the first required column the table lacks
// raises the data-access layer's error, as reading it by name would.
void RequireColumns(AdoTable& table, ColumnList& list);

// An integer column of the current row by its name, for a row read once:
// raises the data-access layer's error when the table lacks it.
std::int32_t ReadInteger(AdoTable& table, const std::string& column);

// Columns made together from a list of names, which must outlive them.
class ColumnRun {
public:
    ColumnRun(ColumnList& list, const std::vector<std::string>& names);
    const TableColumn& operator[](std::size_t index) const { return m_columns[index]; }

private:
    std::deque<TableColumn> m_columns; // a deque keeps each column in place
};

// The 196 columns of the four lane tables of tblSiteDefaults, element by
// element, each element's four kinds in the order of LaneTableKind. The
// column of element [n][l] (n, l from 0 to 6) is the lane count as a word,
// the kind and the lane number: "ThreeLaneFallFlow1" for [2][0] of the
// fall-flow table.
class LaneColumns {
public:
    explicit LaneColumns(ColumnList& list);
    void Read(LaneTables& tables) const;

private:
    ColumnRun m_columns;
};
