#pragma once
// Steps shared by the importers that fill the signalling-side tree: the
// parents of a record created where they are missing, and the device that the
// catalogue's kind of a sign type calls for.

#include "configuration/SignRcc.h"

#include <cstdint>
#include <functional>
#include <string>

class SignInfo;

// Where a record puts its device: the four address bytes and the geographic
// address, which parents created for the record take as well.
struct DevicePlace {
    std::uint8_t controlOffice = 0;
    std::uint8_t lcc = 0;
    std::uint8_t transponder = 0;
    std::uint8_t device = 0;
    std::string geographicAddress;
};

// The LCC of the place, its control office and itself created where missing.
SignLcc* FindOrAddSignLcc(SignRcc& rcc, const DevicePlace& place);
// The same down to the transponder.
SignTransponder* FindOrAddSignTransponder(SignRcc& rcc, const DevicePlace& place);

// Puts an indicator on the first MS3 or MS4 sign of the transponder at the
// place's geographic address, whether or not that sign carries one already:
// the place's device address, the type, the IP address and the port become
// the sign's EMI settings. False when there is no such sign.
bool AttachToSign(SignTransponder& transponder, const DevicePlace& place, std::int32_t type,
                  const std::string& ipAddress, std::int32_t port);

// Adds a MatrixIndicator of `type` with db1 and db2 of the catalogue's EMI
// record of that type, 0 where there is none, after `prepare` has finished
// it. One that its transponder refuses is destroyed.
void AddCatalogueIndicator(SignRcc& rcc, const SignInfo& catalogue, std::int32_t type, const DevicePlace& place,
                           const std::function<void(Qelm2Device&)>& prepare = {});

// Creates the device of the catalogue's kind of `type` (EMI, EMS, MS3, MS4,
// VMS or CIE; a type held only as TUN counts as CIE) with the catalogue's
// settings of that type, 0 where it supplies none, lets `prepare` finish it and
// adds it to the tree. A device that its transponder refuses is destroyed.
// False, creating nothing, for a type that the catalogue lacks.
bool AddCatalogueDevice(SignRcc& rcc, const SignInfo& catalogue, std::int32_t type, const DevicePlace& place,
                        const std::function<void(Qelm2Device&)>& prepare = {});
