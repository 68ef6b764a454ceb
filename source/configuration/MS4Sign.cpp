#include "configuration/MS4Sign.h"

#include "configuration/LineCountBytes.h"

namespace {
constexpr LineCountBytes kLineCountBytes[] = {{2, 0x01, 0xE3}, {4, 0x0D, 0xB5}};
} // namespace

void MS4Sign::SetSettings(std::int32_t type, std::uint8_t lanternOverride, std::int32_t lineCount)
{
    m_type = type;
    m_lanternOverride = lanternOverride;
    m_lineCount = lineCount;
    ApplyLineCountBytes(kLineCountBytes, lineCount, m_db1, m_db2);
}

void MS4Sign::GetSettings(std::int32_t& type, std::uint8_t& lanternOverride, std::uint8_t& db1,
                          std::uint8_t& db2, std::int32_t& lineCount) const
{
    type = m_type;
    lanternOverride = m_lanternOverride;
    db1 = m_db1;
    db2 = m_db2;
    lineCount = m_lineCount;
}
