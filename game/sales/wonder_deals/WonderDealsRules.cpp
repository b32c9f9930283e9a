/*
 * Keeps the sale's progress in one stored list of three numbers. Apart from reset, a change loads
 * the list, alters one slot and saves the list whole. A free deal is credited and the row moved on
 * in one call. A paid deal takes two: buyPaidDeal notes its number and asks the host, and
 * grantPendingDeal later reads that number back and credits the goods.
 */
#include "game/sales/wonder_deals/WonderDealsRules.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/services/SettingsStore.h"
#include "game/base/ConfigList.h"
#include "game/base/FeatureStrings.h"
#include "game/base/HostBridge.h"
#include "game/base/LocalClock.h"
#include "game/economy/ItemInventory.h"
#include "game/level/LevelDataStore.h"

namespace game {

namespace {

std::vector<int> loaded() {
    return loadConfigList(WonderDealsRules::kConfigKey, WonderDealsRules::kConfigSize, WonderDealsRules::kConfigSize);
}

// The slot is used as an index unchecked, so the list must hold kConfigSize numbers.
int dealAt(const std::vector<int>& list, int slot) { return std::max(list[static_cast<size_t>(slot)], 0); }

// The row moves on one deal at a time; a damaged list at the top of the int range stops there,
// and its deal can no longer be taken for free (it would be taken again and again).
bool canMoveOn(int current) { return current < INT_MAX; }

}  // namespace

std::vector<int> WonderDealsRules::config() { return loaded(); }

int WonderDealsRules::currentDeal() { return dealAt(loaded(), kCurrentSlot); }

int WonderDealsRules::pendingDeal() { return dealAt(loaded(), kPendingSlot); }

void WonderDealsRules::reset() { saveConfigList(kConfigKey, std::vector<int>(kConfigSize, 0)); }

bool WonderDealsRules::shouldShow() {
    if (remainingSeconds() < 1 || LevelDataStore::currentLevel() <= kLastLevelWithout) return false;
    // With 1000 stored, second 2200 gives 1200 and is not due, while 2201 gives 1201 and is. A
    // negative difference, as after the clock is set back, counts as due, so a stored time in the
    // future cannot hold the panel back.
    const std::int64_t since = localClockSeconds() - static_cast<std::int64_t>(loaded()[kShownSlot]);
    return since >= kShowIntervalSeconds || since < 0;
}

void WonderDealsRules::markShown() {
    std::vector<int> list = loaded();
    list[kShownSlot] = static_cast<int>(localClockSeconds());
    saveConfigList(kConfigKey, list);
}

void WonderDealsRules::creditGoods(const WonderDeal& deal) {
    for (int i = 0; i < deal.goods; ++i) ItemInventory::addCount(deal.pairs[i].item, deal.pairs[i].amount);
}

bool WonderDealsRules::takeFreeDeal(int number) {
    std::vector<int> list = loaded();
    const int current = dealAt(list, kCurrentSlot);
    const WonderDeal& deal = WonderDealTable::shared().deal(number);
    // Once deal 3 is taken the slot holds 4, so a repeated call with 3 ends here before anything
    // is credited.
    if (number != current || deal.isPaid() || !canMoveOn(current)) return false;
    engine::SettingsStore::Batch batch;
    creditGoods(deal);
    list[kCurrentSlot] = current + 1;
    saveConfigList(kConfigKey, list);
    return true;
}

bool WonderDealsRules::buyPaidDeal(int number) {
    std::vector<int> list = loaded();
    if (number != dealAt(list, kCurrentSlot) || !WonderDealTable::shared().deal(number).isPaid()) return false;
    // Stored before the host is asked, since grantPendingDeal learns which deal was bought from
    // this slot alone.
    list[kPendingSlot] = number;
    saveConfigList(kConfigKey, list);
    sendHostMessage(kBuyMessage);
    return true;
}

int WonderDealsRules::grantPendingDeal() {
    std::vector<int> list = loaded();
    const int pending = dealAt(list, kPendingSlot);
    engine::SettingsStore::Batch batch;
    creditGoods(WonderDealTable::shared().deal(pending));
    // The goods are credited whatever the row shows, but the row moves only if it still stands on
    // the bought deal: pending 5 with current 5 gives 6, pending 5 with current 6 stays at 6.
    if (pending == dealAt(list, kCurrentSlot) && canMoveOn(pending)) {
        list[kCurrentSlot] = pending + 1;
        saveConfigList(kConfigKey, list);
    }
    return pending;
}

std::string WonderDealsRules::priceText(const WonderDeal& deal) {
    if (!deal.isPaid()) return "";
    return FeatureStrings::formatPriceCents(deal.priceCents);
}

}  // namespace game
