#include "configuration/BexorRcc.h"

#include "configuration/ControlOfficeCode.h"

BexorRcc::~BexorRcc()
{
    Clear();
}

void BexorRcc::Clear()
{
    m_controlOffices.Clear();
}

bool BexorRcc::AddControlOffice(BexorControlOffice* controlOffice)
{
    return controlOffice
        && m_controlOffices.Add(DeviceKey(controlOffice->GetControlOfficeAddress(), 0, 0, 0, 0, ""), controlOffice);
}

BexorControlOffice* BexorRcc::FindControlOffice(DeviceKey key) const
{
    return m_controlOffices.Find(key);
}

// The walk down to a node's parent, one level at a time, keyed by the node's
// own address bytes.
BexorControlOffice* BexorRcc::ControlOfficeOf(const Qelm2Device& node) const
{
    return FindControlOffice(DeviceKey(node.GetControlOfficeAddress(), 0, 0, 0, 0, ""));
}

BexorLcc* BexorRcc::LccOf(const Qelm2Device& node) const
{
    BexorControlOffice* controlOffice = ControlOfficeOf(node);
    return controlOffice
        ? controlOffice->FindLcc(DeviceKey(node.GetControlOfficeAddress(), node.GetLccAddress(), 0, 0, 0, ""))
        : nullptr;
}

BexorTransponder* BexorRcc::TransponderOf(const Qelm2Device& node) const
{
    BexorLcc* lcc = LccOf(node);
    return lcc ? lcc->FindTransponder(DeviceKey(node.GetControlOfficeAddress(), node.GetLccAddress(),
                                                node.GetTransponderAddress(), 0, 0, ""))
               : nullptr;
}

BexorOutstation* BexorRcc::OutstationOf(const Qelm2Device& node) const
{
    BexorTransponder* transponder = TransponderOf(node);
    return transponder ? transponder->FindOutstation(AddressKey(node)) : nullptr;
}

bool BexorRcc::AddLcc(BexorLcc* lcc)
{
    BexorControlOffice* controlOffice = lcc ? ControlOfficeOf(*lcc) : nullptr;
    return controlOffice && controlOffice->AddLcc(lcc);
}

bool BexorRcc::AddTransponder(BexorTransponder* transponder)
{
    BexorLcc* lcc = transponder ? LccOf(*transponder) : nullptr;
    return lcc && lcc->AddTransponder(transponder);
}

bool BexorRcc::AddOutstation(BexorOutstation* outstation)
{
    BexorTransponder* transponder = outstation ? TransponderOf(*outstation) : nullptr;
    return transponder && transponder->AddOutstation(outstation);
}

bool BexorRcc::AddSite(BexorSite* site)
{
    BexorOutstation* outstation = site ? OutstationOf(*site) : nullptr;
    return outstation && outstation->AddSite(site);
}

BexorControlOffice* BexorRcc::GetFirstControlOffice() { return m_controlOffices.GetFirst(); }
BexorControlOffice* BexorRcc::GetNextControlOffice() { return m_controlOffices.GetNext(); }

void BexorRcc::SetDefaultCommonConfiguration(std::int32_t maxPresenceTime, std::int32_t maxAbsenceTime,
                                             std::int32_t oalLoggingControl)
{
    m_maxPresenceTime = maxPresenceTime;
    m_maxAbsenceTime = maxAbsenceTime;
    m_oalLoggingControl = oalLoggingControl;
}

void BexorRcc::GetDefaultCommonConfiguration(std::int32_t& maxPresenceTime, std::int32_t& maxAbsenceTime,
                                             std::int32_t& oalLoggingControl) const
{
    maxPresenceTime = m_maxPresenceTime;
    maxAbsenceTime = m_maxAbsenceTime;
    oalLoggingControl = m_oalLoggingControl;
}

void BexorRcc::SetDefaultSiteParameters(std::int32_t hioccSmoothingFactor, std::int32_t hioccScanRate,
                                        std::int32_t hioccArtRaisingLevel, std::int32_t hioccZeroOccupancy,
                                        std::int32_t flowAggPeriod, std::int32_t flowSmoothingFactor,
                                        std::int32_t speedAggPeriod, std::int32_t speedSmoothingFactor,
                                        std::int32_t hiocc2BufferLength)
{
    m_siteParameters.Set(hioccSmoothingFactor, hioccScanRate, hioccArtRaisingLevel, hioccZeroOccupancy, flowAggPeriod,
                         flowSmoothingFactor, speedAggPeriod, speedSmoothingFactor, hiocc2BufferLength);
}

void BexorRcc::GetDefaultSiteParameters(std::int32_t& hioccSmoothingFactor, std::int32_t& hioccScanRate,
                                        std::int32_t& hioccArtRaisingLevel, std::int32_t& hioccZeroOccupancy,
                                        std::int32_t& flowAggPeriod, std::int32_t& flowSmoothingFactor,
                                        std::int32_t& speedAggPeriod, std::int32_t& speedSmoothingFactor) const
{
    m_siteParameters.Get(hioccSmoothingFactor, hioccScanRate, hioccArtRaisingLevel, hioccZeroOccupancy, flowAggPeriod,
                         flowSmoothingFactor, speedAggPeriod, speedSmoothingFactor);
}

void BexorRcc::GetDefaultHiocc2SiteParameters(std::int32_t& hioccSmoothingFactor,
                                              std::int32_t& hiocc2BufferLength) const
{
    m_siteParameters.GetHiocc2(hioccSmoothingFactor, hiocc2BufferLength);
}

void BexorRcc::SetDefaultLaneParameters(std::int32_t hioccOccPeriod, std::int32_t hioccOccThreshold,
                                        std::int32_t hioccLowerOcc, std::int32_t hiocc2CurrentSpeedThreshold,
                                        std::int32_t hiocc2SmoothSpeedThreshold, std::int32_t hiocc2ArtificialSpeed,
                                        std::int32_t hiocc2PreSetSpeed, std::int32_t hiocc2NumberOfVehicles)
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

void BexorRcc::GetDefaultHioccLaneParameters(std::int32_t& hioccOccPeriod, std::int32_t& hioccOccThreshold,
                                             std::int32_t& hioccLowerOcc) const
{
    hioccOccPeriod = m_hioccOccPeriod;
    hioccOccThreshold = m_hioccOccThreshold;
    hioccLowerOcc = m_hioccLowerOcc;
}

void BexorRcc::GetDefaultHiocc2LaneParameters(std::int32_t& hiocc2CurrentSpeedThreshold,
                                              std::int32_t& hiocc2SmoothSpeedThreshold,
                                              std::int32_t& hiocc2ArtificialSpeed, std::int32_t& hiocc2PreSetSpeed,
                                              std::int32_t& hiocc2NumberOfVehicles) const
{
    hiocc2CurrentSpeedThreshold = m_hiocc2CurrentSpeedThreshold;
    hiocc2SmoothSpeedThreshold = m_hiocc2SmoothSpeedThreshold;
    hiocc2ArtificialSpeed = m_hiocc2ArtificialSpeed;
    hiocc2PreSetSpeed = m_hiocc2PreSetSpeed;
    hiocc2NumberOfVehicles = m_hiocc2NumberOfVehicles;
}

void BexorRcc::SetDefaultLaneFallFlow(std::int32_t n, std::int32_t l, std::int32_t value)
{
    m_laneFallFlow.Set(n, l, value);
}

void BexorRcc::SetDefaultLaneRiseFlow(std::int32_t n, std::int32_t l, std::int32_t value)
{
    m_laneRiseFlow.Set(n, l, value);
}

void BexorRcc::SetDefaultLaneFallSpeed(std::int32_t n, std::int32_t l, std::int32_t value)
{
    m_laneFallSpeed.Set(n, l, value);
}

void BexorRcc::SetDefaultLaneRiseSpeed(std::int32_t n, std::int32_t l, std::int32_t value)
{
    m_laneRiseSpeed.Set(n, l, value);
}

void BexorRcc::GetDefaultLaneFallFlow(std::int32_t n, std::int32_t l, std::int32_t& value) const
{
    m_laneFallFlow.Get(n, l, value);
}

void BexorRcc::GetDefaultLaneRiseFlow(std::int32_t n, std::int32_t l, std::int32_t& value) const
{
    m_laneRiseFlow.Get(n, l, value);
}

void BexorRcc::GetDefaultLaneFallSpeed(std::int32_t n, std::int32_t l, std::int32_t& value) const
{
    m_laneFallSpeed.Get(n, l, value);
}

void BexorRcc::GetDefaultLaneRiseSpeed(std::int32_t n, std::int32_t l, std::int32_t& value) const
{
    m_laneRiseSpeed.Get(n, l, value);
}

void BexorRcc::SelectControlOffice(const std::string& code)
{
    m_controlOfficeNumber = ControlOfficeNumberFromCode(code, m_controlOfficeNumber);
    if (BexorControlOffice* controlOffice = FindControlOffice(DeviceKey(m_controlOfficeNumber, 0, 0, 0, 0, "")))
        controlOffice->SetSelected(1);
}
