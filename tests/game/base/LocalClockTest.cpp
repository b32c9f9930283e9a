/*
 * Sets the engine clock to chosen moments and checks the game's local time functions against them.
 * The clock number counts seconds from the start of 2000 with every year taken as 366 days, so it
 * orders moments but has a gap after a common year. The later tests cover the calendar fields, the
 * month lengths and the two ways of writing a duration, the last of these without any clock.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/base/LocalClock.h"
#include "tests/game/app/AppTestFixture.h"

namespace {

using app_test::AppTest;

// Builds a local time from the fields the clock number is made of. yday counts from 0, so 1
// January is 0; month and day of month are not set.
engine::LocalTime at(int year, int yday, int hour = 0, int minute = 0, int second = 0) {
    engine::LocalTime t;
    t.year = year;
    t.yday = yday;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    return t;
}

class LocalClockTest : public AppTest {};

TEST_F(LocalClockTest, EveryYearHas366ClockDays) {
    setClock(2000, 1, 1);
    EXPECT_EQ(game::localClockSeconds(), 0);
    setClock(2001, 1, 1);
    EXPECT_EQ(game::localClockSeconds(), 31622400);

    // 2001 has 365 days: its last second is a day short of the next year's base, which the
    // clock jumps to.
    setClock(2001, 12, 31, 23, 59, 59);
    EXPECT_EQ(game::dayOfYear(), 364);
    // 31 December 2001 has yday 364, and 364 x 86,400 + 86,399 = 31,535,999 seconds into the year.
    EXPECT_EQ(game::localClockSeconds(), 31622400 + 31535999);
    engine::Clock::instance().advance(1);
    EXPECT_EQ(game::localClockSeconds(), 2 * 31622400);

    // A leap year fills its 366 clock days and runs straight into the next year.
    setClock(2004, 12, 31, 23, 59, 59);
    EXPECT_EQ(game::dayOfYear(), 365);
    EXPECT_EQ(game::localClockSeconds(), 5 * 31622400 - 1);
}

TEST_F(LocalClockTest, ReadsTheLocalTimeNotUtc) {
    engine::Clock::instance().setFixedUtcOffset(2 * 3600);
    setClock(2000, 12, 31, 23, 0, 0);  // 01:00 on 1 January 2001 local time
    EXPECT_EQ(game::currentYear(), 2001);
    // One year of 366 clock days plus the one hour past local midnight. Read as UTC, the moment
    // would still lie in 2000.
    EXPECT_EQ(game::localClockSeconds(), 31622400 + 3600);
}

// The count passes INT32_MAX late in 2067; the wrap is defined, not an overflow (run under
// UBSan).
TEST(LocalClockValues, WrapsTo32BitsLateIn2067AndIsNegativeBefore2000) {
    EXPECT_EQ(game::clockSecondsOf(at(2067, 0)), 2118700800);
    // 67 x 31,622,400 + 333 x 86,400 + 11,647 (03:14:07) = 2,147,483,647, the largest 32-bit
    // value; the next second wraps to the smallest.
    EXPECT_EQ(game::clockSecondsOf(at(2067, 333, 3, 14, 7)), 2147483647);
    EXPECT_EQ(game::clockSecondsOf(at(2067, 333, 3, 14, 8)), -2147483647 - 1);
    // 68 x 31,622,400 = 2,150,323,200, which wraps to 2,150,323,200 - 2^32.
    EXPECT_EQ(game::clockSecondsOf(at(2068, 0)), static_cast<int>(2150323200LL - 4294967296LL));
    // With 366 days per year, the last second of yday 365 in 1999 touches the start of 2000, so it
    // gives -1 although the real year had no such day.
    EXPECT_EQ(game::clockSecondsOf(at(1999, 365, 23, 59, 59)), -1);
    EXPECT_EQ(game::clockSecondsOf(at(1970, 0)), -30 * 31622400);
}

TEST_F(LocalClockTest, CalendarFieldsComeFromTheLocalTime) {
    setClock(2024, 2, 29, 7, 8, 9);
    EXPECT_EQ(game::currentYear(), 2024);
    EXPECT_EQ(game::currentMonth(), 2);
    EXPECT_EQ(game::dayOfMonth(), 29);
    // 31 days of January and 28 of February lie before the 29th, which makes 59 counted from 0.
    EXPECT_EQ(game::dayOfYear(), 59);
    EXPECT_EQ(game::currentHour(), 7);
    EXPECT_EQ(game::currentMinute(), 8);
    EXPECT_EQ(game::currentSecond(), 9);
    EXPECT_EQ(game::daysInCurrentMonth(), 29);
}

TEST(LocalClockValues, DaysInMonthFollowTheGregorianLeapRule) {
    struct Case {
        int year, month, days;
    };
    // 1900 and 2100 divide by 100 but not by 400 and have no leap day; 2000 divides by 400 and has
    // one. Months outside 1 to 12 give 0 days.
    const Case cases[] = {{2023, 1, 31}, {2023, 4, 30}, {2023, 2, 28}, {2024, 2, 29}, {1900, 2, 28},
                          {2000, 2, 29}, {2100, 2, 28}, {2023, 12, 31}, {2023, 11, 30}, {2023, 13, 0},
                          {2023, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(game::daysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
    }
}

TEST(LocalClockFormats, FormatClockDropsTheDayAndTheHourBelowOneHour) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Whole days are taken off before the hour is judged: 86400 leaves 0 and shows "00:00", while
    // 90061 leaves 3661 and shows "01:01:01".
    const Case cases[] = {{0, "00:00"},      {59, "00:59"},       {3599, "59:59"},     {3600, "01:00:00"},
                          {86399, "23:59:59"}, {86400, "00:00"},   {90000, "01:00:00"}, {90061, "01:01:01"}};
    for (const Case& c : cases) EXPECT_EQ(game::formatClock(c.seconds), c.text) << c.seconds;
}

TEST(LocalClockFormats, FormatTimeLeftNamesWholeDaysBeforeTheTimeOfDay) {
    struct Case {
        int seconds;
        const char* text;
    };
    // The hour is written even when it is zero, and the day part appears from 86400 on. INT_MAX is
    // 24855 x 86,400 + 11,647, hence 03:14:07.
    const Case cases[] = {{0, "00:00:00"},         {5, "00:00:05"},         {3600, "01:00:00"},
                          {86399, "23:59:59"},     {86400, "1d 00:00:00"},  {90061, "1d 01:01:01"},
                          {2 * 86400 + 59, "2d 00:00:59"}, {INT_MAX, "24855d 03:14:07"}};
    for (const Case& c : cases) EXPECT_EQ(game::formatTimeLeft(c.seconds), c.text) << c.seconds;
}

}  // namespace
