#pragma once
// Wall time for game rules. Tests fix it and move it by hand so that timers, day changes and
// time-seeded random draws are reproducible; the system clock is used otherwise.
#include <cstdint>
#include <mutex>

namespace engine {

// Local calendar fields in the forms game rules use (not struct tm's offsets, except yday).
struct LocalTime {
    int year = 1970;   // full year, e.g. 2024
    int yday = 0;      // day of the year, 0..365
    int month = 1;     // 1..12
    int mday = 1;      // 1..31
    int hour = 0;      // 0..23
    int minute = 0;    // 0..59
    int second = 0;    // 0..60 (a leap second from the system clock)
    int wday = 4;      // day of the week, 0 = Sunday
};

// Like gettimeofday: whole seconds since the epoch and the microseconds within that second.
struct TimeOfDay {
    int64_t seconds = 0;
    int32_t microseconds = 0;
};

// Thread-safe: the host thread may read the clock too.
class Clock {
public:
    static Clock& instance();

    int64_t nowSeconds() const;
    TimeOfDay timeOfDay();
    LocalTime localTime() const;

    // Freezes the clock at `seconds` since the epoch (microseconds 0). While fixed, every
    // timeOfDay read moves the clock on by one microsecond so that seeds taken from it in
    // a row still differ; nothing else moves it but advance.
    void setFixed(int64_t seconds);
    // Moves a fixed clock; a system clock is first fixed at the current time.
    void advance(double seconds);
    void useSystem();
    bool isFixed() const;

    // Local time of a fixed clock is UTC shifted by this offset (default 0), so that tests
    // do not depend on the machine's time zone. The system clock uses the system's zone.
    void setFixedUtcOffset(int64_t seconds);

    // Calendar fields of `seconds` since the epoch in UTC (proleptic Gregorian). Inputs beyond
    // +-2^55 s (about a billion years) are clamped so that the year still fits an int.
    static LocalTime utcTime(int64_t seconds);

private:
    Clock() = default;
    int64_t systemMicros() const;

    mutable std::mutex mutex_;
    bool fixed_ = false;
    int64_t fixedMicros_ = 0;
    int64_t utcOffset_ = 0;
};

}  // namespace engine
