#include "platform/database/TableData.h"

const char* FieldTypeName(FieldType type)
{
    switch (type) {
    case FieldType::Boolean: return "Yes/No";
    case FieldType::Byte: return "Byte";
    case FieldType::Integer: return "Integer";
    case FieldType::LongInteger: return "Long Integer";
    case FieldType::Currency: return "Currency";
    case FieldType::Single: return "Single";
    case FieldType::Double: return "Double";
    case FieldType::DateTime: return "Date/Time";
    case FieldType::Text: return "Text";
    case FieldType::Memo: return "Memo";
    case FieldType::Binary: return "Binary";
    case FieldType::OleObject: return "OLE Object";
    case FieldType::Guid: return "Replication ID";
    case FieldType::Decimal: return "Decimal";
    }
    return "";
}
