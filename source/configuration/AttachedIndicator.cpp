#include "configuration/AttachedIndicator.h"

void AttachedIndicator::SetEmiSettings(std::uint8_t emiAddress, std::int32_t emiType, std::string emiIpAddress,
                                       std::int32_t emiPort)
{
    m_emiAddress = emiAddress;
    m_emiType = emiType;
    m_emiIpAddress = std::move(emiIpAddress);
    m_emiPort = emiPort;
}

void AttachedIndicator::GetEmiSettings(std::uint8_t& emiAddress, std::int32_t& emiType, std::string& emiIpAddress,
                                       std::int32_t& emiPort) const
{
    emiAddress = m_emiAddress;
    emiType = m_emiType;
    emiIpAddress = m_emiIpAddress;
    emiPort = m_emiPort;
}
