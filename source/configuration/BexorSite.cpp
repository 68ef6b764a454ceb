#include "configuration/BexorSite.h"

BexorSite::BexorSite(std::uint8_t controlOffice, std::uint8_t lcc, std::uint8_t transponder, std::uint8_t device,
                     std::string geographicAddress)
    : Qelm2Device(controlOffice, lcc, transponder, device, std::move(geographicAddress))
{
    ResetParameters();
}

BexorSite::~BexorSite() = default;

void BexorSite::SetDetails(std::uint8_t siteAddress, std::uint8_t commFlag, std::int32_t siteNum,
                           std::int32_t numLanes, std::uint8_t hardShoulder, float loopSpacing, float loopLength,
                           std::uint8_t tcFlag, std::uint8_t hiocc2Flag, std::uint8_t eraSite,
                           std::uint8_t siteDefaults)
{
    m_siteAddress = siteAddress;
    m_commFlag = commFlag;
    m_siteNum = siteNum;
    m_numLanes = numLanes;
    m_hardShoulder = hardShoulder;
    m_loopSpacing = loopSpacing;
    m_loopLength = loopLength;
    m_tcFlag = tcFlag;
    m_hiocc2Flag = hiocc2Flag;
    m_eraSite = eraSite;
    m_siteDefaults = siteDefaults;
}

void BexorSite::GetDetails(std::uint8_t& commFlag, std::int32_t& siteNum, std::int32_t& numLanes,
                           std::uint8_t& hardShoulder, float& loopSpacing, float& loopLength, std::uint8_t& tcFlag,
                           std::uint8_t& eraSite, std::uint8_t& siteDefaults) const
{
    std::uint8_t hiocc2Flag;
    GetDetailsWithHiocc2(commFlag, siteNum, numLanes, hardShoulder, loopSpacing, loopLength, tcFlag, hiocc2Flag,
                         eraSite, siteDefaults);
}

void BexorSite::GetDetailsWithHiocc2(std::uint8_t& commFlag, std::int32_t& siteNum, std::int32_t& numLanes,
                                     std::uint8_t& hardShoulder, float& loopSpacing, float& loopLength,
                                     std::uint8_t& tcFlag, std::uint8_t& hiocc2Flag, std::uint8_t& eraSite,
                                     std::uint8_t& siteDefaults) const
{
    commFlag = m_commFlag;
    siteNum = m_siteNum;
    numLanes = m_numLanes;
    hardShoulder = m_hardShoulder;
    loopSpacing = m_loopSpacing;
    loopLength = m_loopLength;
    tcFlag = m_tcFlag;
    hiocc2Flag = m_hiocc2Flag;
    eraSite = m_eraSite;
    siteDefaults = m_siteDefaults;
}

std::uint8_t BexorSite::GetSiteAddress() const { return m_siteAddress; }

void BexorSite::SetSiteControl(std::uint8_t bitmap) { m_siteControl = bitmap; }
std::int32_t BexorSite::GetSiteControl() const { return m_siteControl; }

void BexorSite::SetSiteParameters(std::int32_t hioccSmoothingFactor, std::int32_t hioccScanRate,
                                  std::int32_t hioccArtRaisingLevel, std::int32_t hioccZeroOccupancy,
                                  std::int32_t flowAggPeriod, std::int32_t flowSmoothingFactor,
                                  std::int32_t speedAggPeriod, std::int32_t speedSmoothingFactor,
                                  std::int32_t hiocc2BufferLength)
{
    m_siteParameters.Set(hioccSmoothingFactor, hioccScanRate, hioccArtRaisingLevel, hioccZeroOccupancy, flowAggPeriod,
                         flowSmoothingFactor, speedAggPeriod, speedSmoothingFactor, hiocc2BufferLength);
}

void BexorSite::GetSiteParameters(std::int32_t& hioccSmoothingFactor, std::int32_t& hioccScanRate,
                                  std::int32_t& hioccArtRaisingLevel, std::int32_t& hioccZeroOccupancy,
                                  std::int32_t& flowAggPeriod, std::int32_t& flowSmoothingFactor,
                                  std::int32_t& speedAggPeriod, std::int32_t& speedSmoothingFactor) const
{
    m_siteParameters.Get(hioccSmoothingFactor, hioccScanRate, hioccArtRaisingLevel, hioccZeroOccupancy, flowAggPeriod,
                         flowSmoothingFactor, speedAggPeriod, speedSmoothingFactor);
}

void BexorSite::GetHiocc2SiteParameters(std::int32_t& hioccSmoothingFactor, std::int32_t& hiocc2BufferLength) const
{
    m_siteParameters.GetHiocc2(hioccSmoothingFactor, hiocc2BufferLength);
}

void BexorSite::SetLaneTables(const LaneTables& tables)
{
    m_laneTables = tables;
}

bool BexorSite::IsLaneRecord(std::int32_t lane)
{
    return lane >= 0 && lane < kLaneRecords;
}

void BexorSite::SetLaneParameters(std::int32_t laneNum, std::int32_t hioccOccPeriod, std::int32_t hioccOccThreshold,
                                  std::int32_t hioccLowerOcc, std::int32_t hiocc2CurrentSpeedThreshold,
                                  std::int32_t hiocc2SmoothSpeedThreshold, std::int32_t hiocc2ArtificialSpeed,
                                  std::int32_t hiocc2PreSetSpeed, std::int32_t hiocc2NumberOfVehicles)
{
    if (!IsLaneRecord(laneNum))
        return;
    LaneParameters& record = m_laneParameters[static_cast<std::size_t>(laneNum)];
    record.m_laneNumber = laneNum;
    record.Set(hioccOccPeriod, hioccOccThreshold, hioccLowerOcc, hiocc2CurrentSpeedThreshold,
               hiocc2SmoothSpeedThreshold, hiocc2ArtificialSpeed, hiocc2PreSetSpeed, hiocc2NumberOfVehicles);
    record.m_defined = 1;
}

void BexorSite::GetHioccLaneParameters(std::int32_t& lane, std::int32_t& occPeriod, std::int32_t& occThreshold,
                                       std::int32_t& lowerOcc) const
{
    occPeriod = occThreshold = lowerOcc = 0;
    if (!IsLaneRecord(lane))
        return;
    // The record is found again through the number stored in it, which is 0
    // in a record never filled; the files written from it depend on this.
    std::int32_t stored = m_laneParameters[static_cast<std::size_t>(lane)].m_laneNumber;
    if (!IsLaneRecord(stored))
        return;
    lane = stored;
    m_laneParameters[static_cast<std::size_t>(stored)].GetHiocc(occPeriod, occThreshold, lowerOcc);
}

void BexorSite::GetHiocc2LaneParameters(std::int32_t lane, std::int32_t& currentSpeedThreshold,
                                        std::int32_t& smoothSpeedThreshold, std::int32_t& artificialSpeed,
                                        std::int32_t& preSetSpeed, std::int32_t& numberOfVehicles) const
{
    static const LaneParameters kNone{};
    const LaneParameters& record = IsLaneRecord(lane) ? m_laneParameters[static_cast<std::size_t>(lane)] : kNone;
    record.GetHiocc2(currentSpeedThreshold, smoothSpeedThreshold, artificialSpeed, preSetSpeed, numberOfVehicles);
}

void BexorSite::ResetParameters()
{
    SetDetails(m_siteAddress, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    m_siteControl = 0;
    m_siteParameters = {};
    m_laneTables = {};
    m_laneParameters = {};
}
