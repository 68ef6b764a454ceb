#include "platform/FloatFormat.h"

#include "platform/Exception.h"
#include "platform/SysUtils.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// Text of a value that has no digits; empty for a finite value.
std::string NonFiniteText(double value)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    return {};
}

// Adds one in the last place of a digit text; true when the carry runs out of
// its first digit, which leaves only zeros.
bool IncrementDigits(std::string& digits)
{
    auto i = digits.size();
    while (i > 0 && digits[i - 1] == '9')
        digits[--i] = '0';
    if (i == 0)
        return true;
    ++digits[i - 1];
    return false;
}

} // namespace

std::string FloatToStr(double value)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    if (value == 0)
        return "0";

    constexpr int precision = 15;
    // 18 significant digits, "d.ddddddddddddddddde+XX", whose text is then
    // rounded to the precision with a 5 or more going up, as the platform
    // does: 8.069f, exactly ...0625 in its 16th digit, gives 8.06900024414063
    // where rounding the exact value to even would give ...062.
    char buffer[40];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 17).ptr;
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    auto e = text.find('e');
    std::string digits;
    digits += text[0];
    digits += text.substr(2, e - 2);
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    if (exponentText.front() == '+')
        exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    const bool roundUp = digits[precision] >= '5';
    digits.resize(precision);
    if (roundUp && IncrementDigits(digits)) {
        digits = "1";
        ++exponent;
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string result = value < 0 ? "-" : "";
    if (exponent >= precision || exponent < -5) {
        result += digits[0];
        if (digits.size() > 1)
            result += "." + digits.substr(1);
        result += "E" + IntToStr(exponent);
    } else if (exponent < 0) {
        result += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            result += digits + std::string(integerDigits - digits.size(), '0');
        } else {
            result += digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
        }
    }
    return result;
}

std::string FormatFloat(const std::string& format, double value)
{
    auto point = format.find('.');
    std::string_view integerPattern(format.data(), point == std::string::npos ? format.size() : point);
    std::string_view decimalPattern;
    if (point != std::string::npos)
        decimalPattern = std::string_view(format).substr(point + 1);
    auto allZeros = [](std::string_view pattern) { return pattern.find_first_not_of('0') == std::string_view::npos; };
    if (integerPattern.empty() || !allZeros(integerPattern) || !allZeros(decimalPattern) ||
        (point != std::string::npos && decimalPattern.empty()))
        throw EConvertError("Invalid format '" + format + "'");

    if (!std::isfinite(value))
        return NonFiniteText(value);

    // Digits well past the rounding place: a double that is not exactly on a
    // half lies further from it than this text's own rounding can move it, so
    // the first digit beyond the decimals decides the rounding exactly.
    const int decimals = static_cast<int>(decimalPattern.size());
    std::string text(400 + 2 * static_cast<std::size_t>(decimals), '\0');
    auto end = std::to_chars(text.data(), text.data() + text.size(), std::fabs(value), std::chars_format::fixed,
                             2 * decimals + 20).ptr;
    text.resize(static_cast<std::size_t>(end - text.data()));

    auto dot = text.find('.');
    std::string digits = text.substr(0, dot) + text.substr(dot + 1, static_cast<std::size_t>(decimals));
    if (text[dot + 1 + static_cast<std::size_t>(decimals)] >= '5' && IncrementDigits(digits))
        digits.insert(0, 1, '1');

    // Leading zeros beyond the pattern's integer digits go; the sign stays only
    // when the rounded value is not zero.
    auto integerLength = digits.size() - static_cast<std::size_t>(decimals);
    auto minimum = integerPattern.size();
    std::size_t drop = 0;
    while (integerLength - drop > minimum && digits[drop] == '0')
        ++drop;
    std::string integerPart = digits.substr(drop, integerLength - drop);
    if (integerPart.size() < minimum)
        integerPart.insert(0, minimum - integerPart.size(), '0');
    std::string result = integerPart;
    if (decimals > 0)
        result += "." + digits.substr(integerLength);
    bool zero = digits.find_first_not_of('0') == std::string::npos;
    return (value < 0 && !zero ? "-" : "") + result;
}
