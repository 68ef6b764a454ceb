#include "configuration/LaneValues.h"

void LaneValues::Set(std::int32_t hioccOccPeriod, std::int32_t hioccOccThreshold, std::int32_t hioccLowerOcc,
                     std::int32_t hiocc2CurrentSpeedThreshold, std::int32_t hiocc2SmoothSpeedThreshold,
                     std::int32_t hiocc2ArtificialSpeed, std::int32_t hiocc2PreSetSpeed,
                     std::int32_t hiocc2NumberOfVehicles)
{
    m_hioccOccPeriod = hioccOccPeriod;
    m_hioccOccThreshold = hioccOccThreshold;
    m_hioccLowerOcc = hioccLowerOcc;
    m_hiocc2CurrentSpeedThreshold = hiocc2CurrentSpeedThreshold;
    m_hiocc2SmoothSpeedThreshold = hiocc2SmoothSpeedThreshold;
    m_hiocc2ArtificialSpeed = hiocc2ArtificialSpeed;
    m_hiocc2PreSetSpeed = hiocc2PreSetSpeed;
    m_hiocc2NumberOfVehicles = hiocc2NumberOfVehicles;
}

void LaneValues::GetHiocc(std::int32_t& hioccOccPeriod, std::int32_t& hioccOccThreshold,
                          std::int32_t& hioccLowerOcc) const
{
    hioccOccPeriod = m_hioccOccPeriod;
    hioccOccThreshold = m_hioccOccThreshold;
    hioccLowerOcc = m_hioccLowerOcc;
}

void LaneValues::GetHiocc2(std::int32_t& hiocc2CurrentSpeedThreshold, std::int32_t& hiocc2SmoothSpeedThreshold,
                           std::int32_t& hiocc2ArtificialSpeed, std::int32_t& hiocc2PreSetSpeed,
                           std::int32_t& hiocc2NumberOfVehicles) const
{
    hiocc2CurrentSpeedThreshold = m_hiocc2CurrentSpeedThreshold;
    hiocc2SmoothSpeedThreshold = m_hiocc2SmoothSpeedThreshold;
    hiocc2ArtificialSpeed = m_hiocc2ArtificialSpeed;
    hiocc2PreSetSpeed = m_hiocc2PreSetSpeed;
    hiocc2NumberOfVehicles = m_hiocc2NumberOfVehicles;
}
