#include "configuration/AttachedIndicator.h"

#include "configuration/MS3Sign.h"
#include "configuration/MS4Sign.h"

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

const AttachedIndicator* AttachedIndicatorOf(const Qelm2Device* device)
{
    if (const auto* ms3 = As<MS3Sign>(device))
        return ms3;
    return As<MS4Sign>(device);
}

AttachedIndicator* AttachedIndicatorOf(Qelm2Device* device)
{
    return const_cast<AttachedIndicator*>(AttachedIndicatorOf(static_cast<const Qelm2Device*>(device)));
}
