#pragma once
// One field of the table cursor's current row (or of the row being inserted),
// read and written with the conversions of FieldConversions.h.

#include "platform/database/TableData.h"
#include "platform/database/Variant.h"

#include <string>

class AdoTable;

class AdoField {
public:
    AdoField(AdoTable& table, int column, const ColumnDefinition& definition)
        : m_table(table), m_column(column), m_definition(definition)
    {
    }
    AdoField(const AdoField&) = delete;
    AdoField& operator=(const AdoField&) = delete;

    const std::string& FieldName() const { return m_definition.name; }
    // Its place among the table's columns.
    int Column() const { return m_column; }
    FieldType DataType() const { return m_definition.type; }
    // The most characters of a Text field; 0 for the other types.
    int Size() const { return m_definition.size; }
    bool Required() const { return m_definition.required; }

    bool IsNull() const;
    Variant Value() const;
    std::string AsString() const;
    // Raises EConvertError for a text that is no integer.
    int AsInteger() const;
    double AsFloat() const;
    bool AsBoolean() const;

    // Only while a row is being inserted; raises EDatabaseError otherwise.
    void SetValue(const Variant& value);
    void SetAsString(const std::string& value) { SetValue(Variant(value)); }
    void SetAsInteger(int value) { SetValue(Variant(value)); }

private:
    // The value without a copy, for reading.
    const Variant& Current() const;

    AdoTable& m_table;
    int m_column;
    const ColumnDefinition& m_definition;
};
