#pragma once
// Root of the detection-side network tree: owns the control offices, places
// every lower node by walking down with its own address bytes, holds the
// database-wide defaults of outstations, sites and lanes, and preselects the
// control office named by the database file.

#include "configuration/BexorControlOffice.h"
#include "configuration/BexorLcc.h"
#include "configuration/BexorOutstation.h"
#include "configuration/BexorSite.h"
#include "configuration/BexorTransponder.h"
#include "configuration/CommonConfiguration.h"
#include "configuration/DeviceKey.h"
#include "configuration/DeviceMap.h"
#include "configuration/LaneTables.h"
#include "configuration/LaneValues.h"
#include "configuration/SiteParameters.h"

#include <cstdint>
#include <string>

class BexorRcc {
public:
    BexorRcc() = default;
    ~BexorRcc();

    BexorRcc(const BexorRcc&) = delete;
    BexorRcc& operator=(const BexorRcc&) = delete;

    // Destroys the whole tree and ends any walk; the defaults and the chosen
    // control-office number stay.
    void Clear();

    // Each Add returns false when the node is null, a level on its way is
    // missing or its key is already present; see DeviceMap::Add for who then
    // owns the node.
    bool AddControlOffice(BexorControlOffice* controlOffice);
    BexorControlOffice* FindControlOffice(DeviceKey key) const;
    bool AddLcc(BexorLcc* lcc);
    bool AddTransponder(BexorTransponder* transponder);
    bool AddOutstation(BexorOutstation* outstation);
    bool AddSite(BexorSite* site);

    BexorControlOffice* GetFirstControlOffice();
    BexorControlOffice* GetNextControlOffice();

    void SetDefaultCommonConfiguration(std::int32_t maxPresenceTime, std::int32_t maxAbsenceTime,
                                       std::int32_t oalLoggingControl);
    void GetDefaultCommonConfiguration(std::int32_t& maxPresenceTime, std::int32_t& maxAbsenceTime,
                                       std::int32_t& oalLoggingControl) const;

    void SetDefaultSiteParameters(std::int32_t hioccSmoothingFactor, std::int32_t hioccScanRate,
                                  std::int32_t hioccArtRaisingLevel, std::int32_t hioccZeroOccupancy,
                                  std::int32_t flowAggPeriod, std::int32_t flowSmoothingFactor,
                                  std::int32_t speedAggPeriod, std::int32_t speedSmoothingFactor,
                                  std::int32_t hiocc2BufferLength);
    void GetDefaultSiteParameters(std::int32_t& hioccSmoothingFactor, std::int32_t& hioccScanRate,
                                  std::int32_t& hioccArtRaisingLevel, std::int32_t& hioccZeroOccupancy,
                                  std::int32_t& flowAggPeriod, std::int32_t& flowSmoothingFactor,
                                  std::int32_t& speedAggPeriod, std::int32_t& speedSmoothingFactor) const;
    void GetDefaultHiocc2SiteParameters(std::int32_t& hioccSmoothingFactor, std::int32_t& hiocc2BufferLength) const;

    void SetDefaultLaneParameters(std::int32_t hioccOccPeriod, std::int32_t hioccOccThreshold,
                                  std::int32_t hioccLowerOcc, std::int32_t hiocc2CurrentSpeedThreshold,
                                  std::int32_t hiocc2SmoothSpeedThreshold, std::int32_t hiocc2ArtificialSpeed,
                                  std::int32_t hiocc2PreSetSpeed, std::int32_t hiocc2NumberOfVehicles);
    void GetDefaultHioccLaneParameters(std::int32_t& hioccOccPeriod, std::int32_t& hioccOccThreshold,
                                       std::int32_t& hioccLowerOcc) const;
    void GetDefaultHiocc2LaneParameters(std::int32_t& hiocc2CurrentSpeedThreshold,
                                        std::int32_t& hiocc2SmoothSpeedThreshold, std::int32_t& hiocc2ArtificialSpeed,
                                        std::int32_t& hiocc2PreSetSpeed, std::int32_t& hiocc2NumberOfVehicles) const;

    // The default lane tables, whole.
    void SetDefaultLaneTables(const LaneTables& tables);
    const LaneTables& GetDefaultLaneTables() const { return m_laneTables; }

    // Remembers the control office that a known code names (an unknown code
    // keeps the one remembered before, also across Clear) and selects it if
    // the tree has it.
    void SelectControlOffice(const std::string& code);

private:
    BexorOutstation* OutstationOf(const Qelm2Device& node) const;

    SiteParameters m_siteParameters;
    LaneTables m_laneTables;
    CommonConfiguration m_commonConfiguration;
    LaneValues m_laneValues;
    std::uint8_t m_controlOfficeNumber = 0;
    DeviceMap<BexorControlOffice> m_controlOffices;
};
