#pragma once
// The HIOCC and HIOCC2 values of one lane: each lane record of a site holds
// them, and the root holds them as the database defaults.

#include <cstdint>

struct LaneValues {
    void Set(std::int32_t hioccOccPeriod, std::int32_t hioccOccThreshold, std::int32_t hioccLowerOcc,
             std::int32_t hiocc2CurrentSpeedThreshold, std::int32_t hiocc2SmoothSpeedThreshold,
             std::int32_t hiocc2ArtificialSpeed, std::int32_t hiocc2PreSetSpeed,
             std::int32_t hiocc2NumberOfVehicles);
    void GetHiocc(std::int32_t& hioccOccPeriod, std::int32_t& hioccOccThreshold, std::int32_t& hioccLowerOcc) const;
    void GetHiocc2(std::int32_t& hiocc2CurrentSpeedThreshold, std::int32_t& hiocc2SmoothSpeedThreshold,
                   std::int32_t& hiocc2ArtificialSpeed, std::int32_t& hiocc2PreSetSpeed,
                   std::int32_t& hiocc2NumberOfVehicles) const;

    std::int32_t m_hioccOccPeriod = 0;
    std::int32_t m_hioccOccThreshold = 0;
    std::int32_t m_hioccLowerOcc = 0;
    std::int32_t m_hiocc2CurrentSpeedThreshold = 0;
    std::int32_t m_hiocc2SmoothSpeedThreshold = 0;
    std::int32_t m_hiocc2ArtificialSpeed = 0;
    std::int32_t m_hiocc2PreSetSpeed = 0;
    std::int32_t m_hiocc2NumberOfVehicles = 0;
};
