#pragma once
// A 7 x 7 table of lane values: row n for a site of n + 1 lanes, column l for
// its lane l + 1. An index outside 0 to 6 reads 0 and writes nothing.

#include <array>
#include <cstdint>

class LaneTable {
public:
    static constexpr int kSize = 7;

    void Set(std::int32_t n, std::int32_t l, std::int32_t value);
    // Inline: the writers read every value of a table for every site.
    void Get(std::int32_t n, std::int32_t l, std::int32_t& value) const
    {
        value = Inside(n, l) ? m_values[static_cast<std::size_t>(n)][static_cast<std::size_t>(l)] : 0;
    }

private:
    static bool Inside(std::int32_t n, std::int32_t l) { return n >= 0 && n < kSize && l >= 0 && l < kSize; }

    std::array<std::array<std::int32_t, kSize>, kSize> m_values{};
};
