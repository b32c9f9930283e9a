// The flower sale's rules: its stored entries, the bundles' table and what a bundle grants.
// The panel is in FlowerSalePanel.cpp, its popups in FlowerSalePopups.cpp.
#include "game/sales/flower_sale/LayerFlowerSale.h"

#include <algorithm>
#include <cstdint>

#include "game/base/ConfigList.h"
#include "game/base/CountMath.h"
#include "game/base/FeatureStrings.h"

namespace game {

// The entries in memory, shared by the panel, the popups and the delivery. An empty list means not
// loaded yet; the descriptor's resetStatics clears it to force a new read.
std::vector<int> LayerFlowerSale::configs;

namespace {

// Both the coins shown, through bundleCoins(), and the coins granted, through slotItem(), come
// from here, so they cannot differ.
constexpr int kRewardCoins[LayerFlowerSale::kBundles] = {30000, 42000, 66000};
// What the store charges for each bundle, in US cents, as its buy button shows it.
constexpr int kPriceCents[LayerFlowerSale::kBundles] = {499, 699, 999};
// Item and amount of each bundle, choice slot and option; 0 x 0 where there is none.
constexpr Item kChoices[LayerFlowerSale::kBundles][LayerFlowerSale::kMaxChoiceSlots][LayerFlowerSale::kMaxOptions] = {
    {{{GameItem::plusFiveBubbles, 8}, {GameItem::wildBubble, 5}, {GameItem::livesRefill, 5}, {}},
     {{GameItem::preLevelBoosterA, 10}, {GameItem::preLevelBoosterB, 8}, {GameItem::preLevelBoosterD, 8}, {}},
     {}},
    {{{GameItem::plusFiveBubbles, 12}, {GameItem::wildBubble, 8}, {GameItem::preLevelBoosterC, 25}, {}},
     {{GameItem::preLevelBoosterB, 11}, {GameItem::preLevelBoosterD, 7}, {GameItem::livesRefill, 2}, {}},
     {}},
    {{{GameItem::wildBubble, 9}, {GameItem::plusFiveBubbles, 13}, {GameItem::livesRefill, 8}, {GameItem::preLevelBoosterD, 28}},
     {{GameItem::undo, 50}, {GameItem::preLevelBoosterA, 20}, {GameItem::preLevelBoosterB, 15}, {GameItem::preLevelBoosterC, 15}},
     {{GameItem::coins, 24000}, {GameItem::preLevelBoosterC, 12}, {GameItem::preLevelBoosterD, 8}, {GameItem::livesRefill, 3}}},
};

constexpr int kHourSeconds = 3600;
// Whole hours left during the first hour of a 24-hour run, once its first second has passed.
constexpr int kLastHour = 23;

bool isBundle(int bundle) { return bundle >= 0 && bundle < LayerFlowerSale::kBundles; }

// Covers the bundle too: choiceSlots() is 0 for one that does not exist, so no slot passes.
// Callers rely on this before they index configs or kChoices.
bool isChoiceSlot(int bundle, int slot) { return slot >= 0 && slot < LayerFlowerSale::choiceSlots(bundle); }

// Runs before any entry is indexed; a list shorter than 13, such as the empty one at start, would
// otherwise be read past its end.
void ensureLoaded() {
    if (LayerFlowerSale::configs.size() < LayerFlowerSale::kConfigSlots) LayerFlowerSale::loadConfig();
}

// Bundle 2, slot 1 is entry 3 x 2 + 1 = 7. The stride is 3 for all bundles, so entries 2 and 5
// belong to slots that bundles 0 and 1 do not have.
size_t choiceEntry(int bundle, int slot) { return static_cast<size_t>(LayerFlowerSale::kMaxChoiceSlots * bundle + slot); }

size_t purchaseEntry(int bundle) { return static_cast<size_t>(LayerFlowerSale::kPurchaseEntry + bundle); }

}  // namespace

void LayerFlowerSale::loadConfig() { configs = loadConfigList(kConfigKey, kConfigSlots, kConfigSlots); }

void LayerFlowerSale::saveConfig() { saveConfigList(kConfigKey, configs); }

void LayerFlowerSale::reset() {
    configs.assign(kConfigSlots, 0);
    // Choices need -1 because 0 is a real option, the first one. The counts in entries 9 to 12
    // keep the 0 from the line above.
    std::fill(configs.begin(), configs.begin() + kPurchaseEntry, -1);
    saveConfig();
}

int LayerFlowerSale::slotCount(int bundle) { return isBundle(bundle) ? choiceSlots(bundle) + 1 : 0; }

int LayerFlowerSale::choiceSlots(int bundle) { return isBundle(bundle) ? (bundle == 2 ? 3 : 2) : 0; }

// Must agree with the filled cells of kChoices: a higher number would offer empty options, a lower
// one would hide real ones.
int LayerFlowerSale::optionCount(int bundle) { return isBundle(bundle) ? (bundle == 2 ? 4 : 3) : 0; }

int LayerFlowerSale::bundleCoins(int bundle) { return isBundle(bundle) ? kRewardCoins[bundle] : 0; }

std::string LayerFlowerSale::priceText(int bundle) {
    return isBundle(bundle) ? FeatureStrings::formatPriceCents(kPriceCents[bundle]) : std::string();
}

Item LayerFlowerSale::option(int bundle, int slot, int option) {
    if (!isChoiceSlot(bundle, slot) || option < 0 || option >= optionCount(bundle)) return {};
    return kChoices[bundle][slot][option];
}

// Slot numbers here are one above the choice slots. For bundle 1, slot 2 the choice is in entry 3
// x 1 + 1 = 4; if that holds 2, the result is livesRefill x 2.
Item LayerFlowerSale::slotItem(int bundle, int slot) {
    if (slot == 0) return isBundle(bundle) ? Item{GameItem::coins, kRewardCoins[bundle]} : Item{};
    // A choice never made (a run reset between the buy and the delivery) or a damaged entry
    // names no option: nothing to grant for that slot, the coins still are.
    const int choice = selectedChoice(bundle, slot - 1);
    return choice < 0 ? Item{} : option(bundle, slot - 1, choice);
}

int LayerFlowerSale::selectedChoice(int bundle, int slot) {
    if (!isChoiceSlot(bundle, slot)) return -1;
    ensureLoaded();
    const int choice = configs[choiceEntry(bundle, slot)];
    // The limit is the bundle's own option count, not kMaxOptions: a stored 3 is valid in bundle 2
    // but reads as -1 in bundles 0 and 1.
    return choice >= 0 && choice < optionCount(bundle) ? choice : -1;
}

void LayerFlowerSale::setChoice(int bundle, int slot, int option) {
    if (!isChoiceSlot(bundle, slot) || option < 0 || option >= optionCount(bundle)) return;
    // Loading first matters for more than the index: saving writes the whole list, so the other
    // entries must be in it.
    ensureLoaded();
    configs[choiceEntry(bundle, slot)] = option;
    saveConfig();
}

int LayerFlowerSale::firstUnchosenSlot(int bundle) {
    for (int slot = 0; slot < choiceSlots(bundle); ++slot)
        if (selectedChoice(bundle, slot) < 0) return slot;
    return -1;
}

int LayerFlowerSale::purchaseCount(int bundle) {
    if (!isBundle(bundle)) return 0;
    ensureLoaded();
    // A stored 3 reads as 2 and a negative entry as 0, so the panel never shows more than 2/2.
    return std::clamp(configs[purchaseEntry(bundle)], 0, kMaxPurchases);
}

void LayerFlowerSale::addBundlePurchase(int bundle) {
    if (!isBundle(bundle)) return;
    ensureLoaded();
    // The stored count is not capped at kMaxPurchases: a third delivery stores 3. The saturating
    // sum keeps a huge damaged value from overflowing.
    configs[purchaseEntry(bundle)] = saturatedSum(configs[purchaseEntry(bundle)], 1);
    saveConfig();
}

bool LayerFlowerSale::shouldShow() {
    const int left = remainingSeconds();
    if (left < 1) return false;
    ensureLoaded();
    // With 86000 seconds left and no opening yet, 23 - 0 equals 86000 / 3600 = 23, so the panel is
    // due. After markShown() the left side is 22, which matches once fewer than 82800 seconds
    // remain. If the first hour passes unopened, 23 meets 22 and the two stay unequal for the rest
    // of the run. The 64-bit subtraction cannot overflow on a damaged entry.
    return int64_t{kLastHour} - configs[kShownEntry] == left / kHourSeconds;
}

// Kept apart from shouldShow(), which can therefore be asked repeatedly without using up the
// hour's opening.
void LayerFlowerSale::markShown() {
    ensureLoaded();
    configs[kShownEntry] = saturatedSum(configs[kShownEntry], 1);
    saveConfig();
}

}  // namespace game
