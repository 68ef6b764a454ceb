#pragma once
// Keys of the levels above the devices: only the bytes of a node's own level
// and above count, every byte below is 0 whatever the node holds there. Both
// roots walk down to a node's parent with them.

#include "configuration/DeviceKey.h"
#include "configuration/Qelm2Device.h"

#include <cstdint>

DeviceKey ControlOfficeKey(std::uint8_t controlOffice);
DeviceKey LccKey(std::uint8_t controlOffice, std::uint8_t lcc);
DeviceKey TransponderKey(std::uint8_t controlOffice, std::uint8_t lcc, std::uint8_t transponder);

// The same keys taken from a node's own address bytes.
DeviceKey ControlOfficeKey(const Qelm2Device& node);
DeviceKey LccKey(const Qelm2Device& node);
DeviceKey TransponderKey(const Qelm2Device& node);

// A signal site: its transponder's bytes, named by its geographic address.
DeviceKey SigSiteKey(const Qelm2Device& site);

// A node's LCC and transponder, found from a root's control offices by the
// node's own address bytes; null where a level is missing.
template <class ControlOffices>
auto FindLccOf(const ControlOffices& controlOffices, const Qelm2Device& node)
{
    auto* controlOffice = controlOffices.Find(ControlOfficeKey(node));
    return controlOffice ? controlOffice->FindLcc(LccKey(node)) : nullptr;
}

template <class ControlOffices>
auto FindTransponderOf(const ControlOffices& controlOffices, const Qelm2Device& node)
{
    auto* lcc = FindLccOf(controlOffices, node);
    return lcc ? lcc->FindTransponder(TransponderKey(node)) : nullptr;
}
