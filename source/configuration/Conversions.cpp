#include "configuration/Conversions.h"

#include "platform/Exception.h"

namespace {

constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr char kWhiteSpace[] = "\t ";

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsCSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

std::uint8_t OctalTextToByte(std::string_view text)
{
    if (text.empty())
        return 0;
    if (text.size() < 3)
        throw ERangeError();
    // The digits are not checked: each character's code enters the formula.
    auto term = [&](std::size_t i, int shift) {
        return static_cast<unsigned>(static_cast<int>(static_cast<unsigned char>(text[i])) - '0') << shift;
    };
    return static_cast<std::uint8_t>(term(0, 6) | term(1, 3) | term(2, 0));
}

std::string ByteToOctalText(std::uint8_t value)
{
    char text[3];
    return {text, PutOctalByte(text, value)};
}

char* PutOctalByte(char* out, std::uint8_t value)
{
    out[0] = kDigits[(value >> 6) & 7];
    out[1] = kDigits[(value >> 3) & 7];
    out[2] = kDigits[value & 7];
    return out + 3;
}

std::string ByteToHexText(std::uint8_t value)
{
    return {kDigits[value >> 4], kDigits[value & 15]};
}

std::uint8_t HexTextToByte(const std::string& text)
{
    // "%x": white space, an optional sign, an optional 0x prefix, then digits;
    // the number is taken modulo 2^32.
    std::size_t i = 0;
    while (i < text.size() && IsCSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')
        && HexDigitValue(text[i + 2]) >= 0)
        i += 2;
    std::uint32_t value = 0;
    bool any = false;
    for (; i < text.size() && HexDigitValue(text[i]) >= 0; ++i) {
        value = value * 16u + static_cast<unsigned>(HexDigitValue(text[i]));
        any = true;
    }
    if (!any)
        return 0;
    if (negative)
        value = 0u - value;
    return static_cast<std::uint8_t>(value);
}

std::string IntToBinaryText(std::int32_t value, std::int32_t minWidth)
{
    auto bits = static_cast<std::uint32_t>(value);
    int count = 1;
    for (int bit = 31; bit >= 0; --bit) {
        if (bits & (1u << bit)) {
            count = bit + 1;
            break;
        }
    }
    if (count < minWidth)
        count = minWidth;
    std::string text(static_cast<std::size_t>(count), '0');
    for (int i = 0; i < count && i < 32; ++i)
        if (bits & (1u << i))
            text[static_cast<std::size_t>(count - 1 - i)] = '1';
    return text;
}

void TrimLeft(std::string& text)
{
    text.erase(0, text.find_first_not_of(kWhiteSpace));
}

void TrimRight(std::string& text)
{
    auto last = text.find_last_not_of(kWhiteSpace);
    text.erase(last == std::string::npos ? 0 : last + 1);
}

void Trim(std::string& text)
{
    TrimRight(text);
    TrimLeft(text);
}

void ToUpper(std::string& text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c & ~0x20);
}

std::string UIntToText(std::uint32_t value, std::int32_t base, std::int32_t width)
{
    if (base < 2 || base > 36)
        base = 10;
    std::string digits;
    do {
        digits.insert(digits.begin(), kDigits[value % static_cast<std::uint32_t>(base)]);
        value /= static_cast<std::uint32_t>(base);
    } while (value != 0);
    if (static_cast<std::int32_t>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}
