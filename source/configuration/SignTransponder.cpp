#include "configuration/SignTransponder.h"

#include "configuration/LevelKeys.h"

namespace {

// The indicator settings of an MS3 or MS4 sign; null for any other device.
const AttachedIndicator* SignIndicator(const Qelm2Device& device)
{
    if (auto* ms3 = dynamic_cast<const MS3Sign*>(&device))
        return ms3;
    if (auto* ms4 = dynamic_cast<const MS4Sign*>(&device))
        return ms4;
    return nullptr;
}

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
    m_devices.Clear();
    m_sigSites.Clear();
}

bool SignTransponder::AddDevice(Qelm2Device* device)
{
    return device && m_devices.Add(AddressKey(*device), device);
}

bool SignTransponder::AddMatrixIndicator(MatrixIndicator* device) { return AddDevice(device); }
bool SignTransponder::AddMessageSign(MessageSign* device) { return AddDevice(device); }
bool SignTransponder::AddMS3Sign(MS3Sign* device) { return AddDevice(device); }
bool SignTransponder::AddMS4Sign(MS4Sign* device) { return AddDevice(device); }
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

SigSite* SignTransponder::FindSigSite(const std::string& geographicAddress) const
{
    for (SigSite* site : m_sigSites)
        if (site->GetGeographicAddress() == geographicAddress)
            return site;
    return nullptr;
}

Qelm2Device* SignTransponder::FindMS3OrMS4Sign(const std::string& geographicAddress, bool nameOnly) const
{
    for (Qelm2Device* device : m_devices) {
        const AttachedIndicator* sign = SignIndicator(*device);
        if (!sign || device->GetGeographicAddress() != geographicAddress)
            continue;
        if (nameOnly || EmiType(*sign) > 0)
            return device;
    }
    return nullptr;
}

void SignTransponder::RemoveDevice(Qelm2Device* device)
{
    m_devices.Remove(device);
}
