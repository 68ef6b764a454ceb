#pragma once
// Reads a table as the connection holds it at this moment, through a cursor
// of its own, so that the form's cursor is left where it is.

#include "platform/database/AdoConnection.h"
#include "platform/database/AdoTable.h"

#include <string>
#include <vector>

using TextRow = std::vector<std::string>;

// Every row of the table, each as the texts of the listed columns.
inline std::vector<TextRow> TableRows(AdoConnection& connection, const std::string& table,
                                      const std::vector<std::string>& columns)
{
    AdoTable probe;
    probe.SetConnection(&connection);
    probe.SetTableName(table);
    probe.Open();
    std::vector<TextRow> rows;
    for (probe.First(); !probe.Eof(); probe.Next()) {
        TextRow row;
        for (const std::string& column : columns)
            row.push_back(probe.FieldByName(column).AsString());
        rows.push_back(row);
    }
    return rows;
}
