#include "configuration/LaneTable.h"

bool LaneTable::Inside(std::int32_t n, std::int32_t l)
{
    return n >= 0 && n < kSize && l >= 0 && l < kSize;
}

void LaneTable::Set(std::int32_t n, std::int32_t l, std::int32_t value)
{
    if (Inside(n, l))
        m_values[static_cast<std::size_t>(n)][static_cast<std::size_t>(l)] = value;
}

void LaneTable::Get(std::int32_t n, std::int32_t l, std::int32_t& value) const
{
    value = Inside(n, l) ? m_values[static_cast<std::size_t>(n)][static_cast<std::size_t>(l)] : 0;
}
