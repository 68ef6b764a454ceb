#pragma once
// Key of every map in both network trees: five address bytes, then a name
// (the geographic address of a signal site, empty for every other node).

#include <cstdint>
#include <string>

class DeviceKey {
public:
    DeviceKey(std::uint8_t controlOffice, std::uint8_t lcc, std::uint8_t transponder, std::uint8_t device,
              std::uint8_t site, std::string name);

    // Bytes in turn as unsigned values, then the name by unsigned bytes.
    bool operator<(const DeviceKey& other) const;

    std::uint8_t m_controlOffice;
    std::uint8_t m_lcc;
    std::uint8_t m_transponder;
    std::uint8_t m_device;
    std::uint8_t m_site;
    std::string m_name;
};
