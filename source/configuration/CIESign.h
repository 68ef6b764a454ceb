#pragma once
// A CIE sign; its mode is a CIEMode value (DECODE 0, QELM1 1, TRANS 2).

#include "configuration/Qelm2Device.h"

class CIESign : public Qelm2Device {
public:
    using Qelm2Device::Qelm2Device;
    static constexpr DeviceKind kKind = DeviceKind::CIESign;
    DeviceKind GetKind() const override { return kKind; }

    void SetSettings(std::int32_t type, std::int32_t cieMode, std::uint8_t lanternOverride,
                     std::int32_t confirmationTime, std::uint8_t db1, std::uint8_t db2);
    void GetSettings(std::int32_t& type, std::int32_t& cieMode, std::uint8_t& lanternOverride,
                     std::int32_t& confirmationTime, std::uint8_t& db1, std::uint8_t& db2) const;

private:
    std::int32_t m_type = 0;
    std::int32_t m_cieMode = 0;
    std::uint8_t m_lanternOverride = 0;
    std::int32_t m_confirmationTime = 0;
    std::uint8_t m_db1 = 0;
    std::uint8_t m_db2 = 0;
};
