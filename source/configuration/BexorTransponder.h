#pragma once
// A transponder of the detection-side tree: its link to the LCC, whether its
// outstations are reached over IP, and the outstations it owns.

#include "configuration/BexorOutstation.h"
#include "configuration/BexorSite.h"
#include "configuration/DeviceKey.h"
#include "configuration/DeviceMap.h"
#include "configuration/Qelm2Device.h"

#include <cstdint>
#include <string>

class BexorTransponder : public Qelm2Device {
public:
    BexorTransponder(std::uint8_t controlOffice, std::uint8_t lcc, std::uint8_t transponder, std::uint8_t device,
                     std::string geographicAddress);
    ~BexorTransponder() override;

    // Keyed by the outstation's four address bytes. False for a null
    // outstation or a key already present: see DeviceMap::Add for who owns it.
    bool AddOutstation(BexorOutstation* outstation);
    BexorOutstation* FindOutstation(DeviceKey key) const;
    BexorOutstation* GetFirstOutstation();
    BexorOutstation* GetNextOutstation();
    void Clear();

    // 0 single, 1 master, 2 slave, 3 invalid.
    void SetLccConnection(std::uint8_t connection);
    std::uint8_t GetLccConnection() const;
    void SetIpEnabled(std::uint8_t ipEnabled);
    std::uint8_t IsIpEnabled() const;

    // The counter and the search leave the cursor alone.
    std::int32_t CountSelectedOutstations() const;
    // The site of the first outstation in key order that has one with that
    // site address.
    BexorSite* FindSiteByAddress(std::uint8_t siteAddress) const;

private:
    DeviceMap<BexorOutstation> m_outstations;
    std::uint8_t m_lccConnection = 0;
    std::uint8_t m_ipEnabled = 0;
};
