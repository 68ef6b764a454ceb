#pragma once
// A loop site of an outstation: its details, site-control bitmap, algorithm
// parameters, lane tables and per-lane parameter records.

#include "configuration/LaneTables.h"
#include "configuration/LaneValues.h"
#include "configuration/Qelm2Device.h"
#include "configuration/SiteParameters.h"

#include <array>
#include <cstdint>
#include <string>

class BexorSite : public Qelm2Device {
public:
    // One lane's parameter record, stored under its lane number 0 to 7.
    struct LaneParameters : LaneValues {
        std::int32_t m_laneNumber = 0;
        // 1 once the record has been filled; kept for the record's form only.
        std::uint8_t m_defined = 0;
    };

    static constexpr int kLaneRecords = 8;

    // The four address bytes are those of the site's outstation.
    BexorSite(std::uint8_t controlOffice, std::uint8_t lcc, std::uint8_t transponder, std::uint8_t device,
              std::string geographicAddress);
    ~BexorSite() override;

    void SetDetails(std::uint8_t siteAddress, std::uint8_t commFlag, std::int32_t siteNum, std::int32_t numLanes,
                    std::uint8_t hardShoulder, float loopSpacing, float loopLength, std::uint8_t tcFlag,
                    std::uint8_t hiocc2Flag, std::uint8_t eraSite, std::uint8_t siteDefaults);
    void GetDetails(std::uint8_t& commFlag, std::int32_t& siteNum, std::int32_t& numLanes, std::uint8_t& hardShoulder,
                    float& loopSpacing, float& loopLength, std::uint8_t& tcFlag, std::uint8_t& eraSite,
                    std::uint8_t& siteDefaults) const;
    void GetDetailsWithHiocc2(std::uint8_t& commFlag, std::int32_t& siteNum, std::int32_t& numLanes,
                              std::uint8_t& hardShoulder, float& loopSpacing, float& loopLength,
                              std::uint8_t& tcFlag, std::uint8_t& hiocc2Flag, std::uint8_t& eraSite,
                              std::uint8_t& siteDefaults) const;
    std::uint8_t GetSiteAddress() const;

    void SetSiteControl(std::uint8_t bitmap);
    std::int32_t GetSiteControl() const;

    void SetSiteParameters(std::int32_t hioccSmoothingFactor, std::int32_t hioccScanRate,
                           std::int32_t hioccArtRaisingLevel, std::int32_t hioccZeroOccupancy,
                           std::int32_t flowAggPeriod, std::int32_t flowSmoothingFactor, std::int32_t speedAggPeriod,
                           std::int32_t speedSmoothingFactor, std::int32_t hiocc2BufferLength);
    void GetSiteParameters(std::int32_t& hioccSmoothingFactor, std::int32_t& hioccScanRate,
                           std::int32_t& hioccArtRaisingLevel, std::int32_t& hioccZeroOccupancy,
                           std::int32_t& flowAggPeriod, std::int32_t& flowSmoothingFactor,
                           std::int32_t& speedAggPeriod, std::int32_t& speedSmoothingFactor) const;
    void GetHiocc2SiteParameters(std::int32_t& hioccSmoothingFactor, std::int32_t& hiocc2BufferLength) const;

    // The site's four lane tables, whole.
    void SetLaneTables(const LaneTables& tables);
    const LaneTables& GetLaneTables() const { return m_laneTables; }

    // Fills record [laneNum]; a lane number outside 0 to 7 stores nothing.
    void SetLaneParameters(std::int32_t laneNum, std::int32_t hioccOccPeriod, std::int32_t hioccOccThreshold,
                           std::int32_t hioccLowerOcc, std::int32_t hiocc2CurrentSpeedThreshold,
                           std::int32_t hiocc2SmoothSpeedThreshold, std::int32_t hiocc2ArtificialSpeed,
                           std::int32_t hiocc2PreSetSpeed, std::int32_t hiocc2NumberOfVehicles);
    // Reads record [lane] through the lane number stored in it: for a record
    // never filled, lane becomes 0 and record 0's values come back. Outside 0
    // to 7 the values are 0 and lane stays.
    void GetHioccLaneParameters(std::int32_t& lane, std::int32_t& occPeriod, std::int32_t& occThreshold,
                                std::int32_t& lowerOcc) const;
    // The HIOCC2 values of record [lane]; 0 outside 0 to 7.
    void GetHiocc2LaneParameters(std::int32_t lane, std::int32_t& currentSpeedThreshold,
                                 std::int32_t& smoothSpeedThreshold, std::int32_t& artificialSpeed,
                                 std::int32_t& preSetSpeed, std::int32_t& numberOfVehicles) const;

    // Every field back to 0 except the site address.
    void ResetParameters();

private:
    static bool IsLaneRecord(std::int32_t lane);

    std::uint8_t m_siteAddress = 0;
    std::uint8_t m_commFlag = 0;
    std::int32_t m_siteNum = 0;
    std::int32_t m_numLanes = 0;
    std::uint8_t m_hardShoulder = 0;
    float m_loopSpacing = 0;
    float m_loopLength = 0;
    std::uint8_t m_tcFlag = 0;
    std::uint8_t m_hiocc2Flag = 0;
    std::uint8_t m_eraSite = 0;
    std::uint8_t m_siteDefaults = 0;
    std::uint8_t m_siteControl = 0;
    SiteParameters m_siteParameters;
    LaneTables m_laneTables;
    std::array<LaneParameters, kLaneRecords> m_laneParameters{};
};
