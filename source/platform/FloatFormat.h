#pragma once
// Floating-point texts with the behaviour the system expects of its platform,
// always with "." as the decimal separator whatever the process locale, so
// that a file written on one machine reads the same on every other.

#include <string>

// General format with 15 significant digits, rounded from the value's first 18
// with a 5 or more going up (8.069f gives "8.06900024414063"): fixed notation
// while the value has at most 15 integer digits and is at least 0.00001 in
// magnitude, else scientific ("1E20", "1.5E-7"); no trailing zeros, no point
// when the value is whole. A single-precision value is widened first, so 3.6f
// gives "3.59999990463257". NaN and infinities give "NAN", "INF" and "-INF".
std::string FloatToStr(double value);

// Fixed-point text by a format of zeros with an optional point, such as "0.0":
// the zeros before the point give the least number of integer digits, those
// after it the number of decimals. The exact value is rounded half away from
// zero (2.25 with "0.0" gives "2.3"). NaN and infinities give "NAN", "INF"
// and "-INF". Raises EConvertError for any other format.
std::string FormatFloat(const std::string& format, double value);
