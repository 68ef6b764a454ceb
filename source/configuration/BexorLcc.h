#pragma once
// An LCC of the detection-side tree: its IP addresses, its master/slave
// nature, the role chosen for it, and the transponders it owns.

#include "configuration/BexorTransponder.h"
#include "configuration/DeviceKey.h"
#include "configuration/DeviceMap.h"
#include "configuration/Qelm2Device.h"

#include <cstdint>
#include <string>

class BexorLcc : public Qelm2Device {
public:
    BexorLcc(std::uint8_t controlOffice, std::uint8_t lcc, std::uint8_t transponder, std::uint8_t device,
             std::string geographicAddress);
    ~BexorLcc() override;

    // Keyed by the transponder's four address bytes. False for a null
    // transponder or a key already present: see DeviceMap::Add for who owns it.
    bool AddTransponder(BexorTransponder* transponder);
    BexorTransponder* FindTransponder(DeviceKey key) const;
    BexorTransponder* GetFirstTransponder();
    BexorTransponder* GetNextTransponder();
    void Clear();

    void SetPrimaryIpAddress(const std::string& ipAddress);
    std::string GetPrimaryIpAddress() const;
    void SetSlaveIpAddress(const std::string& ipAddress);
    std::string GetSlaveIpAddress() const;
    void SetMasterSlave(std::uint8_t masterSlave);
    std::uint8_t IsMasterSlave() const;
    // 0 single, 1 master, 2 slave.
    void SetRole(std::uint8_t role);
    std::uint8_t GetRole() const;

    // Selected transponders with at least one selected outstation; the cursor
    // stays.
    std::int32_t CountActiveTransponders() const;

private:
    DeviceMap<BexorTransponder> m_transponders;
    std::string m_primaryIpAddress;
    std::string m_slaveIpAddress;
    std::uint8_t m_masterSlave = 0;
    std::uint8_t m_role = 0;
};
