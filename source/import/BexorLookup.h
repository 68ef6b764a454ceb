#pragma once
// The nodes of the detection-side tree that a table row names by its address
// bytes; null where a level on the way is missing.

#include "configuration/BexorRcc.h"

#include <cstdint>

BexorLcc* FindBexorLcc(const BexorRcc& rcc, std::uint8_t controlOffice, std::uint8_t lcc);
BexorTransponder* FindBexorTransponder(const BexorRcc& rcc, std::uint8_t controlOffice, std::uint8_t lcc,
                                       std::uint8_t transponder);
BexorOutstation* FindBexorOutstation(const BexorRcc& rcc, std::uint8_t controlOffice, std::uint8_t lcc,
                                     std::uint8_t transponder, std::uint8_t outstation);
// Rows of the site tables name no outstation: the site is that of the first
// outstation of the transponder, in key order, with the site address.
BexorSite* FindBexorSite(const BexorRcc& rcc, std::uint8_t controlOffice, std::uint8_t lcc, std::uint8_t transponder,
                         std::uint8_t siteAddress);
