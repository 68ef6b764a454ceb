#pragma once
// Common base of every network node and device of both trees: the four
// address bytes, the geographic address, the selection flag and IP settings.

#include <cstdint>
#include <string>

// The class of a node, as the node reports it, so that the users of the
// signalling-side tree tell its devices apart without a run-time class test.
// Every other node (the containers of both trees, the outstations and sites
// of the detection side) is a Node.
enum class DeviceKind : std::uint8_t {
    Node,
    MatrixIndicator,
    MessageSign,
    MS3Sign,
    MS4Sign,
    VariMessageSign,
    CIESign,
    TunnelDevice,
    ALM,
    MetDetector,
    IntelligentIndicator,
    SigSite,
};

class Qelm2Device {
public:
    Qelm2Device(std::uint8_t controlOffice, std::uint8_t lcc, std::uint8_t transponder, std::uint8_t device,
                std::string geographicAddress);
    // Nodes are owned and destroyed through this base.
    virtual ~Qelm2Device() = default;

    Qelm2Device(const Qelm2Device&) = delete;
    Qelm2Device& operator=(const Qelm2Device&) = delete;

    virtual std::uint8_t GetControlOfficeAddress() const;
    virtual std::uint8_t GetLccAddress() const;
    virtual std::uint8_t GetTransponderAddress() const;
    virtual std::uint8_t GetDeviceAddress() const;
    virtual const std::string& GetGeographicAddress() const;
    // "ooo/d/ooo/ooo": control office, transponder and device in three octal
    // digits, the LCC in decimal.
    virtual std::string GetElectronicAddress() const;
    virtual void SetSelected(std::uint8_t selected);
    virtual std::uint8_t IsSelected() const;
    virtual void SetIpSettings(const std::string& ipAddress, std::int32_t port, const std::string& gateway,
                               const std::string& subnetMask);
    virtual const std::string& GetIpAddress() const;
    virtual std::int32_t GetPort() const;
    virtual const std::string& GetGateway() const;
    virtual const std::string& GetSubnetMask() const;

    // Overridden by each device class with its own kind.
    virtual DeviceKind GetKind() const;

private:
    std::uint8_t m_coAddress;
    std::uint8_t m_lccAddress;
    std::uint8_t m_tprAddress;
    std::uint8_t m_devAddress;
    std::string m_geographicAddress;
    std::uint8_t m_selected = 0;
    std::string m_ipAddress;
    std::int32_t m_port = 0;
    std::string m_gateway;
    std::string m_subnetMask;
};

// The node as the device class `Device`, or null when it is of another class:
// a test of the kind the node reports.
template <class Device>
Device* As(Qelm2Device* node)
{
    return node && node->GetKind() == Device::kKind ? static_cast<Device*>(node) : nullptr;
}

template <class Device>
const Device* As(const Qelm2Device* node)
{
    return node && node->GetKind() == Device::kKind ? static_cast<const Device*>(node) : nullptr;
}
