#include "game/sales/flower_sale/LayerFlowerSale.h"

#include "game/base/ConfigList.h"
#include "game/base/CountMath.h"

namespace game {

std::vector<int> LayerFlowerSale::configs;
int LayerFlowerSaleComplete::buyIndex = 0;

namespace {

constexpr int kPurchaseEntry = 9;
constexpr int kRewardCoins[3] = {30000, 42000, 66000};
// Item and amount of each bundle, choice slot and option; 0 x 0 where there is none.
constexpr Item kChoices[3][3][4] = {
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

void ensureLoaded() {
    if (LayerFlowerSale::configs.empty()) LayerFlowerSale::loadConfig();
}

}  // namespace

void LayerFlowerSale::loadConfig() { configs = loadConfigList(kConfigKey, kConfigSlots, kConfigSlots); }

void LayerFlowerSale::saveConfig() { saveConfigList(kConfigKey, configs); }

int LayerFlowerSale::slotCount(int bundle) { return bundle == 2 ? 4 : 3; }

Item LayerFlowerSale::slotItem(int bundle, int slot) {
    if (bundle < 0 || bundle >= kBundles || slot < 0 || slot >= slotCount(bundle)) return {};
    if (slot == 0) return {GameItem::coins, kRewardCoins[bundle]};
    ensureLoaded();
    // A choice never made (-1) or a damaged entry names no option: nothing to grant.
    const int choice = configs[3 * bundle + slot - 1];
    if (choice < 0 || choice > 3) return {};
    const Item item = kChoices[bundle][slot - 1][choice];
    return item.amount > 0 ? item : Item{};
}

void LayerFlowerSale::addBundlePurchase(int bundle) {
    if (bundle < 0 || bundle >= kBundles) return;
    ensureLoaded();
    configs[kPurchaseEntry + bundle] = saturatedSum(configs[kPurchaseEntry + bundle], 1);
    saveConfig();
}

}  // namespace game
