#include "platform/CodePage.h"

#include <gtest/gtest.h>

TEST(CodePage, Utf8ToWindows1252)
{
    struct Case { const char* utf8; const char* windows1252; } cases[] = {
        {"plain", "plain"},
        {"caf\xC3\xA9 \xE2\x82\xAC", "caf\xE9 \x80"},   // café €
        {"\xC5\xA0\xC5\xB8", "\x8A\x9F"},               // Š Ÿ from the 0x80-0x9F block
        {"\xCE\xA9mega", "?mega"},                      // Ω has no 8-bit form
        {"a\xF0\x9F\x98\x80z", "a?z"},                  // neither has an emoji
        {"bad\xC3", "bad?"},                            // a cut sequence
        {"\xC0\xAFx", "?x"},                            // an overlong "/"
        {"\xED\xA0\x80!", "?!"},                        // a surrogate
        {"\x80\x80z", "?z"},                            // stray continuation bytes
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.windows1252) << c.utf8;
}

TEST(CodePage, EveryByteRoundTripsThroughUtf8)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all)), all);
    EXPECT_EQ(Windows1252ToUtf8("Donn\xE9" "es \x80"), "Donn\xC3\xA9" "es \xE2\x82\xAC");
}
