#pragma once
// The columns of a table as the layer describes them.

#include "platform/database/Variant.h"

#include <string>

enum class FieldType {
    Boolean,     // Yes/No
    Byte,
    Integer,     // 16 bits
    LongInteger, // 32 bits
    Currency,
    Single,
    Double,
    DateTime,
    Text,
    Memo,
    Binary,
    OleObject,
    Guid,
    Decimal,
};

// A column's DefaultValue property, evaluated (ParseDefaultValue in
// FieldConversions.h): a constant, or the date or the moment of the insert.
struct ColumnDefault {
    enum class Kind { None, Constant, Date, Now };
    Kind kind = Kind::None;
    Variant value;
};

struct ColumnDefinition {
    std::string name;
    FieldType type = FieldType::Text;
    int size = 0; // the most characters a Text column holds; 0 for no limit
    bool required = false;
    bool autoNumber = false;
    ColumnDefault defaultValue;
};

// The text name of a column type, for messages.
const char* FieldTypeName(FieldType type);
