#pragma once
// The countdown text of the HUD widgets: "MM:SS" below an hour, "HH:MM:SS" below a day, and
// the whole days in front from one day on ("1d 01:00:00"), so that a timer of more than a day
// does not read as a few hours.
#include <string>

#include "game/base/LocalClock.h"

namespace game {

inline std::string formatHudCountdown(int seconds) {
    return seconds >= kClockDaySeconds ? formatTimeLeft(seconds) : formatClock(seconds);
}

}  // namespace game
