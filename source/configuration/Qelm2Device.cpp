#include "configuration/Qelm2Device.h"

#include "configuration/Conversions.h"

#include <charconv>

Qelm2Device::Qelm2Device(std::uint8_t controlOffice, std::uint8_t lcc, std::uint8_t transponder,
                         std::uint8_t device, std::string geographicAddress)
    : m_coAddress(controlOffice), m_lccAddress(lcc), m_tprAddress(transponder), m_devAddress(device),
      m_geographicAddress(std::move(geographicAddress))
{
}

std::uint8_t Qelm2Device::GetControlOfficeAddress() const { return m_coAddress; }
std::uint8_t Qelm2Device::GetLccAddress() const { return m_lccAddress; }
std::uint8_t Qelm2Device::GetTransponderAddress() const { return m_tprAddress; }
std::uint8_t Qelm2Device::GetDeviceAddress() const { return m_devAddress; }
const std::string& Qelm2Device::GetGeographicAddress() const { return m_geographicAddress; }

// Put together by hand, without a formatter: the writers ask for the address
// of every node they write.
std::string Qelm2Device::GetElectronicAddress() const
{
    char text[16];
    char* out = PutOctalByte(text, m_coAddress);
    *out++ = '/';
    out = std::to_chars(out, text + sizeof text, m_lccAddress).ptr;
    *out++ = '/';
    out = PutOctalByte(out, m_tprAddress);
    *out++ = '/';
    out = PutOctalByte(out, m_devAddress);
    return std::string(text, out);
}

void Qelm2Device::SetSelected(std::uint8_t selected) { m_selected = selected; }
std::uint8_t Qelm2Device::IsSelected() const { return m_selected; }

void Qelm2Device::SetIpSettings(const std::string& ipAddress, std::int32_t port, const std::string& gateway,
                                const std::string& subnetMask)
{
    m_ipAddress = ipAddress;
    m_port = port;
    m_gateway = gateway;
    m_subnetMask = subnetMask;
}

const std::string& Qelm2Device::GetIpAddress() const { return m_ipAddress; }
std::int32_t Qelm2Device::GetPort() const { return m_port; }
const std::string& Qelm2Device::GetGateway() const { return m_gateway; }
const std::string& Qelm2Device::GetSubnetMask() const { return m_subnetMask; }
DeviceKind Qelm2Device::GetKind() const { return DeviceKind::Node; }
