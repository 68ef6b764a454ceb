#pragma once
// An MS3 sign. It may carry the matrix indicator standing at its geographic
// address as its EMI settings; an EMI type above 0 means one is attached.

#include "configuration/Qelm2Device.h"

class MS3Sign : public Qelm2Device {
public:
    using Qelm2Device::Qelm2Device;

    // Also derives db1 and db2 from the line count; a line count without
    // protocol bytes of its own keeps the bytes held before.
    void SetSettings(std::int32_t type, std::uint8_t lanternOverride, std::int32_t lineCount,
                     std::int32_t reducedLength);
    // The setter's four values, then the derived bytes.
    void GetSettings(std::int32_t& type, std::uint8_t& lanternOverride, std::int32_t& lineCount,
                     std::int32_t& reducedLength, std::uint8_t& db1, std::uint8_t& db2) const;

    void SetEmiSettings(std::uint8_t emiAddress, std::int32_t emiType, std::string emiIpAddress,
                        std::int32_t emiPort);
    void GetEmiSettings(std::uint8_t& emiAddress, std::int32_t& emiType, std::string& emiIpAddress,
                        std::int32_t& emiPort) const;

private:
    std::int32_t m_type = 0;
    std::uint8_t m_lanternOverride = 0;
    std::uint8_t m_db1 = 0;
    std::uint8_t m_db2 = 0;
    std::int32_t m_lineCount = 0;
    std::int32_t m_reducedLength = 0;
    std::uint8_t m_emiAddress = 0;
    std::int32_t m_emiType = 0;
    std::string m_emiIpAddress;
    std::int32_t m_emiPort = 0;
};
