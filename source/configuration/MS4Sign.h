#pragma once
// An MS4 sign; it may carry the matrix indicator at its geographic address.

#include "configuration/AttachedIndicator.h"
#include "configuration/Qelm2Device.h"

class MS4Sign : public Qelm2Device, public AttachedIndicator {
public:
    using Qelm2Device::Qelm2Device;
    static constexpr DeviceKind kKind = DeviceKind::MS4Sign;
    DeviceKind GetKind() const override { return kKind; }

    // Also derives db1 and db2 from the line count (2 and 4 lines); any other
    // count keeps the bytes held before.
    void SetSettings(std::int32_t type, std::uint8_t lanternOverride, std::int32_t lineCount);
    // The derived bytes come before the line count.
    void GetSettings(std::int32_t& type, std::uint8_t& lanternOverride, std::uint8_t& db1, std::uint8_t& db2,
                     std::int32_t& lineCount) const;

private:
    std::int32_t m_type = 0;
    std::uint8_t m_db1 = 0;
    std::uint8_t m_db2 = 0;
    std::int32_t m_lineCount = 0;
    std::uint8_t m_lanternOverride = 0;
};
