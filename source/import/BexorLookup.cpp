#include "import/BexorLookup.h"

#include "configuration/LevelKeys.h"

BexorLcc* FindBexorLcc(const BexorRcc& rcc, std::uint8_t controlOffice, std::uint8_t lcc)
{
    BexorControlOffice* office = rcc.FindControlOffice(ControlOfficeKey(controlOffice));
    return office ? office->FindLcc(LccKey(controlOffice, lcc)) : nullptr;
}

BexorTransponder* FindBexorTransponder(const BexorRcc& rcc, std::uint8_t controlOffice, std::uint8_t lcc,
                                       std::uint8_t transponder)
{
    BexorLcc* parent = FindBexorLcc(rcc, controlOffice, lcc);
    return parent ? parent->FindTransponder(TransponderKey(controlOffice, lcc, transponder)) : nullptr;
}

BexorOutstation* FindBexorOutstation(const BexorRcc& rcc, std::uint8_t controlOffice, std::uint8_t lcc,
                                     std::uint8_t transponder, std::uint8_t outstation)
{
    BexorTransponder* parent = FindBexorTransponder(rcc, controlOffice, lcc, transponder);
    return parent ? parent->FindOutstation(DeviceKey(controlOffice, lcc, transponder, outstation, 0, "")) : nullptr;
}

BexorSite* FindBexorSite(const BexorRcc& rcc, std::uint8_t controlOffice, std::uint8_t lcc, std::uint8_t transponder,
                         std::uint8_t siteAddress)
{
    BexorTransponder* parent = FindBexorTransponder(rcc, controlOffice, lcc, transponder);
    return parent ? parent->FindSiteByAddress(siteAddress) : nullptr;
}
