/*
 * Keeps the monthly pass in the settings store and derives everything else from it on demand, with
 * no copy in memory. The count of finished levels gives the current step, the step tells which
 * slots are reached, and the mark lists tell which of those are already paid. claim turns a
 * reached, unmarked slot into a mark plus goods, while renewMonth compares the stored month with
 * the clock and calls reset on a difference.
 */
#include "game/passes/MonthlyPassRules.h"

#include <cstdint>

#include "engine/services/SettingsStore.h"
#include "game/base/ConfigList.h"
#include "game/base/CountMath.h"
#include "game/base/LocalClock.h"
#include "game/base/StoredValues.h"
#include "game/economy/ItemInventory.h"

namespace game {

namespace {

using Track = MonthlyPassRules::Track;

struct SlotRow {
    int freeItem, freeCount, vipItem, vipCount;
};

// The row index is the slot: slot 0 pays 1000 of item 14 on the free track and 5 of item 37 on the
// VIP track. With fewer rows than kSlots the missing ones would be zeros, which read as item 0
// with count 0.
constexpr SlotRow kSlotRows[MonthlyPassRules::kSlots] = {
    {14, 1000, 37, 5},    {5, 1, 0, 5},    {6, 1, 1, 5},   {4, 1, 2, 5},    {14, 1500, 14, 20000},
    {3, 1, 3, 5},         {4, 1, 4, 5},    {5, 1, 35, 10}, {2, 1, 36, 10},  {14, 2000, 14, 20000},
    {5, 1, 5, 5},         {6, 1, 6, 5},    {3, 1, 34, 15}, {4, 1, 33, 15},  {14, 2500, 14, 20000},
    {3, 1, 3, 5},         {4, 1, 4, 5},    {5, 1, 35, 15}, {6, 1, 36, 15},  {14, 3000, 14, 20000},
    {5, 1, 5, 5},         {6, 1, 6, 5},    {3, 1, 34, 35}, {4, 1, 33, 35},  {14, 4000, 14, 20000},
    {0, 1, 5, 5},         {1, 1, 6, 5},    {2, 1, 0, 5},   {15, 1, 1, 5},   {14, 5000, 14, 20000},
};

const char* keyOf(Track track) {
    return track == Track::vip ? MonthlyPassRules::kCollectedVipKey : MonthlyPassRules::kCollectedKey;
}

bool inSlots(int slot) { return slot >= 0 && slot < MonthlyPassRules::kSlots; }

// The bundle item has no sum of its own: 5 of it become 5 of each percent bonus through one nested
// call. Sums saturate rather than overflow.
void addToSums(MonthlyPassRules::ItemSums& sums, GameItem item, int count) {
    if (item == GameItem::allBonuses) {
        for (GameItem bonus : ItemInventory::kPercentBonuses) addToSums(sums, bonus, count);
        return;
    }
    const int number = itemNumber(item);
    if (!isGameItem(number)) return;
    sums[static_cast<size_t>(number)] = saturatedSum(sums[static_cast<size_t>(number)], count);
}

}  // namespace

// A slot outside the table answers the default Reward, item none with count 0, which callers test
// for before paying.
MonthlyPassRules::Reward MonthlyPassRules::reward(Track track, int slot) {
    if (!inSlots(slot)) return {};
    const SlotRow& row = kSlotRows[slot];
    return track == Track::vip ? Reward{gameItem(row.vipItem), row.vipCount}
                               : Reward{gameItem(row.freeItem), row.freeCount};
}

void MonthlyPassRules::addFinishedLevel(int level) {
    if (level < kFirstLevel) return;
    // A win in a new month counts for the new month, not for the one the reset then clears.
    renewMonth(level);
    setStoredInt(kFinishedKey, saturatedSum(finishedLevels(), 1));
}

int MonthlyPassRules::finishedLevels() { return getStoredCount(kFinishedKey, 0); }

// Whole division: 29 levels give step 2, so slots 0 and 1 are reached and slot 2 waits for level
// 30. The step is not capped, 350 levels give 35, so loops over slots also need the kSlots bound.
int MonthlyPassRules::currentStep() { return finishedLevels() / kLevelsPerSlot; }

bool MonthlyPassRules::isReached(int slot) { return inSlots(slot) && slot < currentStep(); }

void MonthlyPassRules::setVip() { setStoredInt(kVipKey, 1); }

bool MonthlyPassRules::isVip() { return getStoredInt(kVipKey, 0) == 1; }

bool MonthlyPassRules::shouldShow(int level) { return level >= kFirstLevel; }

// A read that may write: after reset() has stored 0, the next call adopts the current month, and
// renewMonth then finds no difference.
int MonthlyPassRules::monthIndex() {
    const int stored = getStoredInt(kMonthKey, 0);
    if (stored >= 1 && stored <= 12) return stored;
    const int month = currentMonth();
    setStoredInt(kMonthKey, month);
    return month;
}

bool MonthlyPassRules::isComplete() { return finishedLevels() >= kAllReached; }

// "1*0*1" gives true, false, true and then 27 times false. An empty string skips the split and
// gives 30 unclaimed marks.
std::vector<bool> MonthlyPassRules::parseCollected(const std::string& stored) {
    std::vector<bool> marks;
    if (!stored.empty()) {
        for (const std::string& piece : splitString(stored, kListSeparator, false)) {
            if (marks.size() >= kLongestStoredList) break;
            marks.push_back(leadingInt(piece) != 0);
        }
    }
    // Guarantees at least kSlots marks, which isClaimed, claimableCount and claim rely on when
    // they index by slot without checking the size.
    if (marks.size() < static_cast<size_t>(kSlots)) marks.resize(kSlots, false);
    return marks;
}

std::string MonthlyPassRules::formatCollected(const std::vector<bool>& marks) {
    std::string text;
    for (size_t i = 0; i < marks.size(); ++i) {
        if (i > 0) text += kListSeparator;
        text += marks[i] ? "1" : "0";
    }
    return text;
}

std::vector<bool> MonthlyPassRules::collected(Track track) {
    return parseCollected(engine::SettingsStore::instance().getString(keyOf(track), ""));
}

bool MonthlyPassRules::isClaimed(Track track, int slot) {
    return inSlots(slot) && collected(track)[static_cast<size_t>(slot)];
}

// Example: 35 levels give step 3; with only free slot 0 claimed the answer is 2, and with the VIP
// track bought and untouched it is 5.
int MonthlyPassRules::claimableCount() {
    const int reach = currentStep();
    int count = 0;
    for (Track track : {Track::free, Track::vip}) {
        if (track == Track::vip && !isVip()) continue;
        const std::vector<bool> marks = collected(track);
        for (int i = 0; i < kSlots && i < reach; ++i)
            if (!marks[static_cast<size_t>(i)]) ++count;
    }
    return count;
}

bool MonthlyPassRules::isClaimable(Track track, int slot) {
    if (!isReached(slot) || isClaimed(track, slot)) return false;
    // The VIP mark is tested at claim time, so buying the track late also opens the slots reached
    // before the purchase.
    return track == Track::free || isVip();
}

bool MonthlyPassRules::claim(Track track, int slot) {
    // Declared first so that it spans both the mark and the goods written below, up to the return.
    engine::SettingsStore::Batch batch;
    if (!isClaimable(track, slot)) return false;
    // The track is stored as one string, so the whole list is read, changed at one place and
    // written back.
    std::vector<bool> marks = collected(track);
    marks[static_cast<size_t>(slot)] = true;
    engine::SettingsStore::instance().setString(keyOf(track), formatCollected(marks));
    const Reward goods = reward(track, slot);
    if (goods.item != GameItem::none) ItemInventory::addCount(goods.item, goods.count);
    return true;
}

bool MonthlyPassRules::renewMonth(int level) {
    // The level is tested first, so below kFirstLevel monthIndex() is not called and stores no
    // month.
    if (level < kFirstLevel || monthIndex() == currentMonth()) return false;
    reset();
    return true;
}

void MonthlyPassRules::reset() {
    engine::SettingsStore::Batch batch;
    engine::SettingsStore& store = engine::SettingsStore::instance();
    setStoredInt(kVipKey, 0);
    store.setString(kCollectedKey, "");
    store.setString(kCollectedVipKey, "");
    setStoredInt(kFinishedKey, 0);
    setStoredInt(kMonthKey, 0);
    // addCount takes a difference, so adding the negated current count brings each bonus to 0.
    for (GameItem bonus : ItemInventory::kPercentBonuses)
        ItemInventory::addCount(bonus, -ItemInventory::itemCount(bonus));
}

void MonthlyPassRules::vipSums(ItemSums& now, ItemSums& later) {
    now.fill(0);
    later.fill(0);
    const int reach = currentStep();
    // With 120 levels the step is 12: slots 0 to 11 go to now and the rest to later, so item 14
    // sums to 40000 now and 80000 later. Claimed marks play no part.
    for (int i = 0; i < kSlots; ++i) {
        const Reward goods = reward(Track::vip, i);
        addToSums(i < reach ? now : later, goods.item, goods.count);
    }
}

}  // namespace game
