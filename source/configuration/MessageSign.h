#pragma once
// An enhanced message sign (EMS).

#include "configuration/Qelm2Device.h"

class MessageSign : public Qelm2Device {
public:
    using Qelm2Device::Qelm2Device;
    static constexpr DeviceKind kKind = DeviceKind::MessageSign;
    DeviceKind GetKind() const override { return kKind; }

    void SetSettings(std::int32_t type, std::uint8_t lanternOverride, std::uint8_t db1, std::uint8_t db2,
                     std::int32_t lineCount);
    void GetSettings(std::int32_t& type, std::uint8_t& lanternOverride, std::uint8_t& db1, std::uint8_t& db2,
                     std::int32_t& lineCount) const;

private:
    std::int32_t m_type = 0;
    std::uint8_t m_lanternOverride = 0;
    std::uint8_t m_db1 = 0;
    std::uint8_t m_db2 = 0;
    std::int32_t m_lineCount = 0;
};
