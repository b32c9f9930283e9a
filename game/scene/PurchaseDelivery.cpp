// SceneBase's one-second purchase delivery: every pending product in the fixed order of
// product ids, its goods and its purchase-complete panel.
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/economy/CoinCounter.h"
#include "game/base/CountMath.h"
#include "game/base/GameItem.h"
#include "game/economy/ItemInventory.h"
#include "game/popups/LayerCoinStore.h"
#include "game/ui/LayerLayoutPopup.h"
#include "game/base/LayoutNames.h"
#include "game/base/PendingPurchases.h"
#include "game/scene/SceneBase.h"
#include "game/events/board_journey/LayerBoardJourney.h"
#include "game/events/dream_board/LayerDreamBoard.h"
#include "game/events/jigsaw/LayerJigsawEvent.h"
#include "game/events/magic_pair/LayerMagicPairEvent.h"
#include "game/events/monkey_run/LayerMonkeyRunEvent.h"
#include "game/events/wish_wheel/LayerWishWheel.h"
#include "game/passes/LayerFarmPass.h"
#include "game/passes/LayerMonthlyPass.h"
#include "game/rewards/LayerPiggyBank.h"
#include "game/merge/ItemBlueChest.h"
#include "game/sales/flower_sale/LayerFlowerSale.h"
#include "game/sales/magical_sale/LayerMagicalSale.h"
#include "game/shop/LayerPurchaseComplete.h"
#include "game/sales/treasure_express/LayerTreasureExpress.h"
#include "game/sales/treasure_wheel/LayerTreasureWheel.h"
#include "game/sales/wonder_deals/LayerWonderDeals.h"

namespace game {

namespace {

// The open panel named layout-name entry `entry`, when it is of the expected class.
template <class T>
T* openPanel(engine::Node* host, int entry) {
    const std::string name = layoutName(entry);
    return name.empty() ? nullptr : dynamic_cast<T*>(host->getChildByName(name));
}

void closePanelNamed(engine::Node* host, int entry) {
    const std::string name = layoutName(entry);
    if (name.empty()) return;
    if (engine::Node* panel = host->getChildByName(name)) panel->removeFromParent();
}

// Adds a new panel. A panel that cannot be made is skipped: every product's goods are granted
// by the delivery itself (for the popups that show another subsystem's goods, by their
// grantPurchase before the popup is made), so a missing layout never costs a paid purchase.
template <class T>
T* addPanel(engine::Node* host, int z, const std::string& name = "") {
    T* panel = T::create();
    if (panel) host->addChild(panel, z, name);
    return panel;
}

void grant(const std::vector<GameItem>& items, int each, int coins) {
    for (GameItem item : items) ItemInventory::addCount(item, each);
    if (coins != 0) CoinCounter::addCount(coins);
}

// --- the steps, in delivery order -----------------------------------------------------------

struct TicketPack {
    int product;
    GameItem item;
    int items;
    int coins;
    int tickets;
};
constexpr TicketPack kTicketPacks[] = {
    {26, GameItem::plusFiveBubbles, 3, 20000, 75},
    {27, GameItem::wildBubble, 4, 30000, 150},
    {28, GameItem::wildBubble, 6, 40000, 240},
};

void deliverTicketPack(engine::Node* host) {
    for (const TicketPack& pack : kTicketPacks) {
        int shop = PendingPurchases::kUnknownShop;
        if (!PendingPurchases::take(pack.product, &shop)) continue;
        // The shop recorded with the purchase decides, so that a pack delivered after a
        // restart still pays the tickets of the shop that sold it.
        if (shop != PendingPurchases::kUnknownShop) LayerMonkeyRunPurchaseComplete::type = shop;
        const bool monkeyRun = LayerMonkeyRunPurchaseComplete::type == PendingPurchases::kMonkeyRunShop;
        if (auto* panel = addPanel<LayerMonkeyRunPurchaseComplete>(host, 10)) {
            panel->setRewardCounts(pack.items, pack.coins, pack.tickets);
            panel->setRewardItems(pack.item, GameItem::coins, monkeyRun ? GameItem::item19 : GameItem::item20);
        }
        ItemInventory::addCount(pack.item, pack.items);
        CoinCounter::addCount(pack.coins);
        if (monkeyRun) {
            LayerMonkeyRunEvent::changeTickets(pack.tickets);
        } else {
            LayerMagicPairEvent::changeTickets(pack.tickets);
        }
        return;
    }
}

void deliverMergePack(engine::Node* host) {
    for (int product : {23, 24, 25}) {
        if (!PendingPurchases::take(product)) continue;
        const int kind = product == 23 ? 1 : 2;
        LayerMergeStoreComplete::type = kind;
        ItemBlueChest::addCount(1, kind);
        addPanel<LayerMergeStoreComplete>(host, 3, "LayerMergeStoreComplete");
        CoinCounter::addCount(kind == 1 ? 20000 : 50000);
        return;
    }
}

void deliverPasses(engine::Node* host) {
    if (PendingPurchases::take(29)) {
        LayerFarmPass::setVip();
        if (auto* pass = openPanel<LayerFarmPass>(host, 3150)) pass->refreshView();
        closePanelNamed(host, 3151);
        addPanel<LayerFarmPassVipBought>(host, 3);
    }
    if (PendingPurchases::take(19)) {
        LayerMonthlyPass::setVip();
        if (auto* pass = openPanel<LayerMonthlyPass>(host, 3152)) pass->refreshView();
        closePanelNamed(host, 3153);
        addPanel<LayerMonthlyPassComplete>(host, 3);
    }
    if (PendingPurchases::take(18)) {
        LayerPiggyBank::setBought();
        closePanelNamed(host, 3154);
        addPanel<LayerPiggyBankOpen>(host, 0, "LayerPiggyBankOpen");
    }
}

struct SaleOffer {
    int product;
    int panelEntry;
    std::vector<GameItem> items;
    int each;
    int coins;
    int type;
};

void deliverSaleOffers(engine::Node* host) {
    using G = GameItem;
    const SaleOffer offers[] = {
        {17, 3155, {G::plusFiveBubbles, G::wildBubble, G::undo, G::preLevelBoosterA, G::preLevelBoosterC, G::preLevelBoosterB, G::preLevelBoosterD}, 2, 70000, 0},
        {16, 3156, {G::preLevelBoosterA, G::preLevelBoosterC, G::preLevelBoosterB, G::preLevelBoosterD}, 2, 92000, 1},
        {15, 3157, {G::plusFiveBubbles, G::wildBubble, G::undo, G::preLevelBoosterA, G::preLevelBoosterC, G::preLevelBoosterB, G::preLevelBoosterD}, 2, 12000, 2},
        {14, 3158, {G::wildBubble}, 11, 96000, 3},
        {13, 3159, {}, 0, 135000, 4},
    };
    for (const SaleOffer& offer : offers) {
        if (!PendingPurchases::take(offer.product)) continue;
        closePanelNamed(host, offer.panelEntry);
        grant(offer.items, offer.each, offer.coins);
        LayerPurchaseComplete::type = offer.type;
        addPanel<LayerPurchaseComplete>(host, 0, "LayerPurchaseComplete");
    }
}

void deliverShopSpecials(engine::Node* host) {
    if (PendingPurchases::take(12)) {
        // No goods and no popup: the bought spin pays out on the wheel.
        LayerTreasureWheel::setPurchased(true);
        if (auto* wheel = openPanel<LayerTreasureWheel>(host, 3160)) wheel->refreshView();
        closePanelNamed(host, 3161);
        if (auto* confirm = openPanel<LayerTreasureWheelCloseConfirm>(host, 3162)) confirm->hide();
    }
    for (int product : {32, 33}) {
        if (!PendingPurchases::take(product)) continue;
        LayerTreasureExpressComplete::grantPurchase(product);
        addPanel<LayerTreasureExpressComplete>(host, 0, "LayerSaleTreasureExpressComplete");
        if (auto* express = openPanel<LayerTreasureExpress>(host, 81)) express->refreshView();
    }
    if (PendingPurchases::take(31)) {
        LayerWishWheelReward::grantPurchase(31);
        addPanel<LayerWishWheelReward>(host, 0, "LayerWishWheelComplete");
        LayerWishWheel::reset();
        if (auto* wheel = openPanel<LayerWishWheel>(host, 3164)) wheel->refreshView();
    }
    if (PendingPurchases::take(30)) {
        using G = GameItem;
        auto* sale = openPanel<LayerMagicalSale>(host, 3165);
        grant({G::plusFiveBubbles, G::wildBubble, G::preLevelBoosterC, G::preLevelBoosterB, G::preLevelBoosterD}, 3,
              170000);
        addPanel<LayerMagicalSaleComplete>(host, 0, "LayerMagicalSaleComplete");
        LayerMagicalSale::reset();
        if (sale) sale->refreshView();
    }
}

struct DicePack {
    int product;
    int dice;
    std::vector<Item> items;
};

void deliverDicePacks(engine::Node* host) {
    using G = GameItem;
    const DicePack packs[] = {
        {20, 6, {{G::plusFiveBubbles, 5}, {G::undo, 9}}},
        {21, 12, {{G::preLevelBoosterA, 9}, {G::wildBubble, 9}}},
        {22, 20, {{G::preLevelBoosterD, 15}, {G::plusFiveBubbles, 11}, {G::wildBubble, 11}}},
    };
    for (const DicePack& pack : packs) {
        if (!PendingPurchases::take(pack.product)) continue;
        auto* panel = addPanel<LayerDreamDicePackBought>(host, 3);
        LayerDreamBoard::setDiceCount(flooredSum(LayerDreamBoard::diceCount(), pack.dice));
        for (const Item& item : pack.items) ItemInventory::addCount(item.item, item.amount);
        if (panel) panel->show(pack.product - 20);
    }
}

void deliverEventPacks(engine::Node* host) {
    for (int product : {34, 35, 36}) {
        if (!PendingPurchases::take(product)) continue;
        const int bundle = product - 34;
        for (int slot = 0; slot < LayerFlowerSale::slotCount(bundle); ++slot) {
            const Item item = LayerFlowerSale::slotItem(bundle, slot);
            if (item.amount != 0) ItemInventory::addCount(item.item, item.amount);
        }
        LayerFlowerSale::addBundlePurchase(bundle);
        LayerFlowerSaleComplete::buyIndex = bundle;
        addPanel<LayerFlowerSaleComplete>(host, 0, "LayerFlowerSaleComplete");
        if (auto* sale = openPanel<LayerFlowerSale>(host, 2530)) sale->refreshView();
    }
    for (int product : {37, 38, 39}) {
        if (!PendingPurchases::take(product)) continue;
        LayerJigsawComplete::buyIndex = product + 50;
        LayerJigsawComplete::grantPurchase(product);
        addPanel<LayerJigsawComplete>(host, 0, "LayerJigsawComplete");
        if (auto* jigsaw = openPanel<LayerJigsawEvent>(host, 1889)) jigsaw->refreshView();
    }
    for (int product : {40, 41, 42}) {
        if (!PendingPurchases::take(product)) continue;
        LayerBoardJourneyExtraCoinsBought::buyIndex = product + 50;
        LayerBoardJourneyExtraCoinsBought::grantPurchase(product);
        addPanel<LayerBoardJourneyExtraCoinsBought>(host, 0, "LayerAsiaJourneyShopExtraCoinsComplete");
        if (auto* journey = openPanel<LayerBoardJourney>(host, 1330)) journey->animatePendingPathPoints();
        closePanelNamed(host, 3169);
    }
    for (int product : {43, 44, 45}) {
        if (!PendingPurchases::take(product)) continue;
        LayerBoardJourneySuperDiceBought::buyIndex = product + 50;
        LayerBoardJourneySuperDiceBought::grantPurchase(product);
        addPanel<LayerBoardJourneySuperDiceBought>(host, 0, "LayerAsiaJourneyShopSuperDiceComplete");
        if (auto* journey = openPanel<LayerBoardJourney>(host, 1330)) journey->refreshView();
    }
    if (PendingPurchases::take(46)) {
        LayerWonderDealsComplete::grantPurchase(46);
        addPanel<LayerWonderDealsComplete>(host, 0, "LayerWonderDealsComplete");
        if (auto* deals = openPanel<LayerWonderDeals>(host, 197)) deals->refreshView();
    }
}

}  // namespace

bool SceneBase::deliverCoinPack(engine::Node* host) {
    if (!host) return false;
    for (int pack = 1; pack <= LayerCoinStore::kPackCount; ++pack) {
        if (!PendingPurchases::take(pack)) continue;
        const int coins = LayerCoinStore::coinsCount[pack - 1];
        CoinCounter::addCount(coins);
        if (auto* store = openPanel<LayerCoinStore>(host, LayerCoinStore::kNodeNameEntry)) store->refreshBalance();
        if (LayerLayoutPopup* popup = LayerLayoutPopup::create(kCoinPackPopupLayout, 17, 0, 3, 1)) {
            host->addChild(popup, 10);
            if (engine::Text* body = popup->bodyText()) {
                body->setString(std::to_string(coins));
                body->setScale(1.0f);
            }
        }
        return true;
    }
    return false;
}

void SceneBase::deliverPurchases() {
    // A step may remove panels from the scene, and its panels may remove the scene from the
    // Director; the scene stays alive until the delivery is done.
    engine::RefPtr<engine::Node> keep(this);
    deliverCoinPack(this);
    deliverTicketPack(this);
    deliverMergePack(this);
    deliverPasses(this);
    deliverSaleOffers(this);
    deliverShopSpecials(this);
    deliverDicePacks(this);
    deliverEventPacks(this);
}

}  // namespace game
