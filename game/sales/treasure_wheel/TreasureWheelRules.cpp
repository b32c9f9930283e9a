/*
 * Keeps the wheel's stored counts and elite flags, and draws and pays the spins. A delivered
 * purchase raises both the owed spins and the run's purchases; takeSpin derives the spin's number
 * from the two, draws the slots, pays them and takes one owed spin off. Everything is read from
 * the store at each call, so no state is held in memory. Writes that belong together share a
 * batch.
 */
#include "game/sales/treasure_wheel/TreasureWheelRules.h"

#include <vector>

#include "engine/services/SettingsStore.h"
#include "game/base/ConfigList.h"
#include "game/base/CountMath.h"
#include "game/base/GameItem.h"
#include "game/base/RandomPool.h"
#include "game/base/StoredValues.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"

namespace game {

namespace {

using Rules = TreasureWheelRules;

bool onWheel(int slot) { return slot >= 0 && slot < Rules::kSlots; }

// A draw of [0, n) from the pool; a negative number from the pool still lands inside.
int drawBelow(int n) {
    // The remainder keeps the sign of the pool's number: -3 % 8 is -3, which the next line turns
    // into 5. n must not be 0.
    const int value = RandomPool::next() % n;
    return value < 0 ? value + n : value;
}

}  // namespace

void TreasureWheelRules::reset() {
    engine::SettingsStore::Batch batch;
    // A spin paid for in an earlier run is still owed; it counts as this run's purchase, so the
    // steering starts again from the first spin.
    setStoredInt(kBoughtTimesKey, owedSpins());
    engine::SettingsStore::instance().setString(kEliteKey, "");
}

bool TreasureWheelRules::shouldShow() { return remainingSeconds() > 0 && !getStoredBool(kShownKey, false); }

void TreasureWheelRules::markShown() { setStoredBool(kShownKey, true); }

void TreasureWheelRules::setPurchased(bool bought) {
    engine::SettingsStore::Batch batch;
    if (!bought) {
        // The purchase count stays, so forgotten spins still use up their numbers in the run.
        setStoredInt(kBoughtKey, 0);
        return;
    }
    // Both counts must rise together, because takeSpin uses their difference as the number of
    // spins already made.
    setStoredInt(kBoughtTimesKey, saturatedSum(boughtTimes(), 1));
    setStoredInt(kBoughtKey, saturatedSum(owedSpins(), 1));
}

int TreasureWheelRules::owedSpins() { return getStoredCount(kBoughtKey, 0); }

int TreasureWheelRules::boughtTimes() { return getStoredCount(kBoughtTimesKey, 0); }

TreasureWheelRules::EliteFlags TreasureWheelRules::parseElite(const std::string& text) {
    EliteFlags flags{};
    const std::vector<std::string> parts = splitString(text, kListSeparator, false);
    // Missing parts stay false and parts beyond the eighth are ignored: "1*0*1" marks slots 0 and
    // 2.
    for (size_t i = 0; i < parts.size() && i < flags.size(); ++i) flags[i] = leadingInt(parts[i]) != 0;
    // Set after the parse, so slot 0 is elite whatever the stored text says.
    flags[0] = true;
    return flags;
}

TreasureWheelRules::EliteFlags TreasureWheelRules::eliteFlags() {
    return parseElite(engine::SettingsStore::instance().getString(kEliteKey));
}

bool TreasureWheelRules::isElite(int slot) { return onWheel(slot) && eliteFlags()[static_cast<size_t>(slot)]; }

void TreasureWheelRules::markElite(int slot) {
    if (!onWheel(slot)) return;
    engine::SettingsStore& store = engine::SettingsStore::instance();
    const std::vector<std::string> old = splitString(store.getString(kEliteKey), kListSeparator, false);
    std::string text;
    for (int i = 0; i < kSlots; ++i) {
        const auto at = static_cast<size_t>(i);
        if (i > 0) text += kListSeparator;
        if (i == slot) {
            text += "1";
        } else {
            // An empty part reads "0" as well, so a rewritten list never holds an empty one.
            text += at < old.size() && !old[at].empty() ? old[at] : "0";
        }
    }
    store.setString(kEliteKey, text);
}

int TreasureWheelRules::eliteCount() {
    int n = 0;
    for (bool elite : eliteFlags()) n += elite ? 1 : 0;
    return n;
}

int TreasureWheelRules::boosterReward(int slot, const EliteFlags& elite) {
    if (!onWheel(slot)) return kFallbackBoosters;
    const auto at = static_cast<size_t>(slot);
    return elite[at] ? kElitePay : kBoosters[at];
}

int TreasureWheelRules::coinReward(int slot) {
    return onWheel(slot) ? kCoins[static_cast<size_t>(slot)] : kFallbackCoins;
}

int TreasureWheelRules::drawRightSlot(int spin, const EliteFlags& elite) {
    // From the fifth spin of a run on, all eight slots are open.
    if (spin > kLastNewEliteSpin + 1) return drawBelow(kSlots);
    // In a fresh run spins 1 to 3 choose among 7, 6 and 5 plain slots, and spin 4 among the four
    // elite ones.
    const bool wantElite = spin == kLastNewEliteSpin + 1;
    std::vector<int> allowed;
    for (int i = 0; i < kSlots; ++i)
        if (elite[static_cast<size_t>(i)] == wantElite) allowed.push_back(i);
    // Reached when a new elite slot is wanted but all eight are elite already; drawBelow(0) would
    // divide by zero.
    if (allowed.empty()) return drawBelow(kSlots);
    return allowed[static_cast<size_t>(drawBelow(static_cast<int>(allowed.size())))];
}

int TreasureWheelRules::drawLeftSlot() { return drawBelow(kSlots); }

bool TreasureWheelRules::takeSpin(Spin& out) {
    const int owed = owedSpins();
    if (owed <= 0) return false;
    const EliteFlags elite = eliteFlags();
    // The spin's number in the run: the purchases less those still waiting, this one included.
    const int spin = boughtTimes() - owed + 1;
    Spin s;
    s.right = drawRightSlot(spin, elite);
    s.left = drawLeftSlot();
    // Uses the flags from before this spin, so a slot pays its plain amount when first won: slot 2
    // pays 16 now and 100 the next time.
    s.boosters = boosterReward(s.right, elite);
    s.coins = coinReward(s.left);
    s.newElite = !elite[static_cast<size_t>(s.right)];
    {
        // The batch closes with this block, before the caller gets the result to show.
        engine::SettingsStore::Batch batch;
        ItemInventory::addCount(GameItem::plusFiveBubbles, s.boosters);
        CoinCounter::addCount(s.coins);
        setStoredInt(kBoughtKey, owed - 1);
        if (s.newElite) markElite(s.right);
    }
    out = s;
    return true;
}

}  // namespace game
