/*
 * Works out what a won level is worth and books it in the stored state. Control runs from
 * earnings() through payment() to pay(), and later to advance(); finishPaidWin() takes up the same
 * path at launch. The steps share one stored value, the level number under kPaidKey: pay() sets
 * it, isPaid() compares it and advance() removes it. The payment therefore has to come before the
 * level advances.
 */
#include "game/play/LevelWin.h"

#include <algorithm>
#include <string>

#include "engine/core/EngineLog.h"
#include "engine/services/SettingsStore.h"
#include "game/base/CountMath.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/LocalClock.h"
#include "game/base/StoredValues.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/economy/StarBalance.h"
#include "game/hud/LevelChestIcon.h"
#include "game/hud/ScoreProgressBar.h"
#include "game/hud/StarChestIcon.h"
#include "game/level/LevelDataStore.h"
#include "game/play/LayerLevelComplete.h"
#include "game/play/LayerPlayHud.h"

namespace game {

// updateStars() must run before starsEarned() is read, so that the count is up to date. The other
// figures are read from shared state, so call this while the won level is still the current one.
LevelWin::Earnings LevelWin::earnings() {
    ScoreProgressBar::updateStars();
    Earnings win;
    win.level = LevelDataStore::currentLevel();
    win.stars = ScoreProgressBar::starsEarned();
    win.levelCoins = LayerPlayHud::coinsCount;
    win.reward = LayerLevelComplete::coinReward(win.level, ItemInventory::itemCount(GameItem::coinRewardBonus));
    win.doubled = ItemInventory::unlimitedSecondsLeft(GameItem::levelCoinBonusTime) >= 1;
    return win;
}

LevelWin::Payment LevelWin::Earnings::payment() const {
    // Example: 30 level coins and a reward of 20 make 50, or 100 while the bonus runs, because the
    // doubling covers the reward as well. Both sums saturate, so a huge count cannot wrap into a
    // negative payment.
    const int coins = saturatedSum(levelCoins, reward);
    // A win that goes on to a direct level never reaches the lobby's flight (the next board
    // counts its stars from 0), so its stars are not the star chest's.
    const int chestStars =
        level >= LayerLevelComplete::kLastDirectLevel ? std::clamp(stars, 0, ScoreProgressBar::kStarCount) : 0;
    return {level, doubled ? saturatedSum(coins, coins) : coins, stars, chestStars};
}

bool LevelWin::payCurrentWin() { return pay(earnings().payment()); }

bool LevelWin::pay(const Payment& payment) {
    // A repeated call for the same level leaves here before anything is granted, so more than one
    // caller may ask for the payment.
    if (isPaid(payment.level)) return false;
    engine::SettingsStore::Batch batch;
    // Takes the previous win's time before the new one overwrites it below; in the other order it
    // would be lost. It is 0 when no win was stored.
    LayerLevelComplete::lastWinTime = getStoredInt(LayerLevelComplete::kLastWinTimeKey, 0);
    LevelChestIcon::addCount(1);
    setStoredInt(LayerLevelComplete::kLastWinTimeKey, localClockSeconds());
    setStoredInt(LayerLevelComplete::kPlayTimesKey, 0);
    StarBalance::add(payment.stars);
    CoinCounter::addCount(payment.coins);
    StarChestIcon::payStars(payment.chestStars);
    for (const FeatureDescriptor& feature : FeatureRegistry::all())
        if (feature.payWin) feature.payWin(payment.level, payment.stars);
    setStoredInt(kPaidKey, payment.level);
    const std::string level = "level " + std::to_string(payment.level);
    if (batch.commit()) {
        engine::EngineLog::instance().write(level + " win paid");
    } else {
        engine::EngineLog::instance().write(level + " win paid in memory only: the store could not keep it");
    }
    // Still true after a failed commit: the grants then stand in memory, so this counts as paid.
    return true;
}

// The hasKey() test matters for level 0: a missing marker reads as the default 0 and would
// otherwise count as paid.
bool LevelWin::isPaid(int level) {
    engine::SettingsStore& store = engine::SettingsStore::instance();
    return store.hasKey(kPaidKey) && store.getInt(kPaidKey, 0) == level;
}

int LevelWin::advance() {
    engine::SettingsStore::Batch batch;
    const int next = LevelDataStore::advanceAfterWin();
    engine::SettingsStore::instance().remove(kPaidKey);
    return next;
}

// Example: marker 12 with current level 12 advances to the next level; marker 9 with current level
// 12 is only removed, and the level stays 12.
void LevelWin::finishPaidWin() {
    engine::SettingsStore& store = engine::SettingsStore::instance();
    if (!store.hasKey(kPaidKey)) return;
    const int level = LevelDataStore::currentLevel();
    if (!isPaid(level)) {
        engine::EngineLog::instance().write("level_win_paid " + std::to_string(store.getInt(kPaidKey, 0)) +
                                            " is not the current level " + std::to_string(level) + ": dropped");
        store.remove(kPaidKey);
        return;
    }
    const int next = advance();
    engine::EngineLog::instance().write("level " + std::to_string(level) + " win was paid before the game stopped; level " +
                                        std::to_string(next) + " is current");
}

}  // namespace game
