#pragma once
// The matrix indicator that an MS3 or MS4 sign carries as its EMI settings in
// place of an indicator device of its own. An EMI type above 0 means that an
// indicator is attached.

#include <cstdint>
#include <string>

class Qelm2Device;

class AttachedIndicator {
public:
    // Replaces all four values.
    void SetEmiSettings(std::uint8_t emiAddress, std::int32_t emiType, std::string emiIpAddress,
                        std::int32_t emiPort);
    void GetEmiSettings(std::uint8_t& emiAddress, std::int32_t& emiType, std::string& emiIpAddress,
                        std::int32_t& emiPort) const;

protected:
    // Part of a sign only; signs are destroyed through their device base.
    AttachedIndicator() = default;
    ~AttachedIndicator() = default;

private:
    std::uint8_t m_emiAddress = 0;
    std::int32_t m_emiType = 0;
    std::string m_emiIpAddress;
    std::int32_t m_emiPort = 0;
};

// The indicator settings of an MS3 or MS4 sign, found by the kind the device
// reports; null for a device of any other class, and for null.
AttachedIndicator* AttachedIndicatorOf(Qelm2Device* device);
const AttachedIndicator* AttachedIndicatorOf(const Qelm2Device* device);
