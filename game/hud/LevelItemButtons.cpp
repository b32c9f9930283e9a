/*
 * Implements the shared tap and redraw logic of the item buttons, then each button's price, frames
 * and reaction to use. A finished touch runs onTap, which picks free use, an owned item or a coin
 * purchase in that order, and a refresh follows so that the count or price is current. The
 * subclasses supply the item and price, and onUsed lets them react after a successful use. The
 * shown flag is separate from the timeline: each subclass sets it itself.
 */
#include "game/hud/LevelItemButtons.h"
#include "game/ui/NodeHelpers.h"

#include <string>

#include "engine/services/NotificationCenter.h"
#include "game/base/CommonHelpers.h"
#include "game/base/FeatureStrings.h"
#include "game/base/LayoutNames.h"
#include "game/base/NotificationNames.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/level/LevelDataStore.h"
#include "game/ui/ButtonFeedback.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

// Frames of the buttons' timelines.
constexpr int kWildRestFrame = 25;
constexpr int kWildAttentionFirst = 50;
constexpr int kWildAttentionLast = 110;
// Shared by the five-bubbles and undo buttons; the wild bubble moves over frames of its own.
constexpr int kShowFirst = 0;
constexpr int kShowLast = 15;
constexpr int kHideFirst = 50;
constexpr int kHideLast = 65;

}  // namespace

void LevelItemButton::bindLayout(engine::Node* layoutNode) {
    playLayoutTimeline(layoutEntry());
    button_ = bindButton(childByEntryAs<engine::Widget>(childByEntry(layoutNode, kContentEntry), kButtonEntry));
    countGroup_ = childByEntry(button_.get(), kCountEntry);
    priceGroup_ = childByEntry(button_.get(), kPriceEntry);
    countText_ = textChild(countGroup_.get());
    priceText_ = textChild(priceGroup_.get());
    // Needs the timeline started above, since the subclasses pause it on their resting frame here.
    onAttached();
    refreshView();
}

void LevelItemButton::refreshView() {
    const GameItem item = itemKind();
    const bool unlocked = ItemInventory::isUnlocked(item);
    if (button_) {
        button_->setEnabled(unlocked);
        button_->setOpacity(unlocked ? 255 : kLockedOpacity);
    }
    const int count = ItemInventory::itemCount(item);
    // An unlocked item shows exactly one group: with 2 left the count "2", with 0 left the price.
    // A locked item shows neither and is dimmed.
    const bool priced = unlocked && count < 1;
    if (countGroup_) countGroup_->setVisible(unlocked && !priced);
    if (priceGroup_) priceGroup_->setVisible(priced);
    if (priced && priceText_) priceText_->setString(FeatureStrings::formatThousands(coinPrice()));
    if (unlocked && !priced && countText_) countText_->setString(std::to_string(count));
}

void LevelItemButton::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    showButtonFeedback(dynamic_cast<engine::Node*>(sender), type);
    if (type != engine::TouchEventType::Ended) return;
    onTap();
    refreshView();
}

// Without a handler the tap counts as applied, and onTap goes on to use or charge.
bool LevelItemButton::apply(bool paid) { return !useHandler_ || useHandler_(itemKind(), paid); }

void LevelItemButton::onTap() {
    const GameItem item = itemKind();
    // The button is enabled or disabled only at a refresh, so the lock is read again at the tap.
    if (!ItemInventory::isUnlocked(item)) return;
    // Tested before the count, so owned items aren't spent while the item is free.
    if (ItemInventory::isUnlimited(item)) {
        // Free on its introduction level: nothing is counted or paid.
        if (!apply(false)) return;
        playSoundEffect(kUseSound);
        playSoundEffect(kClickSound);
        onUsed(false);
        return;
    }
    if (ItemInventory::itemCount(item) >= 1) {
        if (!apply(false)) return;
        ItemInventory::addCount(item, -1);
        playSoundEffect(kUseSound);
        playSoundEffect(kClickSound);
        onUsed(false);
        return;
    }
    const int price = coinPrice();
    if (price < 1) return;  // nothing for sale without a price
    // Coins equal to the price are enough: 100 coins buy at 100, while 99 open the store.
    if (CoinCounter::count() < price) {
        playSoundEffect(kClickSound);
        engine::NotificationCenter::instance().post(notify::kOpenCoinStore);
        return;
    }
    if (!apply(true)) return;
    CoinCounter::addCount(-price);
    playSoundEffect(kUseSound);
    playSoundEffect(kClickSound);
    onUsed(true);
}

void LevelItemButton::playFrames(int from, int to) {
    if (timeline_) timeline_->gotoFrameAndPlay(from, to, false);
}

// --- wild bubble ---------------------------------------------------------------------------

int WildBubbleButton::coinPrice() const {
    // A level price above 0 wins over the inventory's price, even when it is the higher one.
    const int levelPrice = LevelDataStore::wildCost;
    return levelPrice > 0 ? levelPrice : ItemInventory::coinPrice(GameItem::wildBubble);
}

void WildBubbleButton::onAttached() {
    if (timeline()) timeline()->gotoFrameAndPause(kWildRestFrame);
    setShown(true);
}

void WildBubbleButton::show() {
    refreshView();
    // Ends on the resting frame that onAttached pauses on, so the button looks the same after
    // either.
    playFrames(0, kWildRestFrame);
    setShown(true);
}

// Only clears the flag: no closing frames play, and the node's visibility is left alone.
void WildBubbleButton::hide() { setShown(false); }

void WildBubbleButton::playAttention() {
    // Tests real visibility instead of the shown flag, so the sound never plays for a wobble
    // nobody can see.
    if (!layoutNode() || !layoutNode()->isVisibleInTree()) return;
    playSoundEffect(kAttentionSound);
    playFrames(kWildAttentionFirst, kWildAttentionLast);
}

void WildBubbleButton::onUsed(bool) { playFrames(0, kWildRestFrame); }

// --- five extra bubbles --------------------------------------------------------------------

int AddFiveBubblesButton::coinPrice() const { return LevelDataStore::addFiveBubblesPrice(purchases_); }

void AddFiveBubblesButton::onAttached() {
    if (timeline()) timeline()->gotoFrameAndPause(kShowFirst);
    setShown(false);
}

void AddFiveBubblesButton::show() {
    // Repeated calls are harmless: the opening frames play once until hide() clears the flag.
    if (isShown()) return;
    refreshView();
    playFrames(kShowFirst, kShowLast);
    setShown(true);
}

void AddFiveBubblesButton::hide() {
    if (!isShown()) return;
    playFrames(kHideFirst, kHideLast);
    setShown(false);
}

void AddFiveBubblesButton::onUsed(bool paid) {
    // Only coin purchases move the price on: the first is priced with 0, the next with 1. Owned
    // and free uses leave it alone. The count lives in this button, so a new button starts again
    // at 0.
    if (paid) ++purchases_;
    hide();
}

// --- undo ----------------------------------------------------------------------------------

int UndoButton::coinPrice() const { return LevelDataStore::undoPrice(0); }

void UndoButton::onAttached() {
    if (timeline()) timeline()->gotoFrameAndPause(kShowFirst);
    setShown(false);
}

// Unlike the five-bubbles button, this has no test of the shown flag, so each call replays the
// frames; hide() behaves the same way.
void UndoButton::show() {
    playFrames(kShowFirst, kShowLast);
    setShown(true);
}

void UndoButton::hide() {
    playFrames(kHideFirst, kHideLast);
    setShown(false);
}

// Using undo doesn't hide the button; it stays as it is until hide() is called.
void UndoButton::onUsed(bool) {}

}  // namespace game
