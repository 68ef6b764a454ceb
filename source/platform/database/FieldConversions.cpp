#include "platform/database/FieldConversions.h"

#include "platform/DateTime.h"
#include "platform/Exception.h"
#include "platform/FloatFormat.h"
#include "platform/SysUtils.h"
#include "platform/database/DatabaseError.h"
#include "platform/TextCompare.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

// Days from 1 January 1970 of a proleptic Gregorian date, and back.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

const std::int64_t kEpoch = DaysFromCivil(1899, 12, 30);

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// A decimal number, the whole text (blanks around it allowed).
std::optional<double> ParseNumber(std::string_view text)
{
    text = TrimBlanks(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    double value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<bool> ParseBooleanWord(std::string_view text)
{
    text = TrimBlanks(text);
    for (const char* word : {"True", "Yes", "On"})
        if (SameText(text, word))
            return true;
    for (const char* word : {"False", "No", "Off"})
        if (SameText(text, word))
            return false;
    return std::nullopt;
}

// The number a value stands for, when it stands for one.
std::optional<double> NumberOf(const Variant& value)
{
    if (value.IsInteger())
        return static_cast<double>(value.Integer());
    if (value.IsFloat())
        return value.Float();
    if (value.IsBoolean())
        return value.Boolean() ? -1.0 : 0.0;
    if (value.IsDateTime())
        return value.DateTime().days;
    if (value.IsText())
        return ParseNumber(value.Text());
    return std::nullopt;
}

// Rounds half to even, as Jet does when a fraction goes into a whole-number
// column, and checks the column's range.
std::optional<Variant> WholeNumber(double number, double low, double high)
{
    const double rounded = std::nearbyint(number);
    // Written so that NaN fails too.
    if (!(rounded >= low && rounded <= high))
        return std::nullopt;
    return Variant(static_cast<std::int64_t>(rounded));
}

// A single-precision value kept as the double its shortest text gives, so
// that it reads back as it was written (1.1, not 1.10000002384).
double AsSingle(double value)
{
    const auto single = static_cast<float>(value);
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, single);
    double back = 0;
    std::from_chars(buffer, result.ptr, back);
    return back;
}

// The dates a Date/Time column holds: 1 January 100 to 31 December 9999.
// Written so that NaN fails too.
bool InDateRange(double days) { return days > -657435.0 && days < 2958466.0; }

} // namespace

std::string DateTimeToText(double days)
{
    // Outside the calendar a database holds (NaN included): no date.
    if (!InDateRange(days))
        return "";
    const double whole = std::trunc(days);
    // The time of day counts away from the day, also before 1899.
    auto seconds = static_cast<std::int64_t>(std::llround(std::fabs(days - whole) * 86400.0));
    auto day = static_cast<std::int64_t>(whole);
    if (seconds >= 86400) {
        seconds -= 86400;
        day += days < 0 ? -1 : 1;
    }
    DateTime dateTime;
    CivilFromDays(day + kEpoch, dateTime.year, dateTime.month, dateTime.day);
    dateTime.hour = static_cast<int>(seconds / 3600);
    dateTime.minute = static_cast<int>(seconds / 60 % 60);
    dateTime.second = static_cast<int>(seconds % 60);
    return DateTimeToStr(dateTime);
}

std::optional<double> TextToDateTime(const std::string& text)
{
    int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
    int used = 0;
    const std::string_view trimmed = TrimBlanks(text);
    const std::string value(trimmed);
    int fields = std::sscanf(value.c_str(), "%2d/%2d/%4d%n %2d:%2d%n:%2d%n", &day, &month, &year, &used, &hour,
                             &minute, &used, &second, &used);
    if (fields < 3 || fields == 4 || static_cast<std::size_t>(used) != value.size())
        return std::nullopt;
    const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (year < 100 || month < 1 || month > 12 || day < 1
        || day > monthDays[month - 1] + (month == 2 && leap ? 1 : 0) || hour > 23 || minute > 59 || second > 59
        || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    const double date = static_cast<double>(DaysFromCivil(year, static_cast<unsigned>(month),
                                                          static_cast<unsigned>(day)) - kEpoch);
    const double time = (hour * 3600 + minute * 60 + second) / 86400.0;
    return date < 0 ? date - time : date + time;
}

namespace {

double DaysOf(const DateTime& dateTime, bool withTime)
{
    double days = static_cast<double>(DaysFromCivil(dateTime.year, static_cast<unsigned>(dateTime.month),
                                                    static_cast<unsigned>(dateTime.day)) - kEpoch);
    if (withTime)
        days += (dateTime.hour * 3600 + dateTime.minute * 60 + dateTime.second) / 86400.0;
    return days;
}

} // namespace

double CurrentDate() { return DaysOf(Now(), false); }
double CurrentDateTime() { return DaysOf(Now(), true); }

std::string VariantToText(const Variant& value)
{
    if (value.IsText())
        return value.Text();
    if (value.IsInteger())
        return IntToStr(value.Integer());
    if (value.IsFloat())
        return FloatToStr(value.Float());
    if (value.IsBoolean())
        return value.Boolean() ? "True" : "False";
    if (value.IsDateTime())
        return DateTimeToText(value.DateTime().days);
    return "";
}

int VariantToInteger(const Variant& value)
{
    if (value.IsNull())
        return 0;
    if (value.IsText())
        return StrToInt(value.Text());
    // Most values read as integers are stored as integers.
    if (value.IsInteger() && value.Integer() >= std::numeric_limits<int>::min()
        && value.Integer() <= std::numeric_limits<int>::max())
        return static_cast<int>(value.Integer());
    const double number = *NumberOf(value);
    const double rounded = std::nearbyint(number);
    // Written so that NaN fails too.
    if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max()))
        throw EConvertError("'" + VariantToText(value) + "' is not a valid integer value");
    return static_cast<int>(rounded);
}

double VariantToFloat(const Variant& value)
{
    if (value.IsNull())
        return 0.0;
    if (auto number = NumberOf(value))
        return *number;
    throw EConvertError("'" + value.Text() + "' is not a valid floating point value");
}

bool VariantToBoolean(const Variant& value)
{
    if (value.IsNull())
        return false;
    if (value.IsText()) {
        if (auto word = ParseBooleanWord(value.Text()))
            return *word;
        if (auto number = ParseNumber(value.Text()))
            return *number != 0;
        throw EConvertError("'" + value.Text() + "' is not a valid boolean value");
    }
    return *NumberOf(value) != 0;
}

std::optional<Variant> ConvertForColumn(const Variant& value, FieldType type)
{
    if (value.IsNull())
        return type == FieldType::Boolean ? Variant(false) : Variant();
    switch (type) {
    case FieldType::Boolean:
        if (value.IsText()) {
            if (auto word = ParseBooleanWord(value.Text()))
                return Variant(*word);
        }
        if (auto number = NumberOf(value))
            return Variant(*number != 0);
        return std::nullopt;
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::LongInteger: {
        auto number = NumberOf(value);
        if (!number)
            return std::nullopt;
        if (type == FieldType::Byte)
            return WholeNumber(*number, 0, 255);
        if (type == FieldType::Integer)
            return WholeNumber(*number, -32768, 32767);
        return WholeNumber(*number, -2147483648.0, 2147483647.0);
    }
    case FieldType::Currency:
    case FieldType::Single:
    case FieldType::Double:
    case FieldType::Decimal: {
        auto number = NumberOf(value);
        if (!number)
            return std::nullopt;
        // Currency is a 64-bit count of ten-thousandths; a single-precision
        // number has its own range. Written so that NaN fails too.
        if (type == FieldType::Currency) {
            const double scaled = std::nearbyint(*number * 10000.0);
            if (!(scaled >= -9223372036854775808.0 && scaled < 9223372036854775808.0))
                return std::nullopt;
            return Variant(scaled / 10000.0);
        }
        if (type == FieldType::Single) {
            if (!(std::fabs(*number) <= std::numeric_limits<float>::max()))
                return std::nullopt;
            return Variant(AsSingle(*number));
        }
        return Variant(*number);
    }
    case FieldType::DateTime:
        if (value.IsText()) {
            if (auto date = TextToDateTime(value.Text()))
                return Variant(DateTimeValue{*date});
            return std::nullopt;
        }
        if (auto number = NumberOf(value); number && InDateRange(*number))
            return Variant(DateTimeValue{*number});
        return std::nullopt;
    case FieldType::Text:
    case FieldType::Memo:
    case FieldType::Guid:
        return Variant(VariantToText(value));
    case FieldType::Binary:
    case FieldType::OleObject:
        if (value.IsText())
            return value;
        return std::nullopt;
    }
    return std::nullopt;
}

bool MatchesValue(const Variant& stored, const Variant& searched, FieldType type)
{
    if (searched.IsNull() || stored.IsNull())
        return searched.IsNull() && stored.IsNull();
    if (stored.IsText())
        return SameText(stored.Text(), VariantToText(searched));
    auto converted = ConvertForColumn(searched, type);
    return converted && *converted == stored;
}

std::uint32_t MatchKey(const Variant& stored)
{
    // Numbers equal as values (0 and -0) get one key; the key of NULL is 0.
    auto numberKey = [](double number) {
        std::uint64_t bits = 0;
        if (number != 0)
            std::memcpy(&bits, &number, sizeof bits);
        return static_cast<std::uint32_t>(SameTextHash()(std::string_view(reinterpret_cast<const char*>(&bits), 8)));
    };
    if (stored.IsNull())
        return 0;
    if (stored.IsText())
        return static_cast<std::uint32_t>(SameTextHash()(stored.Text())) | 1;
    if (stored.IsBoolean())
        return stored.Boolean() ? 2 : 4;
    if (stored.IsInteger())
        return numberKey(static_cast<double>(stored.Integer())) | 1;
    return numberKey(stored.IsFloat() ? stored.Float() : stored.DateTime().days) | 1;
}

std::vector<std::uint32_t> MatchKeys(const Variant& searched, FieldType type)
{
    if (searched.IsNull())
        return {0};
    std::vector<std::uint32_t> keys = {MatchKey(Variant(VariantToText(searched)))};
    if (const auto converted = ConvertForColumn(searched, type); converted && !converted->IsNull())
        keys.push_back(MatchKey(*converted));
    return keys;
}

ColumnDefault ParseDefaultValue(const std::string& expression)
{
    std::string_view text = TrimBlanks(expression);
    if (!text.empty() && text.front() == '=')
        text = TrimBlanks(text.substr(1));
    ColumnDefault result;
    if (text.empty())
        return result;
    if (SameText(text, "Date()") || SameText(text, "Now()")) {
        result.kind = SameText(text, "Date()") ? ColumnDefault::Kind::Date : ColumnDefault::Kind::Now;
        return result;
    }
    if (auto word = ParseBooleanWord(text)) {
        result.kind = ColumnDefault::Kind::Constant;
        result.value = *word;
        return result;
    }
    if (auto number = ParseNumber(text)) {
        result.kind = ColumnDefault::Kind::Constant;
        if (*number == std::trunc(*number) && std::fabs(*number) < 9e15)
            result.value = static_cast<std::int64_t>(*number);
        else
            result.value = *number;
        return result;
    }
    const char quote = text.front();
    if ((quote == '"' || quote == '\'') && text.size() >= 2 && text.back() == quote) {
        // A doubled quote inside stands for one.
        std::string value;
        for (std::size_t i = 1; i + 1 < text.size(); ++i) {
            if (text[i] == quote) {
                if (i + 2 < text.size() && text[i + 1] == quote)
                    ++i;
                else
                    return result;
            }
            value += text[i];
        }
        result.kind = ColumnDefault::Kind::Constant;
        result.value = std::move(value);
    }
    return result;
}
