#pragma once
// A signal site: the place at one geographic address where signals stand. It
// is built with device address 0 and keyed by its geographic address.

#include "configuration/Qelm2Device.h"

class SigSite : public Qelm2Device {
public:
    using Qelm2Device::Qelm2Device;
    static constexpr DeviceKind kKind = DeviceKind::SigSite;
    DeviceKind GetKind() const override { return kKind; }

    void SetIntelligentInd(bool intelligentInd);
    void GetIntelligentInd(bool& intelligentInd) const;

private:
    bool m_intelligentInd = false;
};
