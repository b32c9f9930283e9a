/*
 * Checks the engine's clock in its two modes, fixed at a set instant or following the machine, and
 * its conversion of seconds since 1970 into calendar fields. Tests set the shared Clock instance
 * and read it back as seconds, as a time of day or as local fields, which expectFields compares
 * one by one. That instance outlives each test, so TearDown returns it to system time with no
 * offset.
 */
#include "engine/services/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <vector>

namespace {

using engine::Clock;
using engine::LocalTime;

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override {
        clock.setFixedUtcOffset(0);
        clock.useSystem();
    }
    Clock& clock = Clock::instance();
};

// A mismatch is reported at a line in here, so callers that loop set a SCOPED_TRACE to tell which
// instant failed. Months count from 1, yday from 0, and wday from 0 for Sunday.
void expectFields(const LocalTime& t, int year, int yday, int month, int mday, int hour, int minute, int second,
                  int wday) {
    EXPECT_EQ(t.year, year);
    EXPECT_EQ(t.yday, yday);
    EXPECT_EQ(t.month, month);
    EXPECT_EQ(t.mday, mday);
    EXPECT_EQ(t.hour, hour);
    EXPECT_EQ(t.minute, minute);
    EXPECT_EQ(t.second, second);
    EXPECT_EQ(t.wday, wday);
}

TEST_F(ClockTest, FixedClockMovesOnlyWhenAdvanced) {
    clock.setFixed(1710057909);
    EXPECT_TRUE(clock.isFixed());
    EXPECT_EQ(clock.nowSeconds(), 1710057909);
    EXPECT_EQ(clock.nowSeconds(), 1710057909);
    clock.advance(3600.5);
    // The half second is hidden from nowSeconds but not lost: the next 0.5 completes it and gives
    // 3601.
    EXPECT_EQ(clock.nowSeconds(), 1710057909 + 3600);
    clock.advance(0.5);
    EXPECT_EQ(clock.nowSeconds(), 1710057909 + 3601);
    clock.advance(-86400);
    EXPECT_EQ(clock.nowSeconds(), 1710057909 + 3601 - 86400);
    clock.advance(std::numeric_limits<double>::quiet_NaN());
    // A NaN step leaves the time as it was.
    EXPECT_EQ(clock.nowSeconds(), 1710057909 + 3601 - 86400);
}

TEST_F(ClockTest, EachTimeOfDayReadMovesAFixedClockOneMicrosecond) {
    clock.setFixed(1000);
    clock.advance(0.999998);
    // A read returns the current time and moves the clock afterwards, so the first pair is the
    // starting value. The third shows the carry: 999999 plus one becomes second 1001 with 0
    // microseconds.
    const std::vector<std::pair<int64_t, int32_t>> expected = {{1000, 999998}, {1000, 999999}, {1001, 0}, {1001, 1}};
    for (const auto& [seconds, micros] : expected) {
        engine::TimeOfDay t = clock.timeOfDay();
        EXPECT_EQ(t.seconds, seconds);
        EXPECT_EQ(t.microseconds, micros);
    }
    EXPECT_EQ(clock.nowSeconds(), 1001);
}

TEST_F(ClockTest, CalendarFieldsOfKnownInstants) {
    struct Case {
        int64_t seconds;
        int year, yday, month, mday, hour, minute, second, wday;
    };
    // Negative seconds must round down to the earlier day: -1 is 23:59:59 on the last day of 1969.
    // Day 59 is 29 February in 2000 but 1 March in 1900 and 2100.
    const std::vector<Case> cases = {
        {0, 1970, 0, 1, 1, 0, 0, 0, 4},
        {-1, 1969, 364, 12, 31, 23, 59, 59, 3},
        {951782400, 2000, 59, 2, 29, 0, 0, 0, 2},      // leap day of a year divisible by 400
        {978307199, 2000, 365, 12, 31, 23, 59, 59, 0},  // last second of a leap year
        {4102444800, 2100, 0, 1, 1, 0, 0, 0, 5},
        {4107587696, 2100, 59, 3, 1, 12, 34, 56, 1},    // 2100 is not a leap year
        {-2203891200, 1900, 59, 3, 1, 0, 0, 0, 4},      // neither is 1900
        {1710057909, 2024, 69, 3, 10, 8, 5, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        expectFields(Clock::utcTime(c.seconds), c.year, c.yday, c.month, c.mday, c.hour, c.minute, c.second, c.wday);
    }
}

TEST_F(ClockTest, CalendarAgreesWithTheCLibraryOverMillennia) {
    std::srand(7);
    // One rand() covers too small a range, so two are combined before the remainder is taken. Odd
    // rounds are negated to cover the years before 1970.
    for (int i = 0; i < 20000; ++i) {
        // Up to about +-3000 years around 1970.
        int64_t seconds = (static_cast<int64_t>(std::rand()) * RAND_MAX + std::rand()) % 95000000000LL;
        if (i % 2) seconds = -seconds;
        time_t t = static_cast<time_t>(seconds);
        tm ref{};
        ASSERT_NE(gmtime_r(&t, &ref), nullptr);
        LocalTime got = Clock::utcTime(seconds);
        SCOPED_TRACE(seconds);
        expectFields(got, ref.tm_year + 1900, ref.tm_yday, ref.tm_mon + 1, ref.tm_mday, ref.tm_hour, ref.tm_min,
                     ref.tm_sec, ref.tm_wday);
        // The helper's checks do not stop the test, so without this one wrong rule could be
        // reported thousands of times.
        if (HasFailure()) break;
    }
}

TEST_F(ClockTest, FixedLocalTimeIsUtcPlusTheOffsetWhateverTheMachineZone) {
    clock.setFixed(978307199);  // 2000-12-31 23:59:59 UTC
    expectFields(clock.localTime(), 2000, 365, 12, 31, 23, 59, 59, 0);
    clock.setFixedUtcOffset(9 * 3600);
    expectFields(clock.localTime(), 2001, 0, 1, 1, 8, 59, 59, 1);
    // The offset replaces the earlier one: 23:59:59 less five hours is 18:59:59, with nothing left
    // of the nine.
    clock.setFixedUtcOffset(-5 * 3600);
    expectFields(clock.localTime(), 2000, 365, 12, 31, 18, 59, 59, 0);
}

TEST_F(ClockTest, SystemClockFollowsTheMachineAndAdvanceFixesIt) {
    clock.useSystem();
    EXPECT_FALSE(clock.isFixed());
    // Read before the clock, so it is a lower bound; the 5 seconds allow for a slow machine.
    const int64_t before = static_cast<int64_t>(std::time(nullptr));
    const int64_t now = clock.nowSeconds();
    EXPECT_GE(now, before);
    EXPECT_LE(now, before + 5);
    const int year = clock.localTime().year;
    EXPECT_GE(year, 2020);

    clock.advance(86400);
    EXPECT_TRUE(clock.isFixed());
    EXPECT_GE(clock.nowSeconds(), before + 86400);
    EXPECT_LE(clock.nowSeconds(), before + 86400 + 5);
}

}  // namespace
