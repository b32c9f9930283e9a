#pragma once
// The game's own clock: seconds since the start of local 1 January 2000 in which every year
// has 366 days, so a year is always 31,622,400 s and a date never needs calendar arithmetic.
// End times of events and offers, cooldowns and mail ages are all values of this clock.
//
// The value is a signed 32-bit count. It is computed in 64 bits and wrapped to 32 bits on
// purpose (the count passes INT32_MAX late in 2067), so the wrap is defined rather than an
// overflow. Every field comes from one read of engine::Clock's local time.
#include <string>

#include "engine/services/Clock.h"

namespace game {

inline constexpr int kClockDaySeconds = 86400;
inline constexpr int kClockYearSeconds = 366 * kClockDaySeconds;  // 31,622,400

// The clock value of a set of local calendar fields (year, yday, hour, minute, second).
int clockSecondsOf(const engine::LocalTime& time);
// Days of `month` (1..12) in `year`; 0 for a month outside 1..12.
int daysInMonth(int year, int month);

int localClockSeconds();
int currentYear();
int currentMonth();       // 1..12
int dayOfMonth();         // 1..31
int dayOfYear();          // 0..365
int currentHour();        // 0..23
int currentMinute();      // 0..59
int currentSecond();      // 0..59
int daysInCurrentMonth();

// Of s mod 86,400: "MM:SS" below one hour, else "HH:MM:SS" (the day is dropped).
std::string formatClock(int seconds);
// "Nd " for the whole days when s is at least 86,400, then always "HH:MM:SS" of s mod 86,400.
std::string formatTimeLeft(int seconds);

}  // namespace game
