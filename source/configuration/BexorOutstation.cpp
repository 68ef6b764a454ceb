#include "configuration/BexorOutstation.h"

BexorOutstation::BexorOutstation(std::uint8_t controlOffice, std::uint8_t lcc, std::uint8_t transponder,
                                 std::uint8_t device, std::string geographicAddress)
    : Qelm2Device(controlOffice, lcc, transponder, device, std::move(geographicAddress))
{
    ResetDetails();
}

BexorOutstation::~BexorOutstation()
{
    m_sites.Clear();
}

void BexorOutstation::ResetDetails()
{
    SetDetails(0, 0, "", 0);
    m_loops = {};
}

void BexorOutstation::SetDetails(std::uint8_t commFlag, std::int32_t reportingOffset, const std::string& description,
                                 std::uint8_t outstationDefaults)
{
    m_commFlag = commFlag;
    m_reportingOffset = reportingOffset;
    m_description = description;
    m_outstationDefaults = outstationDefaults;
}

void BexorOutstation::GetDetails(std::uint8_t& commFlag, std::int32_t& reportingOffset, std::string& description,
                                 std::uint8_t& outstationDefaults) const
{
    commFlag = m_commFlag;
    reportingOffset = m_reportingOffset;
    description = m_description;
    outstationDefaults = m_outstationDefaults;
}

void BexorOutstation::SetLoopValue(std::int32_t index, std::int32_t value)
{
    if (index >= 0 && index < kLoops)
        m_loops[static_cast<std::size_t>(index)] = value;
}

void BexorOutstation::GetLoopValue(std::int32_t index, std::int32_t& value) const
{
    value = index >= 0 && index < kLoops ? m_loops[static_cast<std::size_t>(index)] : 0;
}

void BexorOutstation::SetCommonConfiguration(std::int32_t maxPresenceTime, std::int32_t maxAbsenceTime,
                                             std::int32_t oalLoggingControl)
{
    m_commonConfiguration.Set(maxPresenceTime, maxAbsenceTime, oalLoggingControl);
}

void BexorOutstation::GetCommonConfiguration(std::int32_t& maxPresenceTime, std::int32_t& maxAbsenceTime,
                                             std::int32_t& oalLoggingControl) const
{
    m_commonConfiguration.Get(maxPresenceTime, maxAbsenceTime, oalLoggingControl);
}

bool BexorOutstation::AddSite(BexorSite* site)
{
    return site && m_sites.Add(AddressKey(*site, site->GetSiteAddress()), site);
}

BexorSite* BexorOutstation::FindSiteByAddress(std::uint8_t siteAddress) const
{
    for (BexorSite* site : m_sites)
        if (site->GetSiteAddress() == siteAddress)
            return site;
    return nullptr;
}

BexorSite* BexorOutstation::GetFirstSite() { return m_sites.GetFirst(); }
BexorSite* BexorOutstation::GetNextSite() { return m_sites.GetNext(); }
std::int32_t BexorOutstation::GetSiteCount() const { return m_sites.Count(); }
