/*
 * Shows the coin packs with their amounts and prices, and turns a tap on a pack into a message to
 * the host. The pack number ties the parts together: it ends the pack's node name, is its button's
 * tag, and minus one is its index in the tables and in buyButtons_. No coins are credited here; a
 * purchase comes back through the pending-purchase functions, which keep nothing in the layer and
 * pass straight to PendingPurchases.
 */
#include "game/popups/LayerCoinStore.h"

#include <cstdio>

#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/FeatureStrings.h"
#include "game/base/HostBridge.h"
#include "game/base/HostMessages.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/PendingPurchases.h"
#include "game/economy/CoinCounter.h"
#include "game/ui/ButtonFeedback.h"
#include "game/ui/PanelSupport.h"

namespace game {

// Both tables are read at pack - 1 and must stay in step: pack 3 gives 100000 coins and shows
// "$9.99".
const int LayerCoinStore::coinsCount[kPackCount] = {15000, 50000, 100000, 220000, 600000, 1500000};
const float LayerCoinStore::storePrice[kPackCount] = {1.99f, 5.99f, 9.99f, 19.99f, 49.99f, 99.99f};

namespace {

constexpr int kOpenLastFrame = 35;
constexpr int kBalanceEntry = 298;
constexpr int kPackListEntry = 1677;
constexpr int kPackNameEntry = 1044;
constexpr int kBuyButtonEntry = 60;
constexpr int kCoinsBoxEntry = 162;
constexpr int kCoinsEntry = 43;
constexpr int kBadgeEntry = 1684;

}  // namespace

void LayerCoinStore::adjustPendingPurchase(int productId, bool add) {
    if (add) {
        PendingPurchases::record(productId);
    } else {
        PendingPurchases::take(productId);
    }
}

bool LayerCoinStore::hasPendingPurchase(int productId) { return PendingPurchases::has(productId); }

std::string LayerCoinStore::priceText(int pack) {
    if (pack < 1 || pack > kPackCount) return "";
    char text[32];
    std::snprintf(text, sizeof text, "$%.2f", static_cast<double>(storePrice[pack - 1]));
    return text;
}

bool LayerCoinStore::init() {
    if (!Layer::init()) return false;
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();

    engine::Node* panel = content_;
    if (engine::Text* title = textChild(childByEntry(panel, kTitleEntry))) setLocalizedText(title, kTitleRow);
    balance_ = textChild(childByEntry(panel, kBalanceEntry));
    // The balance is written here and then only when refreshBalance is called again; nothing in
    // this class schedules that.
    refreshBalance();

    engine::Node* packs = childByEntry(panel, kPackListEntry);
    const std::string packName = layoutName(kPackNameEntry);
    // Counts from 1 because i is also the name suffix and the tag. A pack absent from the layout
    // is skipped and its slot stays null, which buyButton then returns.
    for (int i = 1; i <= kPackCount && packs && !packName.empty(); ++i) {
        engine::Node* pack = packs->getChildByName(packName + std::to_string(i));
        if (!pack) continue;
        buyButtons_[i - 1] = childByEntryAs<engine::Widget>(pack, kBuyButtonEntry);
        bindButton(buyButtons_[i - 1], i);
        if (engine::Text* price = textChild(buyButtons_[i - 1])) price->setString(priceText(i));
        if (auto* coins = childByEntryAs<engine::Text>(childByEntry(pack, kCoinsBoxEntry), kCoinsEntry)) {
            coins->setString(FeatureStrings::formatThousands(coinsCount[i - 1]));
        }
        if (engine::Node* badge = childByEntry(pack, kBadgeEntry)) badge->setVisible(false);
    }
    closeButton_ = childByEntryAs<engine::Widget>(panel, kCloseButtonEntry);
    bindButton(closeButton_, kCloseTag);
    return true;
}

float LayerCoinStore::tallScreenShift() const { return 2 * kTallScreenShift; }

engine::Widget* LayerCoinStore::buyButton(int pack) const {
    return pack >= 1 && pack <= kPackCount ? buyButtons_[pack - 1] : nullptr;
}

void LayerCoinStore::refreshBalance() {
    if (balance_) balance_->setString(FeatureStrings::formatThousands(CoinCounter::count()));
}

// Feedback is shown for each touch event, before the type is checked, so presses and cancels reach
// it too. Just the Ended event goes on to close the store or ask for a purchase.
void LayerCoinStore::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    showButtonFeedback(dynamic_cast<engine::Node*>(sender), type);
    if (type != engine::TouchEventType::Ended) return;
    const int tag = tagOf(sender);
    if (tag == kCloseTag) {
        close();
    } else if (tag >= 1 && tag <= kPackCount) {
        playSoundEffect(kClickSound);
        sendHostMessage(purchaseMessage(tag));
    }
}

}  // namespace game
