#include "configuration/MessageSign.h"

void MessageSign::SetSettings(std::int32_t type, std::uint8_t lanternOverride, std::uint8_t db1, std::uint8_t db2,
                              std::int32_t lineCount)
{
    m_type = type;
    m_lanternOverride = lanternOverride;
    m_db1 = db1;
    m_db2 = db2;
    m_lineCount = lineCount;
}

void MessageSign::GetSettings(std::int32_t& type, std::uint8_t& lanternOverride, std::uint8_t& db1,
                              std::uint8_t& db2, std::int32_t& lineCount) const
{
    type = m_type;
    lanternOverride = m_lanternOverride;
    db1 = m_db1;
    db2 = m_db2;
    lineCount = m_lineCount;
}
