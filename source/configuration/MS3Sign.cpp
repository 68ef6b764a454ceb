#include "configuration/MS3Sign.h"

namespace {

struct LineBytes {
    std::int32_t lineCount;
    std::uint8_t db1;
    std::uint8_t db2;
};

constexpr LineBytes kLineBytes[] = {{2, 0x01, 0xE3}, {3, 0x09, 0xDB}};

} // namespace

void MS3Sign::SetSettings(std::int32_t type, std::uint8_t lanternOverride, std::int32_t lineCount,
                          std::int32_t reducedLength)
{
    m_type = type;
    m_lanternOverride = lanternOverride;
    m_lineCount = lineCount;
    m_reducedLength = reducedLength;
    for (const auto& entry : kLineBytes) {
        if (entry.lineCount == lineCount) {
            m_db1 = entry.db1;
            m_db2 = entry.db2;
        }
    }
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

void MS3Sign::SetEmiSettings(std::uint8_t emiAddress, std::int32_t emiType, std::string emiIpAddress,
                             std::int32_t emiPort)
{
    m_emiAddress = emiAddress;
    m_emiType = emiType;
    m_emiIpAddress = std::move(emiIpAddress);
    m_emiPort = emiPort;
}

void MS3Sign::GetEmiSettings(std::uint8_t& emiAddress, std::int32_t& emiType, std::string& emiIpAddress,
                             std::int32_t& emiPort) const
{
    emiAddress = m_emiAddress;
    emiType = m_emiType;
    emiIpAddress = m_emiIpAddress;
    emiPort = m_emiPort;
}
