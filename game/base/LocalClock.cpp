#include "game/base/LocalClock.h"

#include <cstdint>
#include <cstdio>

namespace game {

namespace {

engine::LocalTime now() { return engine::Clock::instance().localTime(); }

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

std::string twoDigits(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

}  // namespace

int clockSecondsOf(const engine::LocalTime& t) {
    const int64_t value = static_cast<int64_t>(t.year - 2000) * kClockYearSeconds +
                          static_cast<int64_t>(t.yday) * kClockDaySeconds + static_cast<int64_t>(t.hour) * 3600 +
                          static_cast<int64_t>(t.minute) * 60 + t.second;
    // Two's-complement wrap to 32 bits, spelled out so it is defined for every year.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

int daysInMonth(int year, int month) {
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 4: case 6: case 9: case 11:
        return 30;
    case 2:
        return isLeapYear(year) ? 29 : 28;
    default:
        return 0;
    }
}

int localClockSeconds() { return clockSecondsOf(now()); }
int currentYear() { return now().year; }
int currentMonth() { return now().month; }
int dayOfMonth() { return now().mday; }
int dayOfYear() { return now().yday; }
int currentHour() { return now().hour; }
int currentMinute() { return now().minute; }
int currentSecond() { return now().second; }

int daysInCurrentMonth() {
    const engine::LocalTime t = now();
    return daysInMonth(t.year, t.month);
}

std::string formatClock(int seconds) {
    const int inDay = seconds % kClockDaySeconds;
    const int hours = inDay / 3600;
    const std::string minutesAndSeconds = twoDigits(seconds % 3600 / 60) + ":" + twoDigits(seconds % 60);
    if (inDay < 3600) return minutesAndSeconds;
    return twoDigits(hours) + ":" + minutesAndSeconds;
}

std::string formatTimeLeft(int seconds) {
    std::string text;
    if (seconds >= kClockDaySeconds) text = std::to_string(seconds / kClockDaySeconds) + "d ";
    const int inDay = seconds % kClockDaySeconds;
    return text + twoDigits(inDay / 3600) + ":" + twoDigits(seconds % 3600 / 60) + ":" + twoDigits(seconds % 60);
}

}  // namespace game
