#include "platform/database/TextEncoding.h"
#include "platform/database/TextCompare.h"

#include <gtest/gtest.h>

TEST(TextEncoding, ConvertsUtf8ToWindows1252)
{
    Utf8ToWindows1252 convert;
    struct Case { const char* utf8; const char* windows1252; } cases[] = {
        {"plain", "plain"},
        {"caf\xC3\xA9 \xE2\x82\xAC", "caf\xE9 \x80"},   // café €
        {"\xCE\xA9mega", "?mega"},                      // Ω has no 8-bit form
        {"a\xF0\x9F\x98\x80z", "a?z"},                  // neither has an emoji
        {"bad\xC3", "bad?"},                            // a cut sequence
    };
    for (const auto& c : cases)
        EXPECT_EQ(convert(c.utf8), c.windows1252) << c.utf8;
}

TEST(TextEncoding, SameTextFoldsWindows1252Letters)
{
    EXPECT_TRUE(SameText("tblCo", "TBLCO"));
    EXPECT_TRUE(SameText("\x9A\xFF", "\x8A\x9F")); // šÿ, ŠŸ
    EXPECT_FALSE(SameText("\xF7", "\xD7"));        // ÷ and × are no letters
    EXPECT_FALSE(SameText("tblCo", "tblCos"));
}
