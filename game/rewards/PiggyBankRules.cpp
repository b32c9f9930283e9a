/*
 * Derives every answer about the bank from the settings store, keeping no state in memory.
 * remainingSeconds() is the gate: shouldShow() and takesDeposit() ask it first, because it may
 * start a cycle and so reset the coins, stage and purchase mark they read next.
 */
#include "game/rewards/PiggyBankRules.h"

#include <algorithm>
#include <cmath>

#include "engine/services/SettingsStore.h"
#include "game/base/CountMath.h"
#include "game/base/LocalClock.h"
#include "game/base/StoredValues.h"
#include "game/economy/CoinCounter.h"
#include "game/level/LevelDataStore.h"

namespace game {

namespace {

// The stored end, or 0 (no cycle) for what cannot be one: not a finite number, or outside the
// 64-bit range a clock value and its sums fit in.
std::int64_t storedEnd() {
    const double end = engine::SettingsStore::instance().getDouble(PiggyBankRules::kEndTimeKey, 0.0);
    constexpr double kLimit = 4.0e18;
    if (!std::isfinite(end) || end <= -kLimit || end >= kLimit) return 0;
    return static_cast<std::int64_t>(end);
}

}  // namespace

int PiggyBankRules::count() { return std::min(getStoredCount(kCoinsKey, 0), kFullCoins); }

void PiggyBankRules::addCount(int delta) { setStoredInt(kCoinsKey, flooredSum(count(), delta)); }

int PiggyBankRules::remainingSeconds() {
    if (LevelDataStore::currentLevel() < kFirstLevel) return -1;
    const std::int64_t now = localClockSeconds();
    const std::int64_t end = storedEnd();
    // True while running and while resting. With an end of 1000000, a clock of 999000 gives 1000
    // seconds left, 1100000 gives -1, and 1518400 starts a new cycle.
    if (end != 0 && now - end < kRestSeconds) {
        if (now >= end) return -1;
        const std::int64_t left = end - now;
        if (left <= kCycleSeconds) return static_cast<int>(left);
    }
    startCycle(now);
    return kCycleSeconds;
}

void PiggyBankRules::startCycle(std::int64_t now) {
    engine::SettingsStore::Batch batch;
    engine::SettingsStore& store = engine::SettingsStore::instance();
    setStoredInt(kShowKey, 0);
    setStoredInt(kCoinsKey, 0);
    store.setDouble(kEndTimeKey, static_cast<double>(now + kCycleSeconds));
    setStoredInt(kBoughtKey, 0);
}

bool PiggyBankRules::isBought() { return getStoredInt(kBoughtKey, 0) == 1; }

void PiggyBankRules::setBought() { setStoredInt(kBoughtKey, 1); }

bool PiggyBankRules::shouldShow() {
    const int left = remainingSeconds();
    if (left < 1) return false;
    const int coins = count();
    const bool open = !isBought();
    // Stages are not skipped: a bank at stage 1 with 30000 coins does not open on the last day,
    // although stage 3 would.
    switch (getStoredCount(kShowKey, 0)) {
        case 0: return true;
        case 1: return open && coins >= kOpenCoins;
        case 2: return open && coins >= kFullCoins;
        case 3: return open && left <= kLastDaySeconds;
        default: return false;
    }
}

void PiggyBankRules::markShown() { setStoredInt(kShowKey, saturatedSum(getStoredCount(kShowKey, 0), 1)); }

bool PiggyBankRules::takesDeposit() { return remainingSeconds() >= 1 && count() < kFullCoins && !isBought(); }

int PiggyBankRules::depositOf(int draw) {
    // The remainder of a negative draw is negative, so it is shifted up: -1 becomes 999 and pays
    // 3999.
    const int spread = draw % kDepositSpread;
    return kDepositBase + (spread < 0 ? spread + kDepositSpread : spread);
}

int PiggyBankRules::payWinDeposit(int draw) {
    const int amount = takesDeposit() ? depositOf(draw) : 0;
    engine::SettingsStore::Batch batch;
    if (amount > 0) addCount(amount);
    // Stored even when 0, so an earlier win's deposit is not shown again.
    setStoredInt(kDepositKey, amount);
    return amount;
}

int PiggyBankRules::lastDeposit() {
    return std::clamp(getStoredCount(kDepositKey, 0), 0, kDepositBase + kDepositSpread);
}

// The coins stay stored until the next cycle clears them; the mark alone makes a second call
// return 0.
int PiggyBankRules::payOut() {
    if (isBought()) return 0;
    engine::SettingsStore::Batch batch;
    const int coins = count();
    CoinCounter::addCount(coins);
    setBought();
    return coins;
}

}  // namespace game
