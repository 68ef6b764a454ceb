#include "platform/database/AdoTable.h"

#include "platform/SysUtils.h"
#include "platform/database/AdoConnection.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/FieldConversions.h"
#include "platform/database/TableData.h"
#include "platform/database/TextCompare.h"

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
    TableData& data = m_connection->Table(m_tableName);
    m_data = &data;
    for (std::size_t i = 0; i < data.columns.size(); ++i)
        m_fields.push_back(std::make_unique<AdoField>(*this, static_cast<int>(i), data.columns[i]));
    First();
}

void AdoTable::Close()
{
    m_fields.clear();
    m_data = nullptr;
    m_current = -1;
    m_eof = true;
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

void AdoTable::First()
{
    RequireActive("First");
    CheckBrowseMode();
    m_current = m_data->rows.empty() ? -1 : 0;
    m_eof = m_data->rows.empty();
}

void AdoTable::Next()
{
    RequireActive("Next");
    CheckBrowseMode();
    if (m_current + 1 < static_cast<int>(m_data->rows.size()))
        ++m_current;
    else
        m_eof = true;
}

bool AdoTable::FindFirst()
{
    First();
    return !m_eof;
}

AdoField* AdoTable::FindField(const std::string& fieldName)
{
    for (const auto& field : m_fields)
        if (SameText(field->FieldName(), fieldName))
            return field.get();
    return nullptr;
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
    const int column = m_data->ColumnIndex(field.FieldName());
    for (std::size_t row = 0; row < m_data->rows.size(); ++row)
        if (MatchesValue(m_data->rows[row][column], keyValue, field.DataType())) {
            m_current = static_cast<int>(row);
            m_eof = false;
            return true;
        }
    return false;
}

void AdoTable::Insert()
{
    RequireActive("Insert");
    CheckBrowseMode();
    m_buffer.assign(m_data->columns.size(), Variant());
    for (std::size_t i = 0; i < m_data->columns.size(); ++i) {
        const ColumnDefinition& column = m_data->columns[i];
        if (column.autoNumber) {
            std::int64_t next = 1;
            for (const auto& row : m_data->rows)
                if (row[i].IsInteger() && row[i].Integer() >= next)
                    next = row[i].Integer() + 1;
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

// Another cursor on the same table may have deleted rows under this one.
bool AdoTable::HasCurrentRow() const
{
    return m_data && m_current >= 0 && m_current < static_cast<int>(m_data->rows.size());
}

std::string AdoTable::FieldDescription(int column) const
{
    return "'" + m_tableName + "." + m_data->columns[column].name + "'";
}

void AdoTable::Post()
{
    RequireActive("Post");
    if (!m_inserting)
        return;
    std::vector<Variant> row(m_data->columns.size());
    for (std::size_t i = 0; i < row.size(); ++i) {
        const ColumnDefinition& column = m_data->columns[i];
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
    m_data->rows.push_back(std::move(row));
    m_current = static_cast<int>(m_data->rows.size()) - 1;
    m_eof = false;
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
    if (!HasCurrentRow())
        throw EDatabaseError("Table '" + m_tableName + "' is empty: there is no row to delete");
    m_data->rows.erase(m_data->rows.begin() + m_current);
    if (m_current >= static_cast<int>(m_data->rows.size()))
        m_current = static_cast<int>(m_data->rows.size()) - 1;
    m_eof = m_data->rows.empty();
}

Variant AdoTable::CurrentValue(int column) const
{
    if (m_inserting)
        return m_buffer[column];
    if (!HasCurrentRow())
        return Variant();
    return m_data->rows[m_current][column];
}

void AdoTable::SetCurrentValue(int column, const Variant& value)
{
    if (!m_inserting)
        throw EDatabaseError("Field " + FieldDescription(column) + " can only be set in a row being inserted");
    m_buffer[column] = value;
    m_modified = true;
}
