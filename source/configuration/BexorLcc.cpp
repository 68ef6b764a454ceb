#include "configuration/BexorLcc.h"

BexorLcc::BexorLcc(std::uint8_t controlOffice, std::uint8_t lcc, std::uint8_t transponder, std::uint8_t device,
                   std::string geographicAddress)
    : Qelm2Device(controlOffice, lcc, transponder, device, std::move(geographicAddress))
{
}

BexorLcc::~BexorLcc()
{
    Clear();
}

bool BexorLcc::AddTransponder(BexorTransponder* transponder)
{
    return transponder && m_transponders.Add(AddressKey(*transponder), transponder);
}

BexorTransponder* BexorLcc::FindTransponder(DeviceKey key) const { return m_transponders.Find(key); }
BexorTransponder* BexorLcc::GetFirstTransponder() { return m_transponders.GetFirst(); }
BexorTransponder* BexorLcc::GetNextTransponder() { return m_transponders.GetNext(); }
void BexorLcc::Clear() { m_transponders.Clear(); }

void BexorLcc::SetPrimaryIpAddress(const std::string& ipAddress) { m_primaryIpAddress = ipAddress; }
std::string BexorLcc::GetPrimaryIpAddress() const { return m_primaryIpAddress; }
void BexorLcc::SetSlaveIpAddress(const std::string& ipAddress) { m_slaveIpAddress = ipAddress; }
std::string BexorLcc::GetSlaveIpAddress() const { return m_slaveIpAddress; }
void BexorLcc::SetMasterSlave(std::uint8_t masterSlave) { m_masterSlave = masterSlave; }
std::uint8_t BexorLcc::IsMasterSlave() const { return m_masterSlave; }
void BexorLcc::SetRole(std::uint8_t role) { m_role = role; }
std::uint8_t BexorLcc::GetRole() const { return m_role; }

std::int32_t BexorLcc::CountActiveTransponders() const
{
    std::int32_t count = 0;
    for (const BexorTransponder* transponder : m_transponders)
        if (transponder->IsSelected() != 0 && transponder->CountSelectedOutstations() > 0)
            ++count;
    return count;
}
