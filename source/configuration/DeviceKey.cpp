#include "configuration/DeviceKey.h"

DeviceKey::DeviceKey(std::uint8_t controlOffice, std::uint8_t lcc, std::uint8_t transponder, std::uint8_t device,
                     std::uint8_t site, std::string name)
    : m_controlOffice(controlOffice), m_lcc(lcc), m_transponder(transponder), m_device(device), m_site(site),
      m_name(std::move(name))
{
}
