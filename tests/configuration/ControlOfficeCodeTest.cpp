#include "configuration/ControlOfficeCode.h"

#include <gtest/gtest.h>

TEST(ControlOfficeCode, NineCodesAndTheRestKeepTheCurrentNumber)
{
    struct Case { const char* code; int number; } known[] = {
        {"10", 10}, {"20", 20}, {"30", 30}, {"40", 40}, {"50", 50},
        {"60", 60}, {"70", 70}, {"79", 79}, {"90", 90},
    };
    for (const auto& c : known)
        EXPECT_EQ(ControlOfficeNumberFromCode(c.code, 7), c.number) << c.code;
    for (const char* code : {"", "80", "1", "100", " 10", "10 ", "0A"})
        EXPECT_EQ(ControlOfficeNumberFromCode(code, 30), 30) << code;
}
