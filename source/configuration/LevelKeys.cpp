#include "configuration/LevelKeys.h"

DeviceKey ControlOfficeKey(std::uint8_t controlOffice)
{
    return DeviceKey(controlOffice, 0, 0, 0, 0, "");
}

DeviceKey LccKey(std::uint8_t controlOffice, std::uint8_t lcc)
{
    return DeviceKey(controlOffice, lcc, 0, 0, 0, "");
}

DeviceKey TransponderKey(std::uint8_t controlOffice, std::uint8_t lcc, std::uint8_t transponder)
{
    return DeviceKey(controlOffice, lcc, transponder, 0, 0, "");
}

DeviceKey ControlOfficeKey(const Qelm2Device& node)
{
    return ControlOfficeKey(node.GetControlOfficeAddress());
}

DeviceKey LccKey(const Qelm2Device& node)
{
    return LccKey(node.GetControlOfficeAddress(), node.GetLccAddress());
}

DeviceKey TransponderKey(const Qelm2Device& node)
{
    return TransponderKey(node.GetControlOfficeAddress(), node.GetLccAddress(), node.GetTransponderAddress());
}

DeviceKey SigSiteKey(const Qelm2Device& site)
{
    return DeviceKey(site.GetControlOfficeAddress(), site.GetLccAddress(), site.GetTransponderAddress(), 0, 0,
                     site.GetGeographicAddress());
}
