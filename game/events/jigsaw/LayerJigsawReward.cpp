/*
 * Shows one throw's reward and plays its arrival when claimed. initWith keeps the throw and the
 * callback before it builds the view; a release on the claim button then runs showArrival, and the
 * close's callback runs afterClose, which decides between the model die and the shop. The stored
 * dice count is read only at that last step.
 */
#include "game/events/jigsaw/LayerJigsawReward.h"

#include <utility>

#include "engine/services/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/events/jigsaw/JigsawDieNotices.h"
#include "game/events/jigsaw/LayerJigsawShop.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

constexpr int kTitleLabelEntry = 22;
constexpr int kMessageEntry = 80;
constexpr int kHolderEntry = 333;
constexpr int kClaimEntry = 77;
constexpr const char* kFlightSound = "kvx_ass_crazy";

}  // namespace

LayerJigsawReward* LayerJigsawReward::create(const JigsawRules::Throw& paid, std::function<void()> pieceClaimed) {
    return engine::createRefWith(&LayerJigsawReward::initWith, paid, std::move(pieceClaimed));
}

bool LayerJigsawReward::initWith(const JigsawRules::Throw& paid, std::function<void()> pieceClaimed) {
    if (!Layer::init()) return false;
    paid_ = paid;
    pieceClaimed_ = std::move(pieceClaimed);
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    engine::Widget* claim = bindButton(childByEntry(content_, kClaimEntry), kCloseTag);
    if (engine::Text* label = textChild(claim)) setLocalizedText(label, localizedString(kClaimRow));
    setLocalizedText(textChild(childByEntry(content_, kTitleLabelEntry)), localizedString(kTitleRow));
    setLocalizedText(dynamic_cast<engine::Text*>(childByEntry(content_, kMessageEntry)), localizedString(kMessageRow));
    if (engine::Node* holder = childByEntry(content_, kHolderEntry)) {
        // icon_ may stay null; the popup still opens, and showArrival then has no icon to start
        // the flight from.
        icon_ = ItemInventory::createRewardRaysNode(paid_.item, paid_.amount, 0, true, false);
        if (icon_) holder->addChild(icon_);
    }
    return true;
}

void LayerJigsawReward::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    // The arrival runs before the close starts, while icon_ is still in place to give the flight
    // its starting point.
    showArrival();
    close(kCloseSound, kCloseFirstFrame, kCloseLastFrame, [this] { afterClose(); });
}

void LayerJigsawReward::showArrival() {
    // A piece has no flight here, as the event layer moves it. The callback is tested first
    // because calling an empty std::function throws.
    if (paid_.item == GameItem::jigsawPiece) {
        if (pieceClaimed_) pieceClaimed_();
        return;
    }
    engine::Node* host = getParent();
    if (!host) return;
    playSoundEffect(kFlightSound);
    // The icon's own origin in world coordinates is where the flight starts; without an icon it
    // starts at (0, 0).
    const engine::Vec2 from = icon_ ? icon_->convertToWorldSpace(engine::Vec2()) : engine::Vec2();
    if (paid_.item == GameItem::coins)
        CoinCounter::flyCoins(host, from, CoinCounter::endPos, paid_.amount);
    else
        ItemInventory::flyItem(paid_.item, host, from, CoinCounter::endPos, paid_.amount, kFlightScale);
}

void LayerJigsawReward::afterClose() {
    // The order of the notices matters: with no dice left the model die is called back first and
    // the flat one after it, so the flat die is what remains under the shop. With 2 dice left only
    // the first notice goes out.
    engine::NotificationCenter::instance().post(kShowModelDie);
    engine::Node* host = getParent();
    if (!host || JigsawRules::diceCount() > 0) return;
    // The last die is spent: the shop offers more, over the layer, once.
    engine::NotificationCenter::instance().post(kShowFlatDie);
    const std::string shopName = layoutName(LayerJigsawShop::kNodeNameEntry);
    if (!host->getChildByName(shopName)) addNewPanel<LayerJigsawShop>(*host, 0, shopName);
}

}  // namespace game
