/*
 * Turns an item and an amount into the right change of stored state, and answers counts, time
 * left, unlock levels and prices. addCount is the router: timed items go to an end time, then a
 * registered hook may take the item, then coins, lives and the bonus bundle have their own cases,
 * and what remains reaches a stored counter through addToCounter. The time queries compare stored
 * end times with the local clock, while the unlock test and the current price depend on
 * LevelDataStore::currentLevel.
 */
#include "game/economy/ItemInventory.h"

#include <cstdint>

#include "engine/services/NotificationCenter.h"
#include "game/base/CountMath.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/LocalClock.h"
#include "game/base/NotificationNames.h"
#include "game/base/StoredValues.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/LayerLives.h"
#include "game/level/LevelDataStore.h"

namespace game {

namespace {

constexpr int kSecondsPerMinute = 60;

// Relies on the percent bonuses having consecutive numbers, 33 to 37; a new item numbered inside
// that range would also start from 0.
bool isPercentBonus(int n) { return n >= itemNumber(GameItem::coinRewardBonus) && n <= itemNumber(GameItem::allBonuses); }

// For these items an amount means minutes: addCount moves an end time and changes no counter.
bool isTimed(int n) {
    return (n >= itemNumber(GameItem::unlimitedBoosterA) && n <= itemNumber(GameItem::unlimitedBoosterD)) ||
           n == itemNumber(GameItem::levelCoinBonusTime);
}

// The pre-level boosters 3..6 are unlimited while their timed forms 7..10 run.
GameItem timedFormOf(GameItem item) {
    const int n = itemNumber(item);
    if (n >= itemNumber(GameItem::preLevelBoosterA) && n <= itemNumber(GameItem::preLevelBoosterD)) {
        // Both ranges run in the same order, so one offset maps them: item 4 becomes 4 + (7 - 3) =
        // 8.
        return gameItem(n + (itemNumber(GameItem::unlimitedBoosterA) - itemNumber(GameItem::preLevelBoosterA)));
    }
    return item;
}

void post(const char* name) { engine::NotificationCenter::instance().post(name); }

// The counter rule: max(0, count + n), then the item's notifications.
void addToCounter(GameItem item, int n) {
    // Starting from itemCount brings in the default: with nothing stored, adding 2 to an ordinary
    // item stores 5, and adding -5 stores 0. The store comes before the posts so that a listener
    // reading the count gets the new one.
    setStoredInt(ItemInventory::countKey(item), flooredSum(ItemInventory::itemCount(item), n));
    switch (item) {
        case GameItem::levelChestBonus:
            post(notify::kLevelChestChanged);
            post(notify::kItemsChanged);
            break;
        case GameItem::starChestBonus:
            post(notify::kStarChestChanged);
            break;
        default:
            post(notify::kItemsChanged);
            break;
    }
}

// The product is taken in 64 bits because an int would overflow above 35791394 minutes; past that
// the result is clamped.
int minutesToSeconds(int minutes) { return clampToInt(static_cast<int64_t>(minutes) * kSecondsPerMinute); }

// Booster prices by level band.
int priceInBands(int level, const int (&limits)[4], const int (&prices)[5]) {
    // Limits must ascend and are exclusive: with limits 14, 66, 105 and 1500, level 14 fails the
    // first test and gets prices[1]. From the last limit on, prices[4] applies.
    for (int i = 0; i < 4; ++i) {
        if (level < limits[i]) return prices[i];
    }
    return prices[4];
}

int priceOfItem0Bands(int level, const int (&prices)[5]) {
    static constexpr int kLimits[4] = {14, 66, 105, 1500};
    return priceInBands(level, kLimits, prices);
}

}  // namespace

std::string ItemInventory::countKey(GameItem item) { return kCountKeyPrefix + std::to_string(itemNumber(item)); }

std::string ItemInventory::unlimitedKey(GameItem item) {
    return kUnlimitedKeyPrefix + std::to_string(itemNumber(item));
}

int ItemInventory::itemCount(GameItem item) {
    if (item == GameItem::coins) return CoinCounter::count();
    // A feature that keeps the count itself answers for it.
    if (const ItemHook* hook = FeatureRegistry::itemHook(item); hook && hook->count) return hook->count();
    return getStoredCount(countKey(item), isPercentBonus(itemNumber(item)) ? 0 : kDefaultCount);
}

void ItemInventory::addCount(GameItem item, int n) {
    const int number = itemNumber(item);
    // Tested before the hooks, so a hook cannot take over a timed item here.
    if (isTimed(number)) {
        addUnlimitedSeconds(item, minutesToSeconds(n));
        return;
    }
    // A feature that keeps the count itself adds to it (the dice of the board events).
    if (const ItemHook* hook = FeatureRegistry::itemHook(item); hook && hook->add) {
        hook->add(n);
        return;
    }
    switch (item) {
        case GameItem::coins:
            CoinCounter::addCount(n);
            return;
        case GameItem::unlimitedLives:
            LayerLives::addUnlimitedLivesSeconds(minutesToSeconds(n));
            return;
        case GameItem::dreamGoldStars:
            return;  // the dream board adds its stars itself
        case GameItem::allBonuses:
            // Each bonus goes through addCount again, hooks and notifications included; the list
            // does not hold allBonuses, so the recursion ends after one level.
            for (GameItem bonus : kPercentBonuses) addCount(bonus, n);
            return;
        default:
            addToCounter(item, n);
            return;
    }
}

void ItemInventory::addItem(GameItem item, int n) {
    const int number = itemNumber(item);
    // Items outside this list are dropped without a sign, the percent bonuses and the fire, bird
    // and magic balls among them.
    const bool granted = (number >= itemNumber(GameItem::wildBubble) && number <= itemNumber(GameItem::preLevelBoosterD)) ||
                         isTimed(number) || item == GameItem::coins || item == GameItem::livesRefill ||
                         item == GameItem::unlimitedLives || item == GameItem::propertyBoardDice;
    if (granted) addCount(item, n);
}

void ItemInventory::addUnlimitedSeconds(GameItem item, int seconds) {
    const int64_t now = localClockSeconds();
    const int64_t end = getStoredInt(unlimitedKey(item), 0);
    // Time is stacked on a running end and otherwise counted from now: at clock 1000, adding 600
    // to an end of 1300 stores 1900, to an end of 400 stores 1600.
    setStoredInt(unlimitedKey(item), clampToInt((end > now ? end : now) + seconds));
}

int ItemInventory::unlimitedSecondsLeft(GameItem item) {
    const int64_t left = static_cast<int64_t>(getStoredInt(unlimitedKey(timedFormOf(item)), 0)) - localClockSeconds();
    return left > 0 ? clampToInt(left) : 0;
}

bool ItemInventory::isUnlimited(GameItem item) {
    if (localClockSeconds() < getStoredInt(unlimitedKey(timedFormOf(item)), 0)) return true;
    // On its introduction level such a booster is free.
    switch (item) {
        case GameItem::wildBubble:
        case GameItem::undo:
        case GameItem::birdBall:
        case GameItem::magicBall:
            // Equality, not >=: the free use holds for that one level only.
            return LevelDataStore::currentLevel() == unlockLevel(item);
        default:
            return false;
    }
}

bool ItemInventory::isUnlocked(GameItem item) {
    const int n = itemNumber(item);
    // The list is needed because unlockLevel answers 0 for items it does not know, which would
    // pass the level test below.
    const bool booster = (n >= 0 && n <= 6) || item == GameItem::birdBall || item == GameItem::fireBall ||
                         item == GameItem::magicBall;
    return booster && LevelDataStore::currentLevel() >= unlockLevel(item);
}

int ItemInventory::unlockLevel(GameItem item) {
    switch (item) {
        case GameItem::wildBubble: return 13;
        case GameItem::plusFiveBubbles: return 15;
        case GameItem::undo: return 21;
        case GameItem::preLevelBoosterA: return 11;
        case GameItem::preLevelBoosterB: return 12;
        case GameItem::preLevelBoosterC: return 15;
        case GameItem::preLevelBoosterD: return 18;
        case GameItem::birdBall: return 23;
        case GameItem::fireBall: return 5;
        case GameItem::magicBall: return 16;
        default: return 0;
    }
}

int ItemInventory::coinPrice(GameItem item) { return coinPriceAtLevel(item, LevelDataStore::currentLevel()); }

int ItemInventory::coinPriceAtLevel(GameItem item, int level) {
    static constexpr int kBoosterLimits[4] = {66, 105, 200, 625};
    switch (item) {
        case GameItem::wildBubble:
            return priceOfItem0Bands(level, {1500, 3000, 4500, 6000, 12000});
        case GameItem::undo:
        case GameItem::magicBall:
            return priceOfItem0Bands(level, {2000, 3500, 5000, 7000, 13000});
        case GameItem::birdBall:
            return priceOfItem0Bands(level, {2500, 5000, 8000, 10000, 20000});
        case GameItem::preLevelBoosterA:
        case GameItem::preLevelBoosterB: {
            // Six bands: the last four limits of the shared table plus 999.
            static constexpr int kPricesA[6] = {500, 800, 1000, 1500, 2000, 2500};
            static constexpr int kPricesB[6] = {800, 1200, 1500, 2000, 3000, 3500};
            const int(&prices)[6] = item == GameItem::preLevelBoosterA ? kPricesA : kPricesB;
            for (int i = 0; i < 4; ++i) {
                if (level < kBoosterLimits[i]) return prices[i];
            }
            // preLevelBoosterA costs 2000 at level 625, which is past the last shared limit, and
            // 2500 from level 999.
            return level < 999 ? prices[4] : prices[5];
        }
        case GameItem::preLevelBoosterC:
        case GameItem::preLevelBoosterD: {
            static constexpr int kLimits[4] = {66, 105, 625, 999};
            return priceInBands(level, kLimits, {1000, 1500, 2500, 3000, 4000});
        }
        case GameItem::fireBall:
            return 7000;
        default:
            return 0;  // item 1 is priced by the level data's ladder
    }
}

}  // namespace game
