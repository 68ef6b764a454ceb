#pragma once
// A matrix indicator (EMI) standing on its own below a transponder.

#include "configuration/Qelm2Device.h"

class MatrixIndicator : public Qelm2Device {
public:
    using Qelm2Device::Qelm2Device;
    static constexpr DeviceKind kKind = DeviceKind::MatrixIndicator;
    DeviceKind GetKind() const override { return kKind; }

    void SetSettings(std::int32_t type, std::uint8_t db1, std::uint8_t db2);
    void GetSettings(std::int32_t& type, std::uint8_t& db1, std::uint8_t& db2) const;

private:
    std::int32_t m_type = 0;
    std::uint8_t m_db1 = 0;
    std::uint8_t m_db2 = 0;
};
