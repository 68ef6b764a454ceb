#pragma once
// A met detector.

#include "configuration/Qelm2Device.h"

#include <string_view>

inline constexpr char MetTypeText[] = "MET";

class MetDetector : public Qelm2Device {
public:
    using Qelm2Device::Qelm2Device;
    static constexpr DeviceKind kKind = DeviceKind::MetDetector;
    DeviceKind GetKind() const override { return kKind; }

    std::string_view GetTypeText() const;
};
