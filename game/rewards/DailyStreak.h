#pragma once
// The daily login streak: which of its seven days today is, whether today is claimed, and the
// claim, which stores the day together with its reward in one transaction (the panel's
// flights only show what was paid).
//
// Stored: "daily_time_day" (the day of the year, 0..365, of the last claim, -1 for none),
// "daily_time_index" (its streak index 0..6; a value outside is taken as the nearest end) and
// "daily_time_stamp" (the whole day of the local clock of the last claim). The streak follows
// the day of the year, so the year's turn starts it again; the whole day tells a clock set
// back (nothing is due until the clock passes the last claim again, so no day pays twice) and
// the same day of the year a year later (not claimed) from a claim made today. A store
// without the stamp, from before it was kept, or with one more than two years ahead of today
// (damaged), follows the day of the year alone.
#include <array>

#include "game/base/GameItem.h"

namespace game {

struct DailyClaim {
    bool paid = false;  // false: today was claimed already, nothing granted
    int index = 0;
    int coins = 0;
    int boosterCount = 0;
    std::array<GameItem, 2> boosters{GameItem::preLevelBoosterA, GameItem::preLevelBoosterA};
};

class DailyStreak {
public:
    static constexpr const char* kDayKey = "daily_time_day";
    static constexpr const char* kIndexKey = "daily_time_index";
    static constexpr const char* kStampKey = "daily_time_stamp";
    static constexpr int kDays = 7;
    static constexpr int kFirstLevel = 5;
    static constexpr int kBaseCoins = 2000;
    static constexpr int kCoinsPerDay = 500;

    // Today's streak index: the day after the last claim advances it (6 wraps to 0), the day
    // of the claim keeps it, anything else starts again at 0 (and stores that index).
    static int dayIndex();
    static bool isClaimedToday();
    // From level 5, while today is not claimed.
    static bool isDue();

    static int coinsFor(int index);
    // Boosters of the day: none on days 1 to 3, one on days 4 to 6, two on day 7.
    static int boostersFor(int index);
    // A booster kind as the reward draws it: item 3 or 4.
    static GameItem drawBooster(int (*draw)());

    // Stores today as claimed with its index and grants the day's coins and boosters (the
    // boosters given, the first boostersFor() of them), all in one transaction. Answers what
    // it paid; once today is claimed it pays nothing.
    static DailyClaim claim(const std::array<GameItem, 2>& boosters);
    // Stores today as the day of the last claim (its index left as it is) without paying
    // anything: for a screen that must open without today's reward coming in over it.
    static void markClaimedToday();

private:
    static int storedIndex();
};

}  // namespace game
