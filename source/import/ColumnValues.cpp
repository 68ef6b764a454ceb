#include "import/ColumnValues.h"

#include "configuration/Conversions.h"

std::string ReadText(AdoTable& table, const std::string& column) { return table.FieldByName(column).AsString(); }

std::uint8_t ReadOctal(AdoTable& table, const std::string& column) { return OctalTextToByte(ReadText(table, column)); }

std::int32_t ReadInteger(AdoTable& table, const std::string& column) { return table.FieldByName(column).AsInteger(); }

std::uint8_t ReadLccNumber(AdoTable& table, const std::string& column)
{
    return static_cast<std::uint8_t>(ReadInteger(table, column) & 0xFF);
}

float ReadFloat(AdoTable& table, const std::string& column)
{
    return static_cast<float>(table.FieldByName(column).AsFloat());
}

std::uint8_t ReadFlag(AdoTable& table, const std::string& column)
{
    return table.FieldByName(column).AsBoolean() ? 1 : 0;
}

std::string LaneColumnName(const char* kind, int n, int l)
{
    static const char* const kLaneCounts[] = {"One", "Two", "Three", "Four", "Five", "Six", "Seven"};
    return std::string(kLaneCounts[n]) + kind + std::to_string(l + 1);
}
