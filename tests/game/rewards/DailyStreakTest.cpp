#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "engine/services/Clock.h"
#include "game/base/GameItem.h"
#include "game/base/LocalClock.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/rewards/DailyStreak.h"
#include "tests/game/app/AppTestFixture.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using game::DailyStreak;
using game::GameItem;

constexpr std::array<GameItem, 2> kBoosters{GameItem::preLevelBoosterA, GameItem::preLevelBoosterB};

class DailyStreakTest : public economytest::EconomyTest {
protected:
    static void setClock(int64_t epoch) { engine::Clock::instance().setFixed(epoch); }
    // A streak claimed on consecutive days that ends with index `index` claimed at `epoch`.
    void claimStreakEndingAt(int64_t epoch, int index) {
        for (int i = 0; i <= index; ++i) {
            setClock(epoch - static_cast<int64_t>(index - i) * 86400);
            ASSERT_EQ(DailyStreak::claim(kBoosters).index, i) << "building the streak";
        }
    }
};

const int64_t kMar10 = app_test::epochSeconds(2024, 3, 10, 12);  // day 69 of a leap year
const int64_t kDay = 86400;

// Today's index and what a claim pays, after a claim of `claimedIndex` at `claimedAt` (none
// when 0), opened at `openAt`. The coins are the table's: 2000 + 500 per day of the streak.
TEST_F(DailyStreakTest, TodaysIndexFollowsTheLastClaim) {
    struct Case {
        const char* what;
        int64_t claimedAt;
        int claimedIndex;
        int64_t openAt;
        int index;
        bool claimed;
        int coins;  // a claim now pays (0: nothing)
        int boosters;
    };
    const Case cases[] = {
        {"first start", 0, 0, kMar10, 0, false, 2000, 0},
        {"next day", kMar10, 2, kMar10 + kDay, 3, false, 3500, 1},
        {"next day, just after midnight", kMar10, 0, kMar10 + kDay / 2 + 60, 1, false, 2500, 0},
        {"next day, day 7", kMar10, 5, kMar10 + kDay, 6, false, 5000, 2},
        {"after day 7", kMar10, 6, kMar10 + kDay, 0, false, 2000, 0},
        {"missed day", kMar10, 2, kMar10 + 2 * kDay, 0, false, 2000, 0},
        {"same day", kMar10, 4, kMar10 + 6 * 3600, 4, true, 0, 0},
        {"leap year's turn", app_test::epochSeconds(2024, 12, 31, 12), 3, app_test::epochSeconds(2025, 1, 1, 9), 0,
         false, 2000, 0},
        {"year's turn", app_test::epochSeconds(2023, 12, 31, 12), 3, app_test::epochSeconds(2024, 1, 1, 9), 0, false,
         2000, 0},
        {"clock set back a day", kMar10, 2, kMar10 - kDay, 2, true, 0, 0},
        {"clock set back a year", kMar10, 2, kMar10 - 366 * kDay, 2, true, 0, 0},
        // 2025-03-11 is day 69 again, 2025-03-12 day 70: a year on is no claim of today.
        {"same day of the year, a year later", kMar10, 2, app_test::epochSeconds(2025, 3, 11, 12), 0, false, 2000, 0},
        {"next day of the year, a year later", kMar10, 2, app_test::epochSeconds(2025, 3, 12, 12), 0, false, 2000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store().remove(DailyStreak::kDayKey);
        store().remove(DailyStreak::kIndexKey);
        store().remove(DailyStreak::kStampKey);
        if (c.claimedAt != 0) claimStreakEndingAt(c.claimedAt, c.claimedIndex);
        setClock(c.openAt);
        setStored(game::CoinCounter::kBalanceKey, 100);
        setStored(game::ItemInventory::countKey(GameItem::preLevelBoosterA), 0);
        setStored(game::ItemInventory::countKey(GameItem::preLevelBoosterB), 0);

        EXPECT_EQ(DailyStreak::isClaimedToday(), c.claimed);
        EXPECT_EQ(DailyStreak::dayIndex(), c.index);
        const game::DailyClaim paid = DailyStreak::claim(kBoosters);
        EXPECT_EQ(paid.paid, c.coins > 0);
        EXPECT_EQ(paid.coins, c.coins);
        EXPECT_EQ(game::CoinCounter::count(), 100 + c.coins);
        EXPECT_EQ(game::ItemInventory::itemCount(GameItem::preLevelBoosterA), c.boosters > 0 ? 1 : 0);
        EXPECT_EQ(game::ItemInventory::itemCount(GameItem::preLevelBoosterB), c.boosters > 1 ? 1 : 0);
        EXPECT_TRUE(DailyStreak::isClaimedToday());
        EXPECT_EQ(stored(DailyStreak::kIndexKey, -1), c.index);
        // A second claim the same day pays nothing.
        EXPECT_FALSE(DailyStreak::claim(kBoosters).paid);
        EXPECT_EQ(game::CoinCounter::count(), 100 + c.coins);
    }
}

// Stores from before the claim's whole day was kept, and damaged ones: the day of the year
// alone decides, an index outside 0..6 counts as its nearest end, a day outside 0..365 as no
// claim.
TEST_F(DailyStreakTest, OldAndDamagedStoresFollowTheDayOfTheYear) {
    struct Case {
        int day;
        int index;
        int todayIndex;
        bool claimed;
    };
    // The clock stands on day 69.
    const Case cases[] = {
        {68, 4, 5, false},  {69, 4, 4, true},  {67, 4, 0, false},  {68, 40, 0, false},
        {68, -7, 1, false}, {69, 99, 6, true}, {900, 3, 0, false}, {-5, 3, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day) + " index " + std::to_string(c.index));
        setClock(kMar10);
        store().remove(DailyStreak::kStampKey);
        setStored(DailyStreak::kDayKey, c.day);
        setStored(DailyStreak::kIndexKey, c.index);
        EXPECT_EQ(DailyStreak::isClaimedToday(), c.claimed);
        EXPECT_EQ(DailyStreak::dayIndex(), c.todayIndex);
        EXPECT_EQ(DailyStreak::claim(kBoosters).coins, c.claimed ? 0 : 2000 + 500 * c.todayIndex);
    }
}

// A clock set back finds nothing due until it passes the last claim; the next day after it
// goes on with the streak.
TEST_F(DailyStreakTest, ClockSetBackPaysNoDayTwice) {
    setLevel(20);
    claimStreakEndingAt(kMar10, 1);
    setClock(kMar10 - 3 * kDay);
    EXPECT_FALSE(DailyStreak::isDue());
    setClock(kMar10 - kDay);
    EXPECT_FALSE(DailyStreak::isDue());
    setClock(kMar10 + 3600);
    EXPECT_FALSE(DailyStreak::isDue());
    setClock(kMar10 + kDay);
    EXPECT_TRUE(DailyStreak::isDue());
    EXPECT_EQ(DailyStreak::claim(kBoosters).index, 2);
}

// A claim stamped after today is a clock set back while it lies within two years, and damage
// beyond: then the day of the year decides, so the reward is not held back for good.
TEST_F(DailyStreakTest, AClaimStampedFarAheadIsDamageNotAClockSetBack) {
    struct Case {
        const char* what;
        int64_t daysAhead;
        bool claimed;
    } cases[] = {
        {"a day ahead", 1, true},
        {"a year ahead", 367, true},
        {"two years ahead", 800, true},
        {"just over two years ahead", 801, false},
        {"thirty years ahead", 30 * 366, false},
    };
    setLevel(20);
    setClock(kMar10);
    const int64_t today = game::localClockSeconds() / kDay;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setStored(DailyStreak::kDayKey, 68);  // yesterday's day of the year
        setStored(DailyStreak::kIndexKey, 2);
        setStored(DailyStreak::kStampKey, static_cast<int>(today + c.daysAhead));
        EXPECT_EQ(DailyStreak::isClaimedToday(), c.claimed);
        EXPECT_EQ(DailyStreak::isDue(), !c.claimed);
    }
    setStored(DailyStreak::kStampKey, 2147483647);
    EXPECT_TRUE(DailyStreak::isDue()) << "the largest stored stamp";
    EXPECT_EQ(DailyStreak::claim(kBoosters).coins, 2000 + 500 * 3) << "yesterday's streak goes on";
}

TEST_F(DailyStreakTest, DueFromLevelFiveWhileTodayIsOpen) {
    struct Case {
        int level;
        bool claimedToday;
        bool due;
    };
    const Case cases[] = {{1, false, false}, {4, false, false}, {5, false, true}, {5, true, false}, {300, false, true}};
    for (const Case& c : cases) {
        setClock(kMar10);
        store().remove(DailyStreak::kDayKey);
        store().remove(DailyStreak::kStampKey);
        setLevel(c.level);
        if (c.claimedToday) DailyStreak::claim(kBoosters);
        EXPECT_EQ(DailyStreak::isDue(), c.due) << "level " << c.level;
    }
}

}  // namespace
