#pragma once
// An LCC of the signalling-side tree and the transponders it owns.

#include "configuration/DeviceKey.h"
#include "configuration/DeviceMap.h"
#include "configuration/Qelm2Device.h"
#include "configuration/SignTransponder.h"

class SignLcc : public Qelm2Device {
public:
    using Qelm2Device::Qelm2Device;
    ~SignLcc() override;

    // Keyed (co, lcc, tpr, 0, 0, ""). False for a null transponder or a key
    // already present: see DeviceMap::Add for who owns it.
    bool AddTransponder(SignTransponder* transponder);
    SignTransponder* FindTransponder(DeviceKey key) const;
    SignTransponder* GetFirstTransponder();
    SignTransponder* GetNextTransponder();
    void Clear();

private:
    DeviceMap<SignTransponder> m_transponders;
};
