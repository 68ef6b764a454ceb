#pragma once
// The table cursor of the wizard form: one table of the connection, opened
// directly by its name, walked row by row, searched, and changed by insert,
// post and delete. Reads see the rows in the file's order with the changes
// made since the connection was opened.

#include "platform/database/AdoField.h"
#include "platform/database/Variant.h"

#include <memory>
#include <string>
#include <vector>

class AdoConnection;
struct TableData;

class AdoTable {
public:
    AdoTable();
    ~AdoTable();
    AdoTable(const AdoTable&) = delete;
    AdoTable& operator=(const AdoTable&) = delete;

    AdoConnection* Connection() const { return m_connection; }
    void SetConnection(AdoConnection* connection);

    const std::string& TableName() const { return m_tableName; }
    // Raises EDatabaseError while the table is open.
    void SetTableName(const std::string& tableName);

    // Opens the table on its first row. Raises EDatabaseError when the
    // connection is closed or has no such table.
    void Open();
    // Closes the table; a row being inserted and not posted is dropped.
    void Close();
    bool Active() const { return m_data != nullptr; }

    void First();
    void Next();
    // True when the table is empty or Next went past the last row.
    bool Eof() const { return m_eof; }
    // Moves to the first row; false when there is none.
    bool FindFirst();

    // The field of that name (compared without regard to case), or null.
    AdoField* FindField(const std::string& fieldName);
    // As FindField, but raises EDatabaseError when the table has no such field.
    AdoField& FieldByName(const std::string& fieldName);

    // Makes the first row whose field equals the value the current row; texts
    // compare whole and without regard to case. False, and the cursor stays,
    // when no row matches.
    bool Locate(const std::string& keyField, const Variant& keyValue);

    // Starts a new row whose fields hold their columns' defaults (or NULL).
    void Insert();
    // Appends the new row at the end and makes it current. Raises
    // EDatabaseError, keeping the row open, for a required field that is NULL,
    // a text longer than its column or a value the column cannot hold.
    void Post();
    // Removes the current row (or drops the row being inserted).
    void Delete();

    // For the fields: the value of a column in the current row or the row
    // being inserted, and writing into the latter.
    Variant CurrentValue(int column) const;
    void SetCurrentValue(int column, const Variant& value);

private:
    void RequireActive(const char* operation) const;
    // Leaves insert mode before the cursor moves: posts the new row when a
    // field was set, drops it otherwise.
    void CheckBrowseMode();
    bool HasCurrentRow() const;
    std::string FieldDescription(int column) const;

    AdoConnection* m_connection = nullptr;
    std::string m_tableName;
    TableData* m_data = nullptr;
    std::vector<std::unique_ptr<AdoField>> m_fields;
    int m_current = -1;
    bool m_eof = true;
    bool m_inserting = false;
    bool m_modified = false;
    std::vector<Variant> m_buffer;
};
