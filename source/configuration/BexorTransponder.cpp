#include "configuration/BexorTransponder.h"

BexorTransponder::BexorTransponder(std::uint8_t controlOffice, std::uint8_t lcc, std::uint8_t transponder,
                                   std::uint8_t device, std::string geographicAddress)
    : Qelm2Device(controlOffice, lcc, transponder, device, std::move(geographicAddress))
{
}

BexorTransponder::~BexorTransponder()
{
    Clear();
}

bool BexorTransponder::AddOutstation(BexorOutstation* outstation)
{
    return outstation && m_outstations.Add(AddressKey(*outstation), outstation);
}

BexorOutstation* BexorTransponder::FindOutstation(DeviceKey key) const { return m_outstations.Find(key); }
BexorOutstation* BexorTransponder::GetFirstOutstation() { return m_outstations.GetFirst(); }
BexorOutstation* BexorTransponder::GetNextOutstation() { return m_outstations.GetNext(); }
void BexorTransponder::Clear() { m_outstations.Clear(); }

void BexorTransponder::SetLccConnection(std::uint8_t connection) { m_lccConnection = connection; }
std::uint8_t BexorTransponder::GetLccConnection() const { return m_lccConnection; }
void BexorTransponder::SetIpEnabled(std::uint8_t ipEnabled) { m_ipEnabled = ipEnabled; }
std::uint8_t BexorTransponder::IsIpEnabled() const { return m_ipEnabled; }

std::int32_t BexorTransponder::CountSelectedOutstations() const
{
    std::int32_t count = 0;
    for (const BexorOutstation* outstation : m_outstations)
        if (outstation->IsSelected() != 0)
            ++count;
    return count;
}

BexorSite* BexorTransponder::FindSiteByAddress(std::uint8_t siteAddress) const
{
    for (const BexorOutstation* outstation : m_outstations)
        if (BexorSite* site = outstation->FindSiteByAddress(siteAddress))
            return site;
    return nullptr;
}
