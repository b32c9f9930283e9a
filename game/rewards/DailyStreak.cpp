#include "game/rewards/DailyStreak.h"

#include <algorithm>
#include <cstdint>

#include "engine/services/SettingsStore.h"
#include "game/base/LocalClock.h"
#include "game/base/StoredValues.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/level/LevelDataStore.h"

namespace game {

namespace {

constexpr int kNoClaim = -1;
constexpr int kLastDayOfYear = 365;
constexpr int kFirstBoosterIndex = 3;
constexpr int kLastIndex = DailyStreak::kDays - 1;
constexpr int kBoosterKinds = 2;
// Whole days: over two years (the local clock's years have 366 days, and a calendar year set
// back can be one more).
constexpr int64_t kLongestClockSetBack = 800;

// The whole day of the local clock: it runs on across the year's turn.
int clockDay() {
    const int64_t seconds = localClockSeconds();
    const int64_t day = seconds >= 0 ? seconds / kClockDaySeconds : (seconds - kClockDaySeconds + 1) / kClockDaySeconds;
    return static_cast<int>(day);
}

// The stored day of the year of the last claim, or kNoClaim for none or a damaged one.
int storedDay() {
    const int day = getStoredInt(DailyStreak::kDayKey, kNoClaim);
    return day >= 0 && day <= kLastDayOfYear ? day : kNoClaim;
}

// The stored whole day of the last claim, or kNoClaim for a store from before it was kept.
// A claim more than two years ahead of today is damage, not a clock set back: read as kept,
// it would hold the reward back for good.
int storedStamp() {
    const int stamp = getStoredInt(DailyStreak::kStampKey, kNoClaim);
    if (stamp < 0 || static_cast<int64_t>(stamp) > static_cast<int64_t>(clockDay()) + kLongestClockSetBack)
        return kNoClaim;
    return stamp;
}

}  // namespace

int DailyStreak::storedIndex() { return std::clamp(getStoredInt(kIndexKey, 0), 0, kLastIndex); }

bool DailyStreak::isClaimedToday() {
    const int day = storedDay();
    if (day == kNoClaim) return false;
    const int stamp = storedStamp();
    if (stamp == kNoClaim) return dayOfYear() == day;
    // A clock set back before the last claim finds it claimed: that day was paid.
    return clockDay() <= stamp;
}

int DailyStreak::dayIndex() {
    if (isClaimedToday()) return storedIndex();
    const int day = storedDay();
    const int stamp = storedStamp();
    const bool nextDay = day != kNoClaim && dayOfYear() == day + 1 && (stamp == kNoClaim || clockDay() == stamp + 1);
    if (nextDay) return (storedIndex() + 1) % kDays;
    setStoredInt(kIndexKey, 0);
    return 0;
}

bool DailyStreak::isDue() { return LevelDataStore::currentLevel() >= kFirstLevel && !isClaimedToday(); }

int DailyStreak::coinsFor(int index) { return kBaseCoins + kCoinsPerDay * std::clamp(index, 0, kLastIndex); }

int DailyStreak::boostersFor(int index) {
    if (index < kFirstBoosterIndex) return 0;
    return index >= kLastIndex ? 2 : 1;
}

GameItem DailyStreak::drawBooster(int (*draw)()) {
    const int value = draw();
    const int n = value < 0 ? -(value + 1) : value;
    return static_cast<GameItem>(n % kBoosterKinds + itemNumber(GameItem::preLevelBoosterA));
}

void DailyStreak::markClaimedToday() {
    setStoredInt(kDayKey, dayOfYear());
    setStoredInt(kStampKey, clockDay());
}

DailyClaim DailyStreak::claim(const std::array<GameItem, 2>& boosters) {
    DailyClaim paid;
    engine::SettingsStore::Batch batch;
    if (isClaimedToday()) {
        paid.index = storedIndex();
        return paid;
    }
    paid.paid = true;
    paid.index = dayIndex();
    paid.coins = coinsFor(paid.index);
    paid.boosterCount = boostersFor(paid.index);
    paid.boosters = boosters;
    setStoredInt(kIndexKey, paid.index);
    markClaimedToday();
    CoinCounter::addCount(paid.coins);
    for (int i = 0; i < paid.boosterCount; ++i) ItemInventory::addCount(paid.boosters[static_cast<size_t>(i)], 1);
    return paid;
}

}  // namespace game
