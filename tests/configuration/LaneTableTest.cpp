#include "configuration/LaneTable.h"

#include <gtest/gtest.h>

#include <climits>

TEST(LaneTable, IndicesOutsideTheTableNeitherReadNorWrite)
{
    LaneTable table;
    for (int n = 0; n < 7; ++n)
        for (int l = 0; l < 7; ++l)
            table.Set(n, l, 10 * n + l + 1);

    struct Index { int n, l; } outside[] = {
        {-1, 0}, {0, -1}, {7, 0}, {0, 7}, {7, 7}, {-1, -1}, {INT_MIN, 3}, {3, INT_MAX},
    };
    for (const auto& index : outside) {
        table.Set(index.n, index.l, 999);
        int value = 55;
        table.Get(index.n, index.l, value);
        EXPECT_EQ(value, 0) << index.n << "," << index.l;
    }
    for (int n = 0; n < 7; ++n)
        for (int l = 0; l < 7; ++l) {
            int value = -1;
            table.Get(n, l, value);
            EXPECT_EQ(value, 10 * n + l + 1) << n << "," << l;
        }
}
