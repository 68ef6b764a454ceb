#include "configuration/DeviceKey.h"

#include <tuple>

DeviceKey::DeviceKey(std::uint8_t controlOffice, std::uint8_t lcc, std::uint8_t transponder, std::uint8_t device,
                     std::uint8_t site, std::string name)
    : m_controlOffice(controlOffice), m_lcc(lcc), m_transponder(transponder), m_device(device), m_site(site),
      m_name(std::move(name))
{
}

bool DeviceKey::operator<(const DeviceKey& other) const
{
    auto bytes = [](const DeviceKey& k) {
        return std::tie(k.m_controlOffice, k.m_lcc, k.m_transponder, k.m_device, k.m_site);
    };
    if (bytes(*this) != bytes(other))
        return bytes(*this) < bytes(other);
    // std::string compares through char_traits<char>, which orders as unsigned char.
    return m_name.compare(other.m_name) < 0;
}
