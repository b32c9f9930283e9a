/*
 * Shows one booster item on a HUD button and turns a press into an armed ball on the board.
 * bindLayout collects the widgets and subscribes to item changes, and from then on refreshView
 * redraws everything from ItemInventory, so the button keeps no stock of its own. A release either
 * goes through useBooster to the board or opens the coin store, depending on stock and coins. The
 * item has to be set before the layout is bound, because binding already draws it.
 */
#include "game/play/BoosterButton.h"

#include "game/board/LayerBoosterBall.h"

#include <string>

#include "engine/layout/LayoutReader.h"
#include "engine/services/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/FeatureStrings.h"
#include "game/base/LayoutNames.h"
#include "game/base/NotificationNames.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/LayerBoosterBall.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/ui/PanelSupport.h"

namespace game {

// Undo arms slot 0 and wildBubble slot 1; no item here leads to slot 2 or 6. For -1 useBooster
// does nothing.
int BoosterButton::ballSlotForItem(GameItem item) {
    switch (item) {
        case GameItem::undo: return 0;
        case GameItem::wildBubble: return 1;
        case GameItem::birdBall: return 3;
        case GameItem::fireBall: return 4;
        case GameItem::magicBall: return 5;
        default: return -1;
    }
}

// The observer added in bindLayout captures this, so it must be gone before the button is.
BoosterButton::~BoosterButton() { engine::NotificationCenter::instance().removeAllObservers(this); }

void BoosterButton::attachToLayout(engine::Node* layoutNode, engine::Node* host, GameItem item) {
    // Set first, because bindLayout ends with refreshView, which reads item_.
    item_ = item;
    attachToLayout(layoutNode, host);
}

void BoosterButton::bindLayout(engine::Node* layoutNode) {
    if (layoutNode) {
        engine::Node* holder = childByEntry(layoutNode, kHolderEntry);
        button_ = bindButton(childByEntryAs<engine::Widget>(holder, kButtonEntry));
        icon_ = childByEntry(layoutNode, kIconEntry);
        if (!icon_) icon_ = childByEntry(holder, kIconEntry);
        // Only the labels are kept: refreshView reaches each badge as its label's parent, so a
        // badge without a text is neither shown nor hidden.
        price_ = textChild(childByEntry(layoutNode, kPriceBadgeEntry));
        count_ = textChild(childByEntry(layoutNode, kCountBadgeEntry));
    }
    engine::NotificationCenter::instance().addObserver(this, notify::kItemsChanged,
                                                       [this] { onRefreshNotice(); });
    refreshView();
}

void BoosterButton::refreshView() {
    engine::Node* priceBadge = price_ ? price_->getParent() : nullptr;
    engine::Node* countBadge = count_ ? count_->getParent() : nullptr;
    auto show = [](engine::Node* n, bool on) {
        if (n) n->setVisible(on);
    };
    // The states are tested in order: locked wins over unlimited, and unlimited over the stock
    // count.
    if (!ItemInventory::isUnlocked(item_)) {
        if (icon_) {
            icon_->setOpacity(128);
            icon_->setColor({200, 200, 200});
        }
        show(priceBadge, false);
        show(countBadge, false);
        if (button_) button_->setEnabled(false);
        return;
    }
    if (button_) button_->setEnabled(true);
    if (icon_) {
        icon_->setOpacity(255);
        icon_->setColor(engine::Color3B::white());
    }
    if (ItemInventory::isUnlimited(item_)) {
        show(countBadge, true);
        show(priceBadge, false);
        if (count_) {
            count_->setString("8");  // turned on its side: an infinity sign
            count_->setRotation(90.0f);
        }
        const std::string glowName = layoutName(kGlowEntry);
        // Looked up by name so that repeated refreshes add one glow only; with an empty layout
        // name none is added.
        if (layoutNode_ && !glowName.empty() && !layoutNode_->getChildByName(glowName)) {
            if (engine::Node* glow = engine::LayoutReader::createNode(layoutName(kGlowLayoutEntry))) {
                glow->setScale(0.8f);
                layoutNode_->addChild(glow, -1, glowName);
                runLayoutTimeline(glow, layoutName(kGlowLayoutEntry), 0, 200, true);
            }
        }
        return;
    }
    // Undoes the quarter turn of the infinity sign, or a count shown after the unlimited time
    // would lie on its side.
    if (count_) count_->setRotation(0.0f);
    const int stock = ItemInventory::itemCount(item_);
    if (stock < 1) {
        show(countBadge, false);
        show(priceBadge, true);
        if (price_) price_->setString(FeatureStrings::formatThousands(ItemInventory::coinPrice(item_)));
    } else {
        show(countBadge, true);
        show(priceBadge, false);
        if (count_) count_->setString(std::to_string(stock));
    }
}

void BoosterButton::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    auto* widget = dynamic_cast<engine::Widget*>(sender);
    switch (type) {
        case engine::TouchEventType::Began:
            if (widget) {
                widget->setScale(0.9f);
                widget->setColor({180, 180, 180});
            }
            return;
        case engine::TouchEventType::Canceled:
            if (widget) {
                widget->setScale(1.0f);
                widget->setColor(engine::Color3B::white());
            }
            return;
        case engine::TouchEventType::Moved: return;
        case engine::TouchEventType::Ended: break;
    }
    if (widget) {
        widget->setScale(1.0f);
        widget->setColor(engine::Color3B::white());
    }
    // Coins are only compared here, not taken. With no stock and a price of 900, 900 coins still
    // arm the ball, while 899 open the coin store.
    if (ItemInventory::isUnlimited(item_) || ItemInventory::itemCount(item_) > 0 ||
        CoinCounter::count() >= ItemInventory::coinPrice(item_)) {
        useBooster();
    } else {
        playSoundEffect(kNoStockSound);
        engine::NotificationCenter::instance().post(notify::kOpenCoinStore);
    }
    refreshView();
}

void BoosterButton::useBooster() {
    const int slot = ballSlotForItem(item_);
    if (slot < 0) return;
    LayerBoardPlay* board = LayerBoardPlay::instance;
    if (!board || board->levelFinished) return;
    // A second tap on the armed ball changes nothing: it is still paid once, when shot.
    board->useBooster(slot);
    // Checked after the board's call: the mark is set only if this slot really is the armed one
    // now.
    if (LayerBoosterBall::boosterIndex == slot) LayerBoosterBall::markArmedAsBought();
}

}  // namespace game
