#include "configuration/BexorRcc.h"

#include "configuration/ControlOfficeCode.h"
#include "configuration/LevelKeys.h"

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
    return controlOffice && m_controlOffices.Add(ControlOfficeKey(*controlOffice), controlOffice);
}

BexorControlOffice* BexorRcc::FindControlOffice(DeviceKey key) const
{
    return m_controlOffices.Find(key);
}

// The outstation of a site, reached by the site's own address bytes.
BexorOutstation* BexorRcc::OutstationOf(const Qelm2Device& node) const
{
    BexorTransponder* transponder = FindTransponderOf(m_controlOffices, node);
    return transponder ? transponder->FindOutstation(AddressKey(node)) : nullptr;
}

bool BexorRcc::AddLcc(BexorLcc* lcc)
{
    BexorControlOffice* controlOffice = lcc ? m_controlOffices.Find(ControlOfficeKey(*lcc)) : nullptr;
    return controlOffice && controlOffice->AddLcc(lcc);
}

bool BexorRcc::AddTransponder(BexorTransponder* transponder)
{
    BexorLcc* lcc = transponder ? FindLccOf(m_controlOffices, *transponder) : nullptr;
    return lcc && lcc->AddTransponder(transponder);
}

bool BexorRcc::AddOutstation(BexorOutstation* outstation)
{
    BexorTransponder* transponder = outstation ? FindTransponderOf(m_controlOffices, *outstation) : nullptr;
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
    m_commonConfiguration.Set(maxPresenceTime, maxAbsenceTime, oalLoggingControl);
}

void BexorRcc::GetDefaultCommonConfiguration(std::int32_t& maxPresenceTime, std::int32_t& maxAbsenceTime,
                                             std::int32_t& oalLoggingControl) const
{
    m_commonConfiguration.Get(maxPresenceTime, maxAbsenceTime, oalLoggingControl);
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
    m_laneValues.Set(hioccOccPeriod, hioccOccThreshold, hioccLowerOcc, hiocc2CurrentSpeedThreshold,
                     hiocc2SmoothSpeedThreshold, hiocc2ArtificialSpeed, hiocc2PreSetSpeed, hiocc2NumberOfVehicles);
}

void BexorRcc::GetDefaultHioccLaneParameters(std::int32_t& hioccOccPeriod, std::int32_t& hioccOccThreshold,
                                             std::int32_t& hioccLowerOcc) const
{
    m_laneValues.GetHiocc(hioccOccPeriod, hioccOccThreshold, hioccLowerOcc);
}

void BexorRcc::GetDefaultHiocc2LaneParameters(std::int32_t& hiocc2CurrentSpeedThreshold,
                                              std::int32_t& hiocc2SmoothSpeedThreshold,
                                              std::int32_t& hiocc2ArtificialSpeed, std::int32_t& hiocc2PreSetSpeed,
                                              std::int32_t& hiocc2NumberOfVehicles) const
{
    m_laneValues.GetHiocc2(hiocc2CurrentSpeedThreshold, hiocc2SmoothSpeedThreshold, hiocc2ArtificialSpeed,
                           hiocc2PreSetSpeed, hiocc2NumberOfVehicles);
}

void BexorRcc::SetDefaultLaneTables(const LaneTables& tables)
{
    m_laneTables = tables;
}

void BexorRcc::SelectControlOffice(const std::string& code)
{
    m_controlOfficeNumber = ControlOfficeNumberFromCode(code, m_controlOfficeNumber);
    if (BexorControlOffice* controlOffice = m_controlOffices.Find(ControlOfficeKey(m_controlOfficeNumber)))
        controlOffice->SetSelected(1);
}
