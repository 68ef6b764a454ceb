#include "platform/TextCompare.h"

#include <gtest/gtest.h>

TEST(TextCompare, SameTextFoldsWindows1252Letters)
{
    EXPECT_TRUE(SameText("tblCo", "TBLCO"));
    EXPECT_TRUE(SameText("\x9A\xFF", "\x8A\x9F")); // šÿ, ŠŸ
    EXPECT_FALSE(SameText("\xF7", "\xD7"));        // ÷ and × are no letters
    EXPECT_FALSE(SameText("tblCo", "tblCos"));
}
