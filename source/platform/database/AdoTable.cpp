#include "platform/database/AdoTable.h"

#include "platform/SysUtils.h"
#include "platform/database/AdoConnection.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/FieldConversions.h"
#include "platform/database/MdbDatabase.h"
#include "platform/database/TableState.h"

#include <algorithm>

AdoTable::AdoTable() = default;

AdoTable::~AdoTable()
{
    SetConnection(nullptr);
}

void AdoTable::SetConnection(AdoConnection* connection)
{
    Close();
    if (m_connection)
        m_connection->Detach(this);
    m_connection = connection;
    if (m_connection)
        m_connection->Attach(this);
}

void AdoTable::SetTableName(const std::string& tableName)
{
    if (Active())
        throw EDatabaseError("Table '" + m_tableName + "': the table name cannot be changed while it is open");
    m_tableName = tableName;
}

void AdoTable::Open()
{
    if (Active())
        return;
    if (!m_connection)
        throw EDatabaseError("Table '" + m_tableName + "' cannot be opened: it has no connection");
    TableState& state = m_connection->Table(m_tableName);
    m_reader = m_connection->OpenReader(state);
    m_state = &state;
    for (std::size_t i = 0; i < state.columns.size(); ++i) {
        m_fields.push_back(std::make_unique<AdoField>(*this, static_cast<int>(i), state.columns[i]));
        m_fieldsByName.emplace(state.columns[i].name, m_fields.back().get()); // the first of a name wins
    }
    try {
        First();
    } catch (...) {
        Close();
        throw;
    }
}

void AdoTable::Close()
{
    m_fieldsByName.clear();
    m_fields.clear();
    m_reader.reset();
    m_state = nullptr;
    m_readerStarted = false;
    MoveNowhere();
    m_inserting = false;
    m_modified = false;
    m_buffer.clear();
}

void AdoTable::RequireActive(const char* operation) const
{
    if (!Active())
        throw EDatabaseError("Table '" + m_tableName + "': " + operation + " needs the table open");
}

void AdoTable::CheckBrowseMode()
{
    if (!m_inserting)
        return;
    if (m_modified)
        Post();
    else
        m_inserting = false;
}

void AdoTable::MoveNowhere()
{
    m_lastFileRowPending = false;
    m_place = Place::None;
    m_values.clear();
    m_made.clear();
    m_eof = true;
}

void AdoTable::ReaderRowCurrent(std::size_t row)
{
    m_lastFileRowPending = false;
    m_place = Place::File;
    m_row = row;
    m_values.resize(m_state->columns.size());
    m_made.assign(m_state->columns.size(), 0);
    m_eof = false;
}

bool AdoTable::NextFileRow()
{
    std::size_t row = m_readerStarted ? m_readerRow + 1 : 0;
    for (; m_reader->Next(); ++row) {
        m_readerRow = row;
        m_readerStarted = true;
        if (!m_state->FileRowDeleted(row)) {
            ReaderRowCurrent(row);
            return true;
        }
    }
    return false;
}

bool AdoTable::InsertedRowFrom(std::size_t from)
{
    for (std::size_t row = from; row < m_state->inserted.size(); ++row)
        if (!m_state->inserted[row].deleted) {
            m_lastFileRowPending = false;
            m_place = Place::Inserted;
            m_row = row;
            m_values = m_state->inserted[row].values;
            m_made.assign(m_values.size(), 1);
            m_eof = false;
            return true;
        }
    return false;
}

void AdoTable::ReadFileRow(std::size_t row)
{
    if (!m_state->located)
        m_connection->ReadFileColumn(*m_state, -1);
    m_reader->MoveTo(m_state->locations[row]);
    m_readerRow = row;
    m_readerStarted = true;
}

void AdoTable::MoveToFileRow(std::size_t row)
{
    ReadFileRow(row);
    ReaderRowCurrent(row);
}

// A search may have left the reader on another row than the current one.
void AdoTable::ReaderToCurrentRow()
{
    if (m_readerStarted && m_readerRow == m_row)
        return;
    ReadFileRow(m_row);
}

bool AdoTable::PreviousRow()
{
    if (m_place == Place::Inserted) {
        for (std::size_t row = m_row; row-- > 0;)
            if (!m_state->inserted[row].deleted) {
                InsertedRowFrom(row);
                return true;
            }
        // The last file row is found only when it is used: finding it reads
        // where every file row lies, and the cursor often moves on first.
        if (!AnyFileRow())
            return false;
        m_place = Place::File;
        m_lastFileRowPending = true;
        m_values.clear();
        m_made.clear();
        m_eof = false;
        return true;
    }
    for (std::size_t row = m_row; row-- > 0;)
        if (!m_state->FileRowDeleted(row)) {
            MoveToFileRow(row);
            return true;
        }
    return false;
}

bool AdoTable::AnyFileRow()
{
    if (m_state->located) {
        for (std::size_t row = 0; row < m_state->locations.size(); ++row)
            if (!m_state->FileRowDeleted(row))
                return true;
        return false;
    }
    m_reader->Rewind();
    m_readerStarted = false;
    for (std::size_t row = 0; m_reader->Next(); ++row) {
        m_readerRow = row;
        m_readerStarted = true;
        if (!m_state->FileRowDeleted(row))
            return true;
    }
    return false;
}

void AdoTable::FindLastFileRow()
{
    m_lastFileRowPending = false;
    if (!m_state->located)
        m_connection->ReadFileColumn(*m_state, -1);
    for (std::size_t row = m_state->locations.size(); row-- > 0;)
        if (!m_state->FileRowDeleted(row)) {
            MoveToFileRow(row);
            return;
        }
    MoveNowhere(); // another cursor deleted it meanwhile
}

void AdoTable::First()
{
    RequireActive("First");
    CheckBrowseMode();
    m_reader->Rewind();
    m_readerStarted = false;
    if (!NextFileRow() && !InsertedRowFrom(0))
        MoveNowhere();
}

void AdoTable::Next()
{
    RequireActive("Next");
    CheckBrowseMode();
    if (m_place == Place::None) {
        m_eof = true;
        return;
    }
    if (m_place == Place::File) {
        FindPendingRow();
        ReaderToCurrentRow();
    }
    // At the end the cursor stays on its row.
    const bool moved = m_place == Place::File ? NextFileRow() || InsertedRowFrom(0) : InsertedRowFrom(m_row + 1);
    if (!moved)
        m_eof = true;
}

bool AdoTable::FindFirst()
{
    First();
    return !m_eof;
}

AdoField* AdoTable::FindField(const std::string& fieldName)
{
    const auto field = m_fieldsByName.find(fieldName);
    return field == m_fieldsByName.end() ? nullptr : field->second;
}

AdoField& AdoTable::FieldByName(const std::string& fieldName)
{
    if (AdoField* field = FindField(fieldName))
        return *field;
    throw EDatabaseError("Table '" + m_tableName + "': field '" + fieldName + "' not found");
}

bool AdoTable::Locate(const std::string& keyField, const Variant& keyValue)
{
    RequireActive("Locate");
    const AdoField& field = FieldByName(keyField);
    CheckBrowseMode();
    const int column = field.Column();
    const std::vector<std::uint32_t> keys = MatchKeys(keyValue, field.DataType());
    // A text that no page of the file holds is looked for among the
    // inserted rows only, without reading the column.
    static const std::vector<std::uint32_t> none;
    const bool inFile = field.DataType() != FieldType::Text || !keyValue.IsText()
                        || m_connection->HasFileKeys(*m_state, column)
                        || m_connection->FileMayHoldText(*m_state, keyValue.Text());
    const std::vector<std::uint32_t>& fileKeys = inFile ? m_connection->FileKeys(*m_state, column) : none;
    for (std::size_t row = 0; row < fileKeys.size(); ++row) {
        if (m_state->FileRowDeleted(row) || std::find(keys.begin(), keys.end(), fileKeys[row]) == keys.end())
            continue;
        // A row whose key matches, to be compared whole.
        ReadFileRow(row);
        Variant value = m_reader->Value(static_cast<std::size_t>(column));
        if (MatchesValue(value, keyValue, field.DataType())) {
            ReaderRowCurrent(row);
            m_values[static_cast<std::size_t>(column)] = std::move(value);
            m_made[static_cast<std::size_t>(column)] = 1;
            return true;
        }
    }
    for (std::size_t row = 0; row < m_state->inserted.size(); ++row) {
        const TableState::InsertedRow& inserted = m_state->inserted[row];
        if (!inserted.deleted && MatchesValue(inserted.values[column], keyValue, field.DataType()))
            return InsertedRowFrom(row);
    }
    return false;
}

void AdoTable::Insert()
{
    RequireActive("Insert");
    CheckBrowseMode();
    m_buffer.assign(m_state->columns.size(), Variant());
    for (std::size_t i = 0; i < m_state->columns.size(); ++i) {
        const ColumnDefinition& column = m_state->columns[i];
        if (column.autoNumber) {
            std::int64_t next = 1;
            auto countFrom = [&next](const Variant& value) {
                if (value.IsInteger() && value.Integer() >= next)
                    next = value.Integer() + 1;
            };
            m_connection->ReadFileColumn(*m_state, static_cast<int>(i), [&](std::size_t row, const Variant& value) {
                if (!m_state->FileRowDeleted(row))
                    countFrom(value);
            });
            for (const TableState::InsertedRow& row : m_state->inserted)
                if (!row.deleted)
                    countFrom(row.values[i]);
            m_buffer[i] = next;
            continue;
        }
        Variant value;
        switch (column.defaultValue.kind) {
        case ColumnDefault::Kind::None: break;
        case ColumnDefault::Kind::Constant: value = column.defaultValue.value; break;
        case ColumnDefault::Kind::Date: value = DateTimeValue{CurrentDate()}; break;
        case ColumnDefault::Kind::Now: value = DateTimeValue{CurrentDateTime()}; break;
        }
        // A default the column cannot hold is no default.
        auto converted = ConvertForColumn(value, column.type);
        m_buffer[i] = converted ? *converted : ConvertForColumn(Variant(), column.type).value();
    }
    m_inserting = true;
    m_modified = false;
}

// Another cursor on the same table may have deleted the row under this one.
bool AdoTable::HasCurrentRow() const
{
    switch (m_place) {
    case Place::File: return !m_state->FileRowDeleted(m_row);
    case Place::Inserted: return !m_state->inserted[m_row].deleted;
    case Place::None: break;
    }
    return false;
}

std::string AdoTable::FieldDescription(int column) const
{
    return "'" + m_tableName + "." + m_state->columns[column].name + "'";
}

void AdoTable::Post()
{
    RequireActive("Post");
    if (!m_inserting)
        return;
    std::vector<Variant> row(m_state->columns.size());
    for (std::size_t i = 0; i < row.size(); ++i) {
        const ColumnDefinition& column = m_state->columns[i];
        const int index = static_cast<int>(i);
        auto converted = ConvertForColumn(m_buffer[i], column.type);
        if (!converted)
            throw EDatabaseError("The value '" + VariantToText(m_buffer[i]) + "' cannot be stored in the field "
                                 + FieldDescription(index) + " (" + FieldTypeName(column.type) + ")");
        if (converted->IsNull() && column.required)
            throw EDatabaseError("The field " + FieldDescription(index)
                                 + " cannot contain a Null value because it is required");
        if (column.size > 0 && converted->IsText() && converted->Text().size() > static_cast<std::size_t>(column.size))
            throw EDatabaseError("The text '" + converted->Text() + "' is too long for the field "
                                 + FieldDescription(index) + " (at most " + IntToStr(column.size) + " characters)");
        row[i] = std::move(*converted);
    }
    m_state->inserted.push_back({std::move(row)});
    InsertedRowFrom(m_state->inserted.size() - 1);
    m_inserting = false;
    m_modified = false;
    m_buffer.clear();
}

void AdoTable::Delete()
{
    RequireActive("Delete");
    if (m_inserting) {
        m_inserting = false;
        m_modified = false;
        return;
    }
    FindPendingRow();
    if (!HasCurrentRow())
        throw EDatabaseError("Table '" + m_tableName + "' is empty: there is no row to delete");
    // The row after the deleted one becomes current; after the last row,
    // the row that is last now.
    if (m_place == Place::File) {
        ReaderToCurrentRow();
        m_state->DeleteFileRow(m_row);
        if (NextFileRow() || InsertedRowFrom(0) || PreviousRow())
            return;
    } else {
        m_state->inserted[m_row].deleted = true;
        if (InsertedRowFrom(m_row + 1) || PreviousRow())
            return;
    }
    MoveNowhere();
}

const Variant& AdoTable::CurrentValue(int column)
{
    static const Variant null;
    const auto index = static_cast<std::size_t>(column);
    if (m_inserting)
        return m_buffer[index];
    FindPendingRow();
    // A file row not deleted, the usual case, without the general test.
    if (m_place == Place::File ? m_state->FileRowDeleted(m_row) : !HasCurrentRow())
        return null;
    if (!m_made[index]) {
        ReaderToCurrentRow();
        m_values[index] = m_reader->Value(index);
        m_made[index] = 1;
    }
    return m_values[index];
}

void AdoTable::SetCurrentValue(int column, const Variant& value)
{
    if (!m_inserting)
        throw EDatabaseError("Field " + FieldDescription(column) + " can only be set in a row being inserted");
    m_buffer[column] = value;
    m_modified = true;
}
