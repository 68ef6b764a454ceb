#pragma once
// A control office of the signalling-side tree and the LCCs it owns.

#include "configuration/DeviceKey.h"
#include "configuration/DeviceMap.h"
#include "configuration/Qelm2Device.h"
#include "configuration/SignLcc.h"

class SignControlOffice : public Qelm2Device {
public:
    using Qelm2Device::Qelm2Device;
    ~SignControlOffice() override;

    // Keyed (co, lcc, 0, 0, 0, ""). False for a null LCC or a key already
    // present: see DeviceMap::Add for who owns it.
    bool AddLcc(SignLcc* lcc);
    SignLcc* FindLcc(DeviceKey key) const;
    SignLcc* GetFirstLcc();
    SignLcc* GetNextLcc();
    void Clear();

private:
    DeviceMap<SignLcc> m_lccs;
};
