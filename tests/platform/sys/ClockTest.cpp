/*
 * Nested clock overrides each hide the one around them, and leaving a scope brings back what was
 * in force before it.
 */
#include "platform/sys/Clock.h"

#include <gtest/gtest.h>

TEST(Clock, OverridesNestAndRestoreTheRealClock)
{
    const QDateTime first(QDate(2024, 3, 4), QTime(9, 30, 5));
    const QDateTime second(QDate(2023, 12, 31), QTime(23, 59, 59));
    {
        sys::Clock::Override outer(first);
        EXPECT_EQ(sys::Clock::now(), first);
        {
            sys::Clock::Override inner(second.date());
            EXPECT_EQ(sys::Clock::today(), second.date());
        }
        EXPECT_EQ(sys::Clock::today(), first.date());
    }
    // Two seconds of slack allow for time passing between both readings.
    EXPECT_LE(qAbs(sys::Clock::now().secsTo(QDateTime::currentDateTime())), 2);
}
