/*
 * Serves time as seconds, as seconds with microseconds, or as calendar fields, read from the
 * system clock or from a held microsecond count. fixed_ chooses the source, and the public calls
 * read or change it under mutex_. setFixed and advance switch to the held count, useSystem
 * switches back. Both sources pass through floorDiv, so times before 1970 split the same way as
 * later ones.
 */
#include "engine/services/Clock.h"

#include <cmath>
#include <ctime>
#include <sys/time.h>

namespace engine {

namespace {

constexpr int64_t kMicros = 1000000;
// The calendar's bound keeps the year within an int; the clock's keeps microseconds in 64 bits.
constexpr int64_t kMaxSeconds = int64_t{1} << 55;
// 2^42 s is about 4.4e18 microseconds. Twice that is about 8.8e18, still below the int64_t limit
// of 9.22e18, so advance can add a full step to a full clock before it clamps.
constexpr int64_t kMaxClockSeconds = int64_t{1} << 42;

// Rounds down where C++ division rounds toward zero: -1 / 86400 is 0, but floorDiv gives -1, which
// puts the second before the epoch in the previous day.
int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

bool isLeap(int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

Clock& Clock::instance() {
    static Clock clock;
    return clock;
}

int64_t Clock::systemMicros() const {
    timespec ts{};
    // A failed read gives 0, the epoch itself.
    if (clock_gettime(CLOCK_REALTIME, &ts) != 0) return 0;
    return int64_t{ts.tv_sec} * kMicros + ts.tv_nsec / 1000;
}

int64_t Clock::nowSeconds() const {
    std::lock_guard<std::mutex> lock(mutex_);
    int64_t micros = fixed_ ? fixedMicros_ : systemMicros();
    return floorDiv(micros, kMicros);
}

TimeOfDay Clock::timeOfDay() {
    std::lock_guard<std::mutex> lock(mutex_);
    // The increment comes after the value is taken: following setFixed(100), two reads give {100,
    // 0} and {100, 1}.
    int64_t micros = fixed_ ? fixedMicros_++ : systemMicros();
    int64_t seconds = floorDiv(micros, kMicros);
    // Flooring keeps this remainder in 0..999999 for negative times too: -1 microsecond becomes
    // second -1 and microsecond 999999.
    return {seconds, static_cast<int32_t>(micros - seconds * kMicros)};
}

LocalTime Clock::localTime() const {
    int64_t seconds;
    int64_t offset;
    bool fixed;
    {
        // Only the shared fields are copied under the lock; the calendar conversion runs without
        // it.
        std::lock_guard<std::mutex> lock(mutex_);
        fixed = fixed_;
        seconds = floorDiv(fixed_ ? fixedMicros_ : systemMicros(), kMicros);
        offset = utcOffset_;
    }
    if (fixed) return utcTime(seconds + offset);

    time_t t = static_cast<time_t>(seconds);
    tm parts{};
    if (localtime_r(&t, &parts) == nullptr) return utcTime(seconds);
    LocalTime out;
    out.year = parts.tm_year + 1900;
    out.yday = parts.tm_yday;
    out.month = parts.tm_mon + 1;
    out.mday = parts.tm_mday;
    out.hour = parts.tm_hour;
    out.minute = parts.tm_min;
    out.second = parts.tm_sec;
    out.wday = parts.tm_wday;
    return out;
}

void Clock::setFixed(int64_t seconds) {
    // Clamped before the multiplication below, which could otherwise overflow.
    if (seconds > kMaxClockSeconds) seconds = kMaxClockSeconds;
    if (seconds < -kMaxClockSeconds) seconds = -kMaxClockSeconds;
    std::lock_guard<std::mutex> lock(mutex_);
    fixed_ = true;
    fixedMicros_ = seconds * kMicros;
}

void Clock::advance(double seconds) {
    // NaN or an infinity leaves everything as it was; a system clock is not even fixed.
    if (!std::isfinite(seconds)) return;
    double limit = static_cast<double>(kMaxClockSeconds);
    // llround has no defined result for a value beyond its range, so the step is limited first.
    if (seconds > limit) seconds = limit;
    if (seconds < -limit) seconds = -limit;
    std::lock_guard<std::mutex> lock(mutex_);
    if (!fixed_) {
        fixedMicros_ = systemMicros();
        fixed_ = true;
    }
    int64_t next = fixedMicros_ + std::llround(seconds * static_cast<double>(kMicros));
    int64_t bound = kMaxClockSeconds * kMicros;
    fixedMicros_ = next > bound ? bound : (next < -bound ? -bound : next);
}

void Clock::useSystem() {
    std::lock_guard<std::mutex> lock(mutex_);
    fixed_ = false;
}

bool Clock::isFixed() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return fixed_;
}

void Clock::setFixedUtcOffset(int64_t seconds) {
    // Real zones lie within a day of UTC; anything wider is a mistake, not a zone.
    if (seconds > 86400) seconds = 86400;
    if (seconds < -86400) seconds = -86400;
    std::lock_guard<std::mutex> lock(mutex_);
    utcOffset_ = seconds;
}

LocalTime Clock::utcTime(int64_t seconds) {
    if (seconds > kMaxSeconds) seconds = kMaxSeconds;
    if (seconds < -kMaxSeconds) seconds = -kMaxSeconds;
    // For -1 this gives day -1 and second 86399, that is 1969-12-31 23:59:59.
    int64_t days = floorDiv(seconds, 86400);
    int64_t secOfDay = seconds - days * 86400;

    // Civil date from a day count (era-based, so that it is exact for negative days too).
    int64_t z = days + 719468;
    // An era is 400 Gregorian years, always 146097 days, counted from a March 1st. Day 11016 gives
    // z = 730484, era 4 and doe 146096, the last day of its era.
    int64_t era = floorDiv(z, 146097);
    int64_t doe = z - era * 146097;                                   // 0..146096
    // Takes the leap days out before dividing by 365. For doe 146096: (146096 - 100 + 4 - 1) / 365
    // = 399, and doy below becomes 365.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // 0..399
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);            // from March 1st
    // Months count from March, so mp 0 is March and 11 is February, and the leap day falls at the
    // end of the year. With doy 365, mp is 11, mday 29 and month 2.
    int64_t mp = (5 * doy + 2) / 153;
    int64_t mday = doy - (153 * mp + 2) / 5 + 1;
    int64_t month = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the year that began the March before, hence the added 1: 399
    // + 1600 + 1 = 2000, so day 11016 is 2000-02-29.
    int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);

    static constexpr int kDaysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    // The table is for a common year, and the leap day counts only after February: 2000-03-01
    // gives 59 + 1 - 1 + 1 = 60.
    int64_t yday = kDaysBefore[month - 1] + mday - 1 + (month > 2 && isLeap(year) ? 1 : 0);

    LocalTime out;
    out.year = static_cast<int>(year);
    out.yday = static_cast<int>(yday);
    out.month = static_cast<int>(month);
    out.mday = static_cast<int>(mday);
    out.hour = static_cast<int>(secOfDay / 3600);
    out.minute = static_cast<int>(secOfDay / 60 % 60);
    out.second = static_cast<int>(secOfDay % 60);
    // % keeps the sign of a negative day count: day -5 gives -1, which becomes 6, a Saturday.
    int64_t wday = (days + 4) % 7;  // 1970-01-01 was a Thursday
    out.wday = static_cast<int>(wday < 0 ? wday + 7 : wday);
    return out;
}

}  // namespace engine
