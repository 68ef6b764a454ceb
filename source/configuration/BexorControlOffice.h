#pragma once
// A control office of the detection-side tree: its settings record and the
// LCCs it owns.

#include "configuration/BexorLcc.h"
#include "configuration/DeviceKey.h"
#include "configuration/DeviceMap.h"
#include "configuration/Qelm2Device.h"

#include <cstdint>
#include <string>

class BexorControlOffice : public Qelm2Device {
public:
    BexorControlOffice(std::uint8_t controlOffice, std::uint8_t lcc, std::uint8_t transponder, std::uint8_t device,
                       std::string geographicAddress);
    ~BexorControlOffice() override;

    // Keyed by the LCC's four address bytes. False for a null LCC or a key
    // already present: see DeviceMap::Add for who owns it.
    bool AddLcc(BexorLcc* lcc);
    BexorLcc* FindLcc(DeviceKey key) const;
    BexorLcc* GetFirstLcc();
    BexorLcc* GetNextLcc();
    void Clear();

    void SetSettings(const std::string& name, std::int32_t issueNumber, std::int32_t alertRepeatTime,
                     std::int32_t vehicleDataReportTime, std::int32_t loopPairFaultClearance,
                     std::int32_t loopPairFaultDetection, float cat1Length, float cat2Length, float cat3Length,
                     std::uint8_t laneGeneration, std::int32_t avgPeriod, const std::string& ntpServerIpAddress);
    void GetSettings(std::string& name, std::int32_t& issueNumber, std::int32_t& alertRepeatTime,
                     std::int32_t& vehicleDataReportTime, std::int32_t& loopPairFaultClearance,
                     std::int32_t& loopPairFaultDetection, float& cat1Length, float& cat2Length, float& cat3Length,
                     std::uint8_t& laneGeneration, std::int32_t& avgPeriod, std::string& ntpServerIpAddress) const;

private:
    std::string m_name;
    std::int32_t m_issueNumber = 0;
    std::int32_t m_alertRepeatTime = 0;
    std::int32_t m_vehicleDataReportTime = 0;
    std::int32_t m_loopPairFaultClearance = 0;
    std::int32_t m_loopPairFaultDetection = 0;
    float m_cat1Length = 0;
    float m_cat2Length = 0;
    float m_cat3Length = 0;
    std::uint8_t m_laneGeneration = 0;
    std::int32_t m_avgPeriod = 0;
    std::string m_ntpServerIpAddress;
    DeviceMap<BexorLcc> m_lccs;
};
