// The address conversions and text routines on any text, and on numbers,
// bases and widths taken from the first bytes.

#include "FuzzSupport.h"
#include "configuration/Conversions.h"
#include "platform/Exception.h"

#include <cstring>
#include <string>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    try {
        OctalTextToByte(text);
    } catch (const ERangeError&) {
        FUZZ_CHECK(text.size() == 1 || text.size() == 2);
    }
    HexTextToByte(text);

    std::string trimmed = text;
    Trim(trimmed);
    FUZZ_CHECK(trimmed.empty() || (!IsBlank(trimmed.front()) && !IsBlank(trimmed.back())));
    std::string both = text;
    TrimLeft(both);
    TrimRight(both);
    FUZZ_CHECK(both == trimmed);
    std::string upper = text;
    ToUpper(upper);
    FUZZ_CHECK(upper.size() == text.size());

    if (size < 7)
        return 0;
    const std::uint8_t byte = data[0];
    FUZZ_CHECK(OctalTextToByte(ByteToOctalText(byte)) == byte);
    FUZZ_CHECK(HexTextToByte(ByteToHexText(byte)) == byte);
    std::uint32_t number = 0;
    std::memcpy(&number, data + 1, sizeof number);
    const auto base = static_cast<std::int8_t>(data[5]);
    const auto width = static_cast<std::int8_t>(data[6]);
    const std::string digits = UIntToText(number, base, width);
    FUZZ_CHECK(!digits.empty() && static_cast<int>(digits.size()) >= width);
    const std::string bits = IntToBinaryText(static_cast<std::int32_t>(number), width);
    FUZZ_CHECK(bits.size() >= 1 && static_cast<int>(bits.size()) >= width);
    FUZZ_CHECK(bits.find_first_not_of("01") == std::string::npos);
    return 0;
}
