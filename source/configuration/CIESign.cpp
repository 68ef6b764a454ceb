#include "configuration/CIESign.h"

void CIESign::SetSettings(std::int32_t type, std::int32_t cieMode, std::uint8_t lanternOverride,
                          std::int32_t confirmationTime, std::uint8_t db1, std::uint8_t db2)
{
    m_type = type;
    m_cieMode = cieMode;
    m_lanternOverride = lanternOverride;
    m_confirmationTime = confirmationTime;
    m_db1 = db1;
    m_db2 = db2;
}

void CIESign::GetSettings(std::int32_t& type, std::int32_t& cieMode, std::uint8_t& lanternOverride,
                          std::int32_t& confirmationTime, std::uint8_t& db1, std::uint8_t& db2) const
{
    type = m_type;
    cieMode = m_cieMode;
    lanternOverride = m_lanternOverride;
    confirmationTime = m_confirmationTime;
    db1 = m_db1;
    db2 = m_db2;
}
