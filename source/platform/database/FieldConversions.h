#pragma once
// How field values convert, in the manner Jet and the data-access components
// give the importers.
//
// Reading: NULL reads as "", 0, 0.0 and false; a text read as an integer
// follows StrToInt (EConvertError when it is no number); booleans read
// "True"/"False" as text and -1/0 as numbers, as Jet stores them; dates read
// as "dd/mm/yyyy hh:nn:ss"; other numbers as FloatToStr writes them.
//
// Writing: a value is converted to its column's type; a text into a number
// column must hold a number ("05" gives 5), into a date column a date in the
// same day-first form, into a Yes/No column True/False/Yes/No/On/Off or a
// number.

#include "platform/database/TableData.h"
#include "platform/database/Variant.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

std::string VariantToText(const Variant& value);
int VariantToInteger(const Variant& value);
double VariantToFloat(const Variant& value);
bool VariantToBoolean(const Variant& value);

// The value as the column stores it, or nothing when it does not convert.
// NULL stays NULL, except in a Yes/No column, which is never NULL (false).
std::optional<Variant> ConvertForColumn(const Variant& value, FieldType type);

// Whether a stored value equals a searched one: texts without regard to case,
// other values after converting the searched one to the column's type.
bool MatchesValue(const Variant& stored, const Variant& searched, FieldType type);
// A short key of a stored value, and the keys of the stored values that may
// match a searched one: a stored value that MatchesValue finds has one of
// them. Kept in place of the values, to find the rows worth comparing. The
// keys are tagged by their lowest bits so that kinds that never match apart
// stay apart: NULL is 0, true 2 and false 4 (even, as no other key is); a
// text is the hash of its case-folded characters and a number (integer,
// floating-point or date, compared as a double) the hash of its bits, both
// with the lowest bit set. Texts and numbers share odd keys, since a
// searched text may match a stored number and the reverse: MatchKeys gives
// the key of the searched value as text and as the column's type.
std::uint32_t MatchKey(const Variant& stored);
std::vector<std::uint32_t> MatchKeys(const Variant& searched, FieldType type);

// Access expression text of a DefaultValue property: numbers, quoted text,
// Yes/No/True/False/On/Off, the same after "=", and Date()/Now(). Anything
// else gives no default.
ColumnDefault ParseDefaultValue(const std::string& expression);

// Dates are days since 30 December 1899; the fraction is the time of day.
std::string DateTimeToText(double days);
std::optional<double> TextToDateTime(const std::string& text);
// The current local date (time 00:00:00) or date and time, by the
// platform's clock.
double CurrentDate();
double CurrentDateTime();
