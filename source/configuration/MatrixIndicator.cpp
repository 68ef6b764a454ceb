#include "configuration/MatrixIndicator.h"

void MatrixIndicator::SetSettings(std::int32_t type, std::uint8_t db1, std::uint8_t db2)
{
    m_type = type;
    m_db1 = db1;
    m_db2 = db2;
}

void MatrixIndicator::GetSettings(std::int32_t& type, std::uint8_t& db1, std::uint8_t& db2) const
{
    type = m_type;
    db1 = m_db1;
    db2 = m_db2;
}
