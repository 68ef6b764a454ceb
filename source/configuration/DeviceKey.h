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
    // Inline: every lookup in the trees makes several of these comparisons.
    bool operator<(const DeviceKey& other) const
    {
        const std::uint64_t bytes = Bytes(), otherBytes = other.Bytes();
        if (bytes != otherBytes)
            return bytes < otherBytes;
        // std::string compares through char_traits<char>, which orders as
        // unsigned char.
        return m_name.compare(other.m_name) < 0;
    }

    std::uint8_t m_controlOffice;
    std::uint8_t m_lcc;
    std::uint8_t m_transponder;
    std::uint8_t m_device;
    std::uint8_t m_site;
    std::string m_name;

private:
    // The five bytes as one number that orders as they do in turn.
    std::uint64_t Bytes() const
    {
        return std::uint64_t {m_controlOffice} << 32 | std::uint64_t {m_lcc} << 24
               | std::uint64_t {m_transponder} << 16 | std::uint64_t {m_device} << 8 | m_site;
    }
};
