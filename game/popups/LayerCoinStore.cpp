#include "game/popups/LayerCoinStore.h"

#include <cstdio>

#include "engine/layout/LayoutReader.h"
#include "engine/ui/Text.h"
#include "game/economy/CoinCounter.h"
#include "game/ui/ButtonFeedback.h"
#include "game/base/CommonHelpers.h"
#include "game/base/FeatureStrings.h"
#include "game/base/HostBridge.h"
#include "game/base/HostMessages.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/ui/PanelSupport.h"
#include "game/base/PendingPurchases.h"

namespace game {

const int LayerCoinStore::coinsCount[kPackCount] = {15000, 50000, 100000, 220000, 600000, 1500000};
const float LayerCoinStore::storePrice[kPackCount] = {1.99f, 5.99f, 9.99f, 19.99f, 49.99f, 99.99f};

namespace {

constexpr int kDimEntry = 1;
constexpr int kFrameEntry = 3;
constexpr int kPanelEntry = 4;
constexpr int kCloseEntry = 5;
constexpr int kTitleEntry = 17;
constexpr int kBalanceEntry = 298;
constexpr int kPackListEntry = 1677;
constexpr int kPackNameEntry = 1044;
constexpr int kBuyButtonEntry = 60;
constexpr int kCoinsBoxEntry = 162;
constexpr int kCoinsEntry = 43;
constexpr int kBadgeEntry = 1684;
constexpr int kCloseTag = 0;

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
    playSoundEffect(kOpenSound);
    const std::string file = layoutName(kLayoutEntry);
    root_ = engine::LayoutReader::createNode(file);
    if (!root_) return false;
    addChild(root_);
    // The store sits higher than the other panels on tall screens.
    if (isTallScreen()) root_->setPositionY(root_->getPositionY() + 2 * kTallScreenShift);
    addDimLayer(childByEntry(root_, kDimEntry));
    timeline_ = runLayoutTimeline(root_, file, 0, 35, false);

    engine::Node* panel = childByEntries(root_, {kFrameEntry, kPanelEntry});
    if (engine::Text* title = textChild(childByEntry(panel, kTitleEntry))) setLocalizedText(title, kTitleRow);
    balance_ = textChild(childByEntry(panel, kBalanceEntry));
    refreshBalance();

    engine::Node* packs = childByEntry(panel, kPackListEntry);
    const std::string packName = layoutName(kPackNameEntry);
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
    closeButton_ = childByEntryAs<engine::Widget>(panel, kCloseEntry);
    bindButton(closeButton_, kCloseTag);
    return true;
}

void LayerCoinStore::bindButton(engine::Widget* button, int tag) {
    if (!button) return;
    button->setTag(tag);
    button->setTouchEnabled(true);
    button->addTouchEventListener([this](engine::Ref* sender, engine::TouchEventType type) { onButtonTouch(sender, type); });
}

engine::Widget* LayerCoinStore::buyButton(int pack) const {
    return pack >= 1 && pack <= kPackCount ? buyButtons_[pack - 1] : nullptr;
}

void LayerCoinStore::refreshBalance() {
    if (balance_) balance_->setString(FeatureStrings::formatThousands(CoinCounter::count()));
}

void LayerCoinStore::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    showButtonFeedback(dynamic_cast<engine::Node*>(sender), type);
    if (type != engine::TouchEventType::Ended) return;
    auto* button = dynamic_cast<engine::Node*>(sender);
    const int tag = button ? button->getTag() : -1;
    if (tag == kCloseTag) {
        close();
    } else if (tag >= 1 && tag <= kPackCount) {
        playSoundEffect(kClickSound);
        sendHostMessage(purchaseMessage(tag));
    }
}

void LayerCoinStore::close() {
    if (closing_) return;
    closing_ = true;
    closePanel(this, timeline_);
    playSoundEffect(kCloseSound);
}

}  // namespace game
