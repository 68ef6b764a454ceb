#pragma once
// A roadside outstation under a transponder: its details, 32 loop values,
// common configuration, and the detector sites it owns.

#include "configuration/BexorSite.h"
#include "configuration/CommonConfiguration.h"
#include "configuration/DeviceMap.h"
#include "configuration/Qelm2Device.h"

#include <array>
#include <cstdint>
#include <string>

class BexorOutstation : public Qelm2Device {
public:
    static constexpr int kLoops = 32;

    BexorOutstation(std::uint8_t controlOffice, std::uint8_t lcc, std::uint8_t transponder, std::uint8_t device,
                    std::string geographicAddress);
    ~BexorOutstation() override;

    // Details and loop values back to 0; the common configuration and the
    // sites stay.
    void ResetDetails();
    void SetDetails(std::uint8_t commFlag, std::int32_t reportingOffset, const std::string& description,
                    std::uint8_t outstationDefaults);
    void GetDetails(std::uint8_t& commFlag, std::int32_t& reportingOffset, std::string& description,
                    std::uint8_t& outstationDefaults) const;

    // Loop [index], 0 to 31; outside that a setter stores nothing and the
    // getter gives 0.
    void SetLoopValue(std::int32_t index, std::int32_t value);
    void GetLoopValue(std::int32_t index, std::int32_t& value) const;

    void SetCommonConfiguration(std::int32_t maxPresenceTime, std::int32_t maxAbsenceTime,
                                std::int32_t oalLoggingControl);
    void GetCommonConfiguration(std::int32_t& maxPresenceTime, std::int32_t& maxAbsenceTime,
                                std::int32_t& oalLoggingControl) const;

    // Keyed by the site's four address bytes and its site address. False for a
    // null site or a key already present: see DeviceMap::Add for who owns it.
    bool AddSite(BexorSite* site);
    // The first site in key order with that site address; the cursor stays.
    BexorSite* FindSiteByAddress(std::uint8_t siteAddress) const;
    BexorSite* GetFirstSite();
    BexorSite* GetNextSite();
    std::int32_t GetSiteCount() const;

private:
    CommonConfiguration m_commonConfiguration;
    std::uint8_t m_commFlag = 0;
    std::int32_t m_reportingOffset = 0;
    std::string m_description;
    std::array<std::int32_t, kLoops> m_loops{};
    std::uint8_t m_outstationDefaults = 0;
    DeviceMap<BexorSite> m_sites;
};
