#include "configuration/MS4Sign.h"

namespace {

struct LineBytes {
    std::int32_t lineCount;
    std::uint8_t db1;
    std::uint8_t db2;
};

constexpr LineBytes kLineBytes[] = {{2, 0x01, 0xE3}, {4, 0x0D, 0xB5}};

} // namespace

void MS4Sign::SetSettings(std::int32_t type, std::uint8_t lanternOverride, std::int32_t lineCount)
{
    m_type = type;
    m_lanternOverride = lanternOverride;
    m_lineCount = lineCount;
    for (const auto& entry : kLineBytes) {
        if (entry.lineCount == lineCount) {
            m_db1 = entry.db1;
            m_db2 = entry.db2;
        }
    }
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

void MS4Sign::SetEmiSettings(std::uint8_t emiAddress, std::int32_t emiType, std::string emiIpAddress,
                             std::int32_t emiPort)
{
    m_emiAddress = emiAddress;
    m_emiType = emiType;
    m_emiIpAddress = std::move(emiIpAddress);
    m_emiPort = emiPort;
}

void MS4Sign::GetEmiSettings(std::uint8_t& emiAddress, std::int32_t& emiType, std::string& emiIpAddress,
                             std::int32_t& emiPort) const
{
    emiAddress = m_emiAddress;
    emiType = m_emiType;
    emiIpAddress = m_emiIpAddress;
    emiPort = m_emiPort;
}
