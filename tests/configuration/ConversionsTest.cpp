#include "configuration/Conversions.h"

#include "platform/Exception.h"

#include <gtest/gtest.h>

TEST(Conversions, OctalTextToByte)
{
    struct Case { const char* text; int value; } cases[] = {
        {"", 0}, {"000", 0}, {"012", 10}, {"0123", 10}, {"377", 255},
        {"400", 0}, {"777", 255}, {"080", 64}, {"132", 90},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OctalTextToByte(c.text), c.value) << c.text;
    // Unchecked characters, including bytes above 127, never misbehave.
    EXPECT_NO_THROW(OctalTextToByte("\xff\x80 "));
}

TEST(Conversions, OctalTextOfOneOrTwoCharactersIsARangeError)
{
    for (const char* text : {"1", "12"}) {
        try {
            OctalTextToByte(text);
            ADD_FAILURE() << text;
        } catch (const ERangeError& e) {
            EXPECT_EQ(e.Message(), "Range check error");
        }
    }
}

TEST(Conversions, OctalRoundTripOfEveryByte)
{
    for (int b = 0; b < 256; ++b) {
        auto text = ByteToOctalText(static_cast<std::uint8_t>(b));
        ASSERT_EQ(text.size(), 3u);
        EXPECT_LE(text[0], '3');
        EXPECT_EQ(OctalTextToByte(text), b);
    }
    EXPECT_EQ(ByteToOctalText(10), "012");
}

TEST(Conversions, HexTexts)
{
    EXPECT_EQ(ByteToHexText(0), "00");
    EXPECT_EQ(ByteToHexText(10), "0A");
    EXPECT_EQ(ByteToHexText(255), "FF");
    struct Case { const char* text; int value; } cases[] = {
        {"48", 72}, {"1FF", 255}, {"0x1F", 31}, {"0X1f", 31}, {"100", 0}, {"ZZ", 0}, {"", 0},
        {"  ff", 255}, {"-1", 255}, {"7gx", 7}, {"0x", 0}, {"0xZ", 0}, {"123456789A", 0x9A},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HexTextToByte(c.text), c.value) << c.text;
}

TEST(Conversions, IntToBinaryText)
{
    EXPECT_EQ(IntToBinaryText(5, 8), "00000101");
    EXPECT_EQ(IntToBinaryText(0, 0), "0");
    EXPECT_EQ(IntToBinaryText(300, 8), "100101100");
    EXPECT_EQ(IntToBinaryText(-1, 8), std::string(32, '1'));
    EXPECT_EQ(IntToBinaryText(-2147483647 - 1, 34), "001" + std::string(31, '0'));
}

TEST(Conversions, TrimAndUpper)
{
    std::string text = "\t  \t";
    Trim(text);
    EXPECT_EQ(text, "");
    text = "\n a b \t\n";
    Trim(text);
    EXPECT_EQ(text, "\n a b \t\n");
    text = " \tM1/100 \r";
    Trim(text);
    EXPECT_EQ(text, "M1/100 \r");
    text = "az\xe9{mX";
    ToUpper(text);
    EXPECT_EQ(text, "AZ\xe9{MX");
}

TEST(Conversions, UIntToText)
{
    EXPECT_EQ(UIntToText(255, 16, 4), "00FF");
    EXPECT_EQ(UIntToText(255, 2, 0), "11111111");
    EXPECT_EQ(UIntToText(0, 10, 3), "000");
    EXPECT_EQ(UIntToText(35, 36, 0), "Z");
    EXPECT_EQ(UIntToText(10, 1, 0), "10");
    EXPECT_EQ(UIntToText(4294967295u, 10, 0), "4294967295");
    EXPECT_EQ(UIntToText(7, 10, -2), "7");
}
