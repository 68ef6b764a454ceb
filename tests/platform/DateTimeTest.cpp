#include "platform/DateTime.h"

#include "support/FixedClock.h"

#include <gtest/gtest.h>

TEST(DateTime, DateTimeToStrFixedForm)
{
    EXPECT_EQ(DateTimeToStr({2024, 3, 5, 7, 8, 9}), "05/03/2024 07:08:09");
    EXPECT_EQ(DateTimeToStr({2024, 12, 31, 23, 59, 59}), "31/12/2024 23:59:59");
    // Midnight keeps its time, so the text always has the same shape.
    EXPECT_EQ(DateTimeToStr({1999, 1, 1, 0, 0, 0}), "01/01/1999 00:00:00");
}

TEST(DateTime, ClockCanBeSetAndRestored)
{
    const DateTime moment {2031, 7, 14, 16, 5, 30};
    {
        FixedClock clock(moment);
        EXPECT_EQ(Now(), moment);
        EXPECT_EQ(Now(), moment);
    }
    DateTime now = Now();
    EXPECT_NE(now, moment);
    EXPECT_GE(now.year, 2024);
    EXPECT_TRUE(now.month >= 1 && now.month <= 12 && now.day >= 1 && now.day <= 31);
    EXPECT_TRUE(now.hour <= 23 && now.minute <= 59 && now.second <= 60);
}
