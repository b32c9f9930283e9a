/*
 * Answers what is built, affordable and on offer, and carries out purchases, style choices and
 * area rewards. All of it works on one list of slots held in memory, loaded on first use and
 * written back by each method that changes it. An item goes from offeredItems() through buy() to
 * confirmStyle(), and once all items of an area are built, payAreaReward() can pay out once. Stars
 * and reward items are kept elsewhere, so buy() and payAreaReward() open a settings batch before
 * they touch both sides.
 */
#include "game/building/BuildProgress.h"

#include <algorithm>
#include <string>

#include "engine/services/SettingsStore.h"
#include "game/base/BuildRecord.h"
#include "game/base/StoredValues.h"
#include "game/economy/ItemInventory.h"
#include "game/economy/StarBalance.h"

namespace game {

namespace {

// Empty means not loaded yet. Reads go through configs(), which fills it when needed.
std::vector<int> g_configs;

bool isArea(int area) { return area >= 0 && area < BuildProgress::kAreaCount; }

bool isItem(int area, int item) { return isArea(area) && item >= 0 && item < BuildProgress::itemCount(area); }

// Does no range check, so callers must have checked both numbers. Area 1, item 4 is slot 21 + 4 =
// 25. The reference points into the loaded list and does not outlive a reload or forget().
int& slotOf(int area, int item) {
    return BuildProgress::configs()[static_cast<size_t>(BuildProgress::kFirstItemSlots[static_cast<size_t>(area)] +
                                                        item)];
}

std::string rewardPaidKey(int area) { return BuildProgress::kRewardPaidKeyPrefix + std::to_string(area); }

// The offer order: area 0 opens with its first item and the two that stand beside it.
std::vector<int> offerOrder(int area) {
    std::vector<int> order;
    if (area == 0) order = {BuildProgress::kFirstOfferedItem, 17, 18};
    for (int item = 0; item < BuildProgress::itemCount(area); ++item) {
        // Skips the items already placed in front, so area 0 runs 3, 17, 18, 0, 1, 2, 4 and
        // onwards without repeats.
        if (std::find(order.begin(), order.end(), item) == order.end()) order.push_back(item);
    }
    return order;
}

}  // namespace

std::vector<int>& BuildProgress::configs() {
    if (g_configs.empty()) loadConfig();
    return g_configs;
}

void BuildProgress::loadConfig() { g_configs = BuildRecord::load().values(); }

// Copies the slots in memory over a freshly loaded record and saves that. If nothing was loaded
// yet, configs() loads first, so stored values are not replaced by blanks.
void BuildProgress::saveConfig() {
    BuildRecord record = BuildRecord::load();
    const std::vector<int>& values = configs();
    for (size_t i = 0; i < values.size(); ++i) record.setSlot(static_cast<int>(i), values[i]);
    record.save();
}

void BuildProgress::forget() { g_configs.clear(); }

int BuildProgress::currentArea() {
    const int area = configs()[kCurrentAreaSlot];
    return isArea(area) ? area : 0;
}

void BuildProgress::setCurrentArea(int area) {
    if (!isArea(area)) return;
    configs()[kCurrentAreaSlot] = area;
    saveConfig();
}

int BuildProgress::itemCount(int area) { return isArea(area) ? kItemCounts[static_cast<size_t>(area)] : 0; }

int BuildProgress::itemPrice(int area) { return isArea(area) ? kItemPrices[static_cast<size_t>(area)] : 0; }

// An unbuilt item and one out of range both read as 0, so isItemBuilt() is false for either.
int BuildProgress::itemSlotValue(int area, int item) { return isItem(area, item) ? slotOf(area, item) : 0; }

bool BuildProgress::isItemBuilt(int area, int item) { return itemSlotValue(area, item) >= 1; }

int BuildProgress::countBuiltItems(int area) {
    // Any area but 0 counts area 1's items, as the villa asks for them.
    const int counted = area == 0 ? 0 : 1;
    int built = 0;
    for (int item = 0; item < itemCount(counted); ++item) built += isItemBuilt(counted, item) ? 1 : 0;
    return built;
}

// The area check matters: for an unknown area the item count is 0 while the built count is area
// 1's, and with nothing built there the two would match.
bool BuildProgress::isAreaComplete(int area) { return isArea(area) && countBuiltItems(area) == itemCount(area); }

int BuildProgress::builtPercent(int area) {
    const int count = itemCount(area);
    // Multiplied before dividing, as whole numbers would otherwise give 0 until the end: 7 of 19
    // is 700 / 19 = 36. The count test avoids a division by zero for an unknown area.
    return count > 0 ? countBuiltItems(area) * 100 / count : 0;
}

std::string BuildProgress::progressText(int area) {
    return std::to_string(countBuiltItems(area)) + "/" + std::to_string(itemCount(area));
}

int BuildProgress::countAffordableItems() {
    const int area = currentArea();
    const int price = itemPrice(area);
    int stars = starCount();
    int affordable = 0;
    for (int item = 0; item < itemCount(area); ++item) {
        // Works on a copy of the star count, paying for one item after another: 7 stars at 3 each
        // cover two items and leave 1. Items count here even if they are not on offer yet.
        if (isItemBuilt(area, item) || stars < price) continue;
        ++affordable;
        stars -= price;
    }
    return affordable;
}

bool BuildProgress::isAreaGuideShown() { return configs()[kAreaGuideSlot] >= 1; }

void BuildProgress::setAreaGuideShown() {
    configs()[kAreaGuideSlot] = 1;
    saveConfig();
}

bool BuildProgress::isButtonGuideShown() { return configs()[kButtonGuideSlot] >= 1; }

void BuildProgress::setButtonGuideShown() {
    configs()[kButtonGuideSlot] = 1;
    saveConfig();
}

bool BuildProgress::isButtonGuideDue() { return !isButtonGuideShown() && countAffordableItems() > 1; }

std::vector<int> BuildProgress::offeredItems(int area) {
    std::vector<int> offered;
    if (area == 0 && !isItemBuilt(0, kFirstOfferedItem)) return {kFirstOfferedItem};
    for (int item : offerOrder(area)) {
        // With items 3 and 17 built, area 0 offers 18, 0 and 1. Fewer than three come back near
        // the end, and none for a finished or unknown area.
        if (offered.size() == kOfferRows) break;
        if (!isItemBuilt(area, item)) offered.push_back(item);
    }
    return offered;
}

BuildPurchase BuildProgress::buy(int area, int item) {
    const std::vector<int> offered = offeredItems(area);
    // Also turns away items already built and bad numbers, so a repeated purchase costs nothing
    // and slotOf() below gets a valid index.
    if (std::find(offered.begin(), offered.end(), item) == offered.end()) return BuildPurchase::notOffered;
    engine::SettingsStore::Batch batch;
    if (!StarBalance::trySpend(itemPrice(area))) return BuildPurchase::notEnoughStars;
    slotOf(area, item) = 1;
    saveConfig();
    return BuildPurchase::bought;
}

bool BuildProgress::confirmStyle(int area, int item, int style) {
    if (!isItemBuilt(area, item) || style < 0 || style >= kStyleCount) return false;
    // Style 0 stores 1, the same value as a fresh purchase. A later call simply overwrites the
    // style.
    slotOf(area, item) = style + 1;
    saveConfig();
    return true;
}

bool BuildProgress::isAreaRewardPaid(int area) { return getStoredInt(rewardPaidKey(area), 0) >= 1; }

bool BuildProgress::isAreaRewardDue(int area) { return isAreaComplete(area) && !isAreaRewardPaid(area); }

bool BuildProgress::payAreaReward(int area) {
    engine::SettingsStore::Batch batch;
    // The paid mark set below makes a second call stop here, so the reward is not given twice.
    if (!isAreaRewardDue(area)) return false;
    for (const BuildReward& reward : kAreaRewards) ItemInventory::addCount(reward.item, reward.count);
    setStoredInt(rewardPaidKey(area), 1);
    // The first area's reward opens the second: stored with the payment, so a relaunch before
    // the new lobby shows area 1 rather than a finished area 0 without its reward.
    if (area == 0) configs()[kCurrentAreaSlot] = 1;
    // Needed for area 0, whose move to area 1 has so far only been made in memory.
    saveConfig();
    return true;
}

int BuildProgress::starCount() { return StarBalance::count(); }

}  // namespace game
