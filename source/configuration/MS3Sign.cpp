#include "configuration/MS3Sign.h"

#include "configuration/LineCountBytes.h"

namespace {
constexpr LineCountBytes kLineCountBytes[] = {{2, 0x01, 0xE3}, {3, 0x09, 0xDB}};
} // namespace

void MS3Sign::SetSettings(std::int32_t type, std::uint8_t lanternOverride, std::int32_t lineCount,
                          std::int32_t reducedLength)
{
    m_type = type;
    m_lanternOverride = lanternOverride;
    m_lineCount = lineCount;
    m_reducedLength = reducedLength;
    ApplyLineCountBytes(kLineCountBytes, lineCount, m_db1, m_db2);
}

void MS3Sign::GetSettings(std::int32_t& type, std::uint8_t& lanternOverride, std::int32_t& lineCount,
                          std::int32_t& reducedLength, std::uint8_t& db1, std::uint8_t& db2) const
{
    type = m_type;
    lanternOverride = m_lanternOverride;
    lineCount = m_lineCount;
    reducedLength = m_reducedLength;
    db1 = m_db1;
    db2 = m_db2;
}
