#pragma once
// What the writers of the signalling-side files share: the walk over the part
// of the tree the user selected, the device values they write by class, and
// the small text forms of those values.

#include "export/Exportfile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Qelm2Device;

// The selected devices below the selected LCCs and transponders of the first
// selected control office, each level in key order. No value when no file is
// due: no control office is selected, or the first selected one has no LCC.
std::optional<std::vector<Qelm2Device*>> SelectedSignDevices(SignRcc& rcc);

// The classes of the signalling-side devices, told apart by an exact class
// test.
enum class SignDeviceClass {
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
    Other,
};

// The indicator an MS3 or MS4 sign carries as its EMI settings.
struct EmiSettings {
    std::uint8_t address = 0;
    std::int32_t type = 0;
    std::string ipAddress;
    std::int32_t port = 0;
};

// A device's class and the settings the writers take from it; a setting its
// class lacks stays 0. A tunnel device's device type serves as its type
// number, under which the catalogue holds its TUN record.
struct SignDeviceValues {
    SignDeviceClass deviceClass = SignDeviceClass::Other;
    std::int32_t type = 0;
    std::int32_t cieMode = 0;
    std::int32_t lineCount = 0;
    std::int32_t reducedLength = 0;
    std::int32_t confirmationTime = 0;
    std::uint8_t db1 = 0;
    std::uint8_t db2 = 0;
    EmiSettings emi; // MS3 and MS4 signs only
};
SignDeviceValues ReadSignDevice(const Qelm2Device& device);

// The label the sibling tools expect for an MS4 sign without an indicator,
// chosen by the fourth character of its QNL mnemonic.
std::string Ms4PlainMnemonic(const std::string& qnlMnemonic);

// The catalogue's text of a device's CIE mode; "0" for a mode outside the
// enumeration.
std::string CieModeText(std::int32_t cieMode);

// "ip:port".
std::string IpAndPortText(const std::string& ipAddress, std::int32_t port);
// Upper-case hexadecimal without leading zeros: 10 gives "A", 0 gives "0".
std::string HexAddressText(std::uint8_t address);
// Eight binary digits.
std::string BinaryByteText(std::uint8_t value);
