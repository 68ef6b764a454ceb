#pragma once
// The protocol bytes db1 and db2 that MS3 and MS4 signs derive from their
// line count.

#include <cstdint>
#include <span>

struct LineCountBytes {
    std::int32_t lineCount;
    std::uint8_t db1;
    std::uint8_t db2;
};

// Sets db1 and db2 from the row of `lineCount`; with no such row they keep
// the values they hold.
void ApplyLineCountBytes(std::span<const LineCountBytes> table, std::int32_t lineCount, std::uint8_t& db1,
                         std::uint8_t& db2);
