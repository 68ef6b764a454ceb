#pragma once
// The table cursor of the wizard form: one table of the connection, opened
// directly by its name, walked row by row, searched, and changed by insert,
// post and delete. Reads see the rows in the file's order, without the rows
// deleted since the connection was opened, then the rows inserted since, in
// the order of their posting. The file's rows are read as the cursor moves.

#include "platform/database/AdoField.h"
#include "platform/TextCompare.h"
#include "platform/database/Variant.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class AdoConnection;
class MdbTableReader;
struct TableState;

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
    bool Active() const { return m_state != nullptr; }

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
    // being inserted, and writing into the latter. A file row's value is
    // made the first time it is read. It stays valid until the cursor moves
    // or the row changes.
    const Variant& CurrentValue(int column);
    void SetCurrentValue(int column, const Variant& value);

private:
    // Where the current row is: a file row by its place in the file's
    // order, or an inserted row by its place among them.
    enum class Place { None, File, Inserted };

    void RequireActive(const char* operation) const;
    // Leaves insert mode before the cursor moves: posts the new row when a
    // field was set, drops it otherwise.
    void CheckBrowseMode();
    bool HasCurrentRow() const;
    std::string FieldDescription(int column) const;

    // Moves to the first row not deleted from the next file row on, or from
    // the inserted row `from` on; false, the cursor unmoved, when none is.
    bool NextFileRow();
    bool InsertedRowFrom(std::size_t from);
    // Makes a file row or the last row not deleted before the current one
    // current.
    void MoveToFileRow(std::size_t row);
    bool PreviousRow();
    // Whether a file row is left that is not deleted.
    bool AnyFileRow();
    // Finds the last file row when PreviousRow left it to be found.
    void FindPendingRow()
    {
        if (m_lastFileRowPending)
            FindLastFileRow();
    }
    void FindLastFileRow();
    // Puts the reader back on the current file row.
    void ReaderToCurrentRow();
    // Puts the reader on a file row by its place, through where the rows lie.
    void ReadFileRow(std::size_t row);
    // Makes the file row the reader is on current, none of its values made.
    void ReaderRowCurrent(std::size_t row);
    void MoveNowhere();

    AdoConnection* m_connection = nullptr;
    std::string m_tableName;
    TableState* m_state = nullptr;
    std::unique_ptr<MdbTableReader> m_reader;
    std::vector<std::unique_ptr<AdoField>> m_fields;
    // The fields by name, folded as SameText compares.
    std::unordered_map<std::string, AdoField*, SameTextHash, SameTextEqual> m_fieldsByName;
    Place m_place = Place::None;
    std::size_t m_row = 0;
    bool m_lastFileRowPending = false; // the current row is the last file row, not yet found
    // Where the reader stands: the file row it gave last.
    std::size_t m_readerRow = 0;
    bool m_readerStarted = false;
    std::vector<Variant> m_values; // of the current row
    std::vector<char> m_made;      // which of them are made
    bool m_eof = true;
    bool m_inserting = false;
    bool m_modified = false;
    std::vector<Variant> m_buffer;
};
