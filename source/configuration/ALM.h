#pragma once
// An ambient light monitor.

#include "configuration/Qelm2Device.h"

#include <string_view>

inline constexpr char AlmTypeText[] = "ALM";

class ALM : public Qelm2Device {
public:
    using Qelm2Device::Qelm2Device;
    static constexpr DeviceKind kKind = DeviceKind::ALM;
    DeviceKind GetKind() const override { return kKind; }

    std::string_view GetTypeText() const;
};
