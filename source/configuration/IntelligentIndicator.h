#pragma once
// An intelligent indicator: a signal at an intelligent signal site that is a
// device of its own on an IP link.

#include "configuration/Qelm2Device.h"

#include <string_view>

inline constexpr char IntelligentIndicatorTypeText[] = "94xx";

class IntelligentIndicator : public Qelm2Device {
public:
    using Qelm2Device::Qelm2Device;
    static constexpr DeviceKind kKind = DeviceKind::IntelligentIndicator;
    DeviceKind GetKind() const override { return kKind; }

    // Called once by the signal importer after construction; nothing to set up.
    void Init();
    std::string_view GetTypeText() const;
};
