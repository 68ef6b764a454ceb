#include "configuration/LaneTable.h"

void LaneTable::Set(std::int32_t n, std::int32_t l, std::int32_t value)
{
    if (Inside(n, l))
        m_values[static_cast<std::size_t>(n)][static_cast<std::size_t>(l)] = value;
}
