#include "configuration/ControlOfficeCode.h"

#include "configuration/Conversions.h"

#include <string_view>

namespace {

struct CodeAddress {
    std::string_view code;
    const char* octalAddress;
};

constexpr CodeAddress kCodes[] = {
    {"10", "012"}, {"20", "024"}, {"30", "036"}, {"40", "050"}, {"50", "062"},
    {"60", "074"}, {"70", "106"}, {"79", "117"}, {"90", "132"},
};

} // namespace

std::uint8_t ControlOfficeNumberFromCode(const std::string& code, std::uint8_t current)
{
    for (const auto& entry : kCodes)
        if (entry.code == code)
            return OctalTextToByte(entry.octalAddress);
    return current;
}
