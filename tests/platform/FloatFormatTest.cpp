#include "platform/Exception.h"
#include "platform/FloatFormat.h"

#include "support/CommaLocale.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

TEST(FloatFormat, FloatToStrGeneralFormat)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case { double value; const char* text; } cases[] = {
        // Single-precision values are widened before formatting.
        {3.6f, "3.59999990463257"}, {3.7f, "3.70000004768372"}, {0.1f, "0.100000001490116"}, {4.0f, "4"},
        {0.0, "0"}, {-0.0, "0"}, {2.5, "2.5"}, {-1.25, "-1.25"}, {123456.789, "123456.789"},
        // The first 18 digits are rounded to 15 with a 5 or more going up: an
        // exact 5 in the 16th digit, and a value just below ...445 whose 18
        // digits end in 500.
        {8.069f, "8.06900024414063"}, {-8.069f, "-8.06900024414063"}, {2.421072493769445, "2.42107249376945"},
        // Rounding to 15 digits may carry into a new integer digit.
        {0.99999999999999994, "1"}, {-99.9999999999999999, "-100"},
        // Fixed notation up to 15 integer digits and down to 0.00001.
        {999999999999999.0, "999999999999999"}, {1e14, "100000000000000"}, {1e15, "1E15"},
        {1e20, "1E20"}, {FLT_MAX, "3.40282346638529E38"}, {0.00001, "0.00001"}, {0.000012, "0.000012"},
        {0.000001, "1E-6"}, {-1.5e-7, "-1.5E-7"},
        {std::nan(""), "NAN"}, {inf, "INF"}, {-inf, "-INF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStr(c.value), c.text) << c.text;
}

TEST(FloatFormat, FormatFloatRoundsHalfAwayFromZero)
{
    struct Case { const char* format; double value; const char* text; } cases[] = {
        // Exact halves go away from zero; values near a half follow their
        // exact binary value.
        {"0.0", 2.25, "2.3"}, {"0.0", -2.25, "-2.3"}, {"0.0", 2.45f, "2.5"}, {"0.0", 2.35f, "2.3"},
        {"0.0", 0.05, "0.1"}, {"0.0", 0.15, "0.1"}, {"0.0", 0.35, "0.3"},
        {"0.0", 5.5f, "5.5"}, {"0.0", 12.0f, "12.0"}, {"0.0", 9.96, "10.0"}, {"0.0", 99.95, "100.0"},
        {"0.0", 0.0, "0.0"}, {"0.0", 0.04, "0.0"}, {"0.0", -0.04, "0.0"}, {"0.0", 1e20, "100000000000000000000.0"},
        {"0", 2.5, "3"}, {"0", 1.5, "2"}, {"0", 0.4, "0"}, {"00.00", 3.14159, "03.14"}, {"000", 1234.5, "1235"},
        {"0.0", std::nan(""), "NAN"}, {"0.0", -std::numeric_limits<double>::infinity(), "-INF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(c.format, c.value), c.text) << c.format << " " << c.text;
}

TEST(FloatFormat, FormatFloatRejectsOtherFormats)
{
    for (const char* format : {"", "0.", ".0", "#.##", "0,0", "0.0E+00", "x"})
        EXPECT_THROW(FormatFloat(format, 1.0), EConvertError) << format;
}

TEST(FloatFormat, PointWhateverTheLocale)
{
    CommaLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << "no locale with a decimal comma could be set up";
    EXPECT_EQ(FloatToStr(3.6f), "3.59999990463257");
    EXPECT_EQ(FloatToStr(1.5e-7), "1.5E-7");
    EXPECT_EQ(FormatFloat("0.0", 2.25), "2.3");
}
