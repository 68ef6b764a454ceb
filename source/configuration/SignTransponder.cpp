#include "configuration/SignTransponder.h"

#include "configuration/LevelKeys.h"

namespace {

std::int32_t EmiType(const AttachedIndicator& indicator)
{
    std::uint8_t address;
    std::int32_t type, port;
    std::string ipAddress;
    indicator.GetEmiSettings(address, type, ipAddress, port);
    return type;
}

} // namespace

SignTransponder::~SignTransponder()
{
    Clear();
}

void SignTransponder::Clear()
{
    m_signs.clear();
    m_devices.Clear();
    m_sigSites.Clear();
}

bool SignTransponder::AddDevice(Qelm2Device* device)
{
    return device && m_devices.Add(AddressKey(*device), device);
}

bool SignTransponder::AddSign(Qelm2Device* sign, const AttachedIndicator* indicator)
{
    if (!AddDevice(sign))
        return false;
    m_signs.emplace(sign->GetGeographicAddress(), Sign {sign, indicator});
    return true;
}

bool SignTransponder::AddMatrixIndicator(MatrixIndicator* device) { return AddDevice(device); }
bool SignTransponder::AddMessageSign(MessageSign* device) { return AddDevice(device); }
bool SignTransponder::AddMS3Sign(MS3Sign* device) { return AddSign(device, device); }
bool SignTransponder::AddMS4Sign(MS4Sign* device) { return AddSign(device, device); }
bool SignTransponder::AddVariMessageSign(VariMessageSign* device) { return AddDevice(device); }
bool SignTransponder::AddCIESign(CIESign* device) { return AddDevice(device); }
bool SignTransponder::AddTunnelDevice(TunnelDevice* device) { return AddDevice(device); }
bool SignTransponder::AddALM(ALM* device) { return AddDevice(device); }
bool SignTransponder::AddMetDetector(MetDetector* device) { return AddDevice(device); }
bool SignTransponder::AddIntelligentIndicator(IntelligentIndicator* device) { return AddDevice(device); }

bool SignTransponder::AddSigSite(SigSite* site)
{
    return site && m_sigSites.Add(SigSiteKey(*site), site);
}

Qelm2Device* SignTransponder::GetFirstDevice() { return m_devices.GetFirst(); }
Qelm2Device* SignTransponder::GetNextDevice() { return m_devices.GetNext(); }
std::int32_t SignTransponder::GetDeviceCount() const { return m_devices.Count(); }

SigSite* SignTransponder::FindSigSite(const std::string& geographicAddress) const
{
    for (SigSite* site : m_sigSites)
        if (site->GetGeographicAddress() == geographicAddress)
            return site;
    return nullptr;
}

Qelm2Device* SignTransponder::FindMS3OrMS4Sign(const std::string& geographicAddress, bool nameOnly) const
{
    // Of the signs at that address, the first in key order that counts.
    Qelm2Device* found = nullptr;
    const auto [first, last] = m_signs.equal_range(geographicAddress);
    for (auto position = first; position != last; ++position) {
        const Sign& sign = position->second;
        if ((!found || AddressKey(*sign.device) < AddressKey(*found)) && (nameOnly || EmiType(*sign.indicator) > 0))
            found = sign.device;
    }
    return found;
}

void SignTransponder::RemoveDevice(Qelm2Device* device)
{
    // Only a sign that this transponder holds is in its index.
    if (AttachedIndicatorOf(device)) {
        const auto [first, last] = m_signs.equal_range(device->GetGeographicAddress());
        for (auto position = first; position != last; ++position) {
            if (position->second.device == device) {
                m_signs.erase(position);
                break;
            }
        }
    }
    m_devices.Remove(device);
}
