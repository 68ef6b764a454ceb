#pragma once
// What the list pages show, decided apart from the controls that show it:
// the items of the KAVE flow's LCC list with the role each stands for, and
// the values of a sign's detail pane. Plain functions of the tree and the
// catalogue, with no Qt.

#include <cstdint>
#include <string>
#include <vector>

class BexorLcc;
class Qelm2Device;
class SignInfo;

// The item text of a list that shows both addresses: elec, two blanks, geog.
std::string BothAddresses(const Qelm2Device& device);

// The roles of a KAVE LCC, as BexorLcc::SetRole takes them.
inline constexpr std::uint8_t LccSingle = 0;
inline constexpr std::uint8_t LccMaster = 1;
inline constexpr std::uint8_t LccSlave = 2;

// One item of the KAVE LCC list.
struct LccItem {
    std::string text;
    std::uint8_t role = LccSingle; // the role choosing this item gives the LCC
    bool preselect = false;
    bool operator==(const LccItem&) const = default;
};

// The items an LCC gets in the KAVE LCC list for the link (`ipConfig` 0
// RS485, 1 IP): one for its master or single transponders of that link and,
// for a master/slave LCC, one for its slave transponders; none when no
// transponder of that link serves a role. Only a master/slave LCC's items
// carry a suffix (" M", " S").
std::vector<LccItem> BexorLccItems(BexorLcc& lcc, std::uint8_t ipConfig);
// "Single", "Master" or "Slave".
const char* LccRoleText(std::uint8_t role);

// The two values of a sign's detail pane below its addresses.
struct SignPaneValues {
    std::string type;     // "TB Type:"
    std::string mnemonic; // "QNL Mnemonic:"
    bool operator==(const SignPaneValues&) const = default;
};

// By the device's class: a message sign or indicator shows its type number
// and its QNL mnemonic (marked " (MS3)" or " (MS4)" for those signs); a
// tunnel device its type byte in hex and the mnemonic of that byte; the
// intelligent indicator, ALM and met detector fixed texts; anything else
// nothing.
SignPaneValues SignPaneValuesOf(const Qelm2Device& device, const SignInfo& catalogue);
