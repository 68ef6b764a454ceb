#include "configuration/LineCountBytes.h"

void ApplyLineCountBytes(std::span<const LineCountBytes> table, std::int32_t lineCount, std::uint8_t& db1,
                         std::uint8_t& db2)
{
    for (const auto& row : table) {
        if (row.lineCount == lineCount) {
            db1 = row.db1;
            db2 = row.db2;
            return;
        }
    }
}
