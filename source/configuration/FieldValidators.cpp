#include "configuration/FieldValidators.h"

#include "configuration/Conversions.h"

#include <string_view>

// Characters are tested against explicit sets and ranges only: fields may hold
// any byte, and bytes above 127 are negative chars here.
namespace {

constexpr const char* kAny = nullptr;
constexpr const char* kDigit = "0123456789";
constexpr const char* kZeroToFour = "01234";

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A loop of its own: the sets are a few characters, and the importers test
// every character of every address they read.
bool Contains(const char* set, char c)
{
    for (; *set; ++set)
        if (*set == c)
            return true;
    return false;
}

// Each character of `text`, as far as it reaches, must be in the set given for
// its position (kAny accepts every character).
bool FitsRules(std::string_view text, const char* const* rules, std::size_t count)
{
    for (std::size_t i = 0; i < count && i < text.size(); ++i)
        if (rules[i] != kAny && !Contains(rules[i], text[i]))
            return false;
    return true;
}

bool IsBlankOrTab(char c)
{
    return c == ' ' || c == '\t';
}

// The text without the TABs and blanks at either end, without a copy.
std::string_view TrimmedView(const std::string& text)
{
    std::string_view view(text);
    while (!view.empty() && IsBlankOrTab(view.front()))
        view.remove_prefix(1);
    while (!view.empty() && IsBlankOrTab(view.back()))
        view.remove_suffix(1);
    return view;
}

std::string UpperCopy(std::string_view text)
{
    std::string copy(text);
    ToUpper(copy);
    return copy;
}

std::string TrimmedUpper(const std::string& text) { return UpperCopy(TrimmedView(text)); }

// Characters 4 to 8 of a QNL mnemonic, by the family its first three name.
struct QnlFamily {
    const char* name;
    const char* rules[5];
};

constexpr const char* kQnlStart[3] = {"ABCELTVW", "AIMR", "2GIRS"};
constexpr QnlFamily kQnlFamilies[] = {
    {"VMS", {"_", "CM", "IM", "E", kAny}},
    {"LIG", {"H", "T", "I", "N", "G"}},
    {"WIG", {"-", "W", "A", "G", kAny}},
    {"BAR", {"R", "I", "E", "R", kAny}},
    {"EMS", {kZeroToFour, "X", "16", "23468", kAny}},
    {"EMI", {kZeroToFour, "0249", kDigit, kAny, kAny}},
    {"CMI", {kZeroToFour, "5", kDigit, kAny, kAny}},
    {"AMI", {kZeroToFour, "6", kDigit, kAny, kAny}},
    {"TR2", {kZeroToFour, "9", "5", kAny, kAny}},
};
constexpr QnlFamily kQnlOther = {"", {kZeroToFour, kAny, kAny, kAny, kAny}};

// All seven characters of a TQ40 mnemonic, by family.
struct Tq40Family {
    const char* rules[7];
};

constexpr Tq40Family kTq40Vms = {{"V", "M", "S", "_", "CMS", "IME", "ET"}};
constexpr Tq40Family kTq40Ems = {{kZeroToFour, "X", "16", "23468", kAny, kAny, kAny}};
constexpr Tq40Family kTq40Emi = {{kZeroToFour, "0249", kDigit, kAny, kAny, kAny, kAny}};
constexpr Tq40Family kTq40Cmi = {{kZeroToFour, "5", kDigit, kAny, kAny, kAny, kAny}};
constexpr Tq40Family kTq40Ami = {{kZeroToFour, "6", kDigit, kAny, kAny, kAny, kAny}};
constexpr Tq40Family kTq40None = {{kZeroToFour, kAny, kAny, kAny, kAny, kAny, kAny}};

const Tq40Family& Tq40FamilyOf(std::string_view text)
{
    if (text.substr(0, 3) == "VMS")
        return kTq40Vms;
    if (text[1] == 'X')
        return kTq40Ems;
    int number = 0;
    for (std::size_t i = 0; i < 3 && IsDigit(text[i]); ++i)
        number = number * 10 + (text[i] - '0');
    if (number >= 407 && number <= 447)
        return kTq40Emi;
    if (number >= 450 && number <= 452)
        return kTq40Cmi;
    if (number >= 460 && number <= 495)
        return kTq40Ami;
    return kTq40None;
}

// Up to nine decimal digits: the common case, read without the round trip
// through text that guards longer numbers against overflow.
bool ShortDecimal(std::string_view text, std::uint32_t& value)
{
    if (text.empty() || text.size() > 9)
        return false;
    std::uint32_t decimal = 0;
    for (char c : text) {
        if (!IsDigit(c))
            return false;
        decimal = decimal * 10u + static_cast<std::uint32_t>(c - '0');
    }
    value = decimal;
    return true;
}

bool InRange(std::uint32_t value, std::uint32_t minimum, std::uint32_t maximum)
{
    return (minimum == 0 && maximum == 0) || (minimum <= value && value <= maximum);
}

} // namespace

bool ParseNumber(const std::string& text, std::uint32_t& value, std::uint32_t minimum, std::uint32_t maximum)
{
    const std::string_view trimmed = TrimmedView(text);
    if (ShortDecimal(trimmed, value))
        return InRange(value, minimum, maximum);
    const std::string work = UpperCopy(trimmed);
    const std::size_t n = work.size();
    // Both readings are accumulated with wrap-around; writing the result back
    // and comparing rejects overflow and stray characters alike.
    std::uint32_t hex = 0;
    std::uint32_t decimal = 0;
    bool hexLetter = false;
    bool hexSuffix = false;
    bool ok = true;
    for (std::size_t i = 0; i < n && ok; ++i) {
        char c = work[i];
        if (IsDigit(c)) {
            hex = hex * 16u + static_cast<std::uint32_t>(c - '0');
            decimal = decimal * 10u + static_cast<std::uint32_t>(c - '0');
        } else if (c >= 'A' && c <= 'F') {
            hex = hex * 16u + static_cast<std::uint32_t>(c - 'A' + 10);
            hexLetter = true;
        } else if (c == 'H' && i == n - 1) {
            hexSuffix = true;
        } else {
            ok = false;
        }
    }
    if (ok && hexLetter && !hexSuffix)
        ok = false;
    if (ok) {
        ok = hexSuffix ? UIntToText(hex, 16, static_cast<std::int32_t>(n - 1)) + "H" == work
                       : UIntToText(decimal, 10, static_cast<std::int32_t>(n)) == work;
    }
    if (!ok) {
        value = 0;
        return false;
    }
    value = hexSuffix ? hex : decimal;
    return InRange(value, minimum, maximum);
}

bool ParseBool(const std::string& text, bool& value)
{
    const std::string work = TrimmedUpper(text);
    if (work != "TRUE" && work != "FALSE")
        return false;
    value = work == "TRUE";
    return true;
}

bool IsValidGeographicAddress(const std::string& text)
{
    const std::string_view work = TrimmedView(text);
    if (work.size() < 8 || work.size() > 12)
        return false;
    std::size_t i = 0;
    auto take = [&](const char* set) {
        if (i < work.size() && Contains(set, work[i])) {
            ++i;
            return true;
        }
        return false;
    };
    auto takeDigits = [&](std::size_t most) {
        std::size_t count = 0;
        while (count < most && i < work.size() && IsDigit(work[i])) {
            ++i;
            ++count;
        }
        return count;
    };
    if (!take("ABM"))
        return false;
    // 1 to 4 digits, or 1 to 3 digits and "M".
    std::size_t digits = takeDigits(4);
    if (digits == 0)
        return false;
    if (digits < 4)
        take("M");
    if (!take("/") || takeDigits(4) != 4 || !take("ABJKLM"))
        return false;
    take("1234567");
    return i == work.size();
}

bool IsValidElectronicAddress(const std::string& text, std::uint8_t& controlOffice, std::uint8_t& lcc,
                              std::uint8_t& transponder, std::uint8_t& device)
{
    controlOffice = lcc = transponder = device = 0;
    const std::string_view work = TrimmedView(text);
    // Each position's characters, first to last.
    constexpr char kPattern[13][2] = {
        {'0', '3'}, {'0', '7'}, {'0', '7'}, {'/', '/'}, {'2', '7'}, {'/', '/'}, {'0', '3'},
        {'0', '7'}, {'0', '7'}, {'/', '/'}, {'0', '3'}, {'0', '7'}, {'0', '7'},
    };
    if (work.size() != 13)
        return false;
    for (std::size_t i = 0; i < 13; ++i)
        if (work[i] < kPattern[i][0] || work[i] > kPattern[i][1])
            return false;
    const std::uint8_t co = OctalTextToByte(work.substr(0, 3));
    const auto lccValue = static_cast<std::uint8_t>(work[4] - '0');
    const std::uint8_t tpr = OctalTextToByte(work.substr(6, 3));
    const std::uint8_t dev = OctalTextToByte(work.substr(10, 3));
    // The last two octal digits of the transponder and device addresses.
    const int tprLow = tpr & 077;
    const int devLow = dev & 077;
    if (co < 1 || co > 99 || lccValue < 2 || lccValue > 7)
        return false;
    if (!((tprLow >= 005 && tprLow <= 076) || (tpr == 0 && dev == 0)))
        return false;
    if (!((devLow >= 001 && devLow <= 076) || dev == 0))
        return false;
    controlOffice = co;
    lcc = lccValue;
    transponder = tpr;
    device = dev;
    return true;
}

bool IsValidQnlMnemonic(const std::string& text)
{
    const std::string work = TrimmedUpper(text);
    if (work.size() < 6 || work.size() > 8 || !FitsRules(work, kQnlStart, 3))
        return false;
    const QnlFamily* family = &kQnlOther;
    for (const auto& candidate : kQnlFamilies)
        if (std::string_view(work).substr(0, 3) == candidate.name)
            family = &candidate;
    return FitsRules(std::string_view(work).substr(3), family->rules, 5);
}

bool IsValidTQ40Mnemonic(const std::string& text)
{
    const std::string work = TrimmedUpper(text);
    if (work.size() < 3 || work.size() > 7)
        return false;
    return FitsRules(work, Tq40FamilyOf(work).rules, 7);
}
