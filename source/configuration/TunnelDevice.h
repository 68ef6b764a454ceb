#pragma once
// A tunnel device. Its device type code doubles as the sign type number of
// its TUN record in the catalogue.

#include "configuration/Qelm2Device.h"

class TunnelDevice : public Qelm2Device {
public:
    using Qelm2Device::Qelm2Device;
    static constexpr DeviceKind kKind = DeviceKind::TunnelDevice;
    DeviceKind GetKind() const override { return kKind; }

    void SetDeviceType(std::uint8_t deviceType);
    void GetDeviceType(std::uint8_t& deviceType) const;

private:
    std::uint8_t m_deviceType = 0;
};
