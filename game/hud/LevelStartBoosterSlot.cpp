/*
 * Works out one of five states from the inventory and the choice flag whenever it is needed, and
 * shows or hides the layout's nodes to match; the state itself is never stored. Binding collects
 * the nodes, draws once and starts a one-second tick that keeps the unlimited countdown moving. A
 * tap on the button changes the flag, the coins or the stock and then redraws, while a tap on the
 * lock can only bring up the tip. The flag lives in PreLevelBoosterChoice, not in the slot, so
 * code that changes it elsewhere must call refreshView to make it show.
 */
#include "game/hud/LevelStartBoosterSlot.h"
#include "game/ui/NodeHelpers.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/services/NotificationCenter.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/economy/PreLevelBoosterChoice.h"
#include "game/ui/HudCountdown.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

constexpr int kPictureCount = 4;

// The press motion has a tag of its own: the holder is the layout node, whose timeline must
// keep running.
constexpr int kPressActionTag = 0x5107;

// Stopping the earlier press motion first matters when a finger lifts within kPressSeconds: two
// ScaleTo actions would otherwise set the scale of the same node in the same frames.
void scaleHolder(engine::Node* holder, float scale) {
    if (!holder) return;
    holder->stopActionByTag(kPressActionTag);
    engine::Action* action = engine::ScaleTo::create(LevelStartBoosterSlot::kPressSeconds, scale);
    action->setTag(kPressActionTag);
    holder->runAction(action);
}

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

// Does not look at the choice flag, so the caller decides whether the booster was selected. With 3
// in stock it returns 3 and leaves 2; a return of 0 means nothing was taken, and an unlimited
// booster keeps its count.
int LevelStartBoosterSlot::consumeBooster(GameItem item) {
    const int before = ItemInventory::itemCount(item);
    if (!ItemInventory::isUnlimited(item) && before >= 1) ItemInventory::addCount(item, -1);
    return before;
}

void LevelStartBoosterSlot::bindLayout(engine::Node* layoutNode) {
    playLayoutTimeline(kTimelineEntry);
    button_ = bindButton(childByEntryAs<engine::Widget>(layoutNode, kButtonEntry));
    badge_ = childByEntry(layoutNode, kBadgeEntry);
    tick_ = childByEntry(layoutNode, kTickEntry);
    frame_ = childByEntry(layoutNode, kFrameEntry);
    priceGroup_ = childByEntry(layoutNode, kPriceEntry);
    countGroup_ = childByEntry(layoutNode, kCountEntry);
    timerGroup_ = childByEntry(layoutNode, kTimerEntry);
    priceText_ = textChild(priceGroup_.get());
    countText_ = textChild(countGroup_.get());
    timerText_ = textChild(timerGroup_.get());
    lock_ = engine::findChild<engine::Widget>(layoutNode, kLockName);
    unlockTip_ = engine::findChild(layoutNode, kUnlockTipName);
    unlockTipText_ = textChild(unlockTip_.get());
    if (unlockTip_) unlockTip_->setVisible(false);
    // One picture per booster; the slot's own is the one for its item.
    const std::string pictureName = layoutName(kPictureEntry);
    // Picture names count from 1, so items 3..6 map to 1..4: item 5 gives 5 - 3 + 1 = 3.
    const int own = itemNumber(item_) - itemNumber(GameItem::preLevelBoosterA) + 1;
    // Cleared first, so that a layout without the slot's own picture leaves null here and not a
    // node of an earlier binding.
    picture_ = nullptr;
    for (int i = 1; i <= kPictureCount; ++i) {
        engine::Node* picture = engine::findChild(layoutNode, pictureName + std::to_string(i));
        if (!picture) continue;
        picture->setVisible(i == own);
        if (i == own) picture_ = picture;
    }
    if (bindButton(lock_.get(), [this](engine::Ref* sender, engine::TouchEventType type) { onLockTouch(sender, type); })) {
        lock_->setTouchEnabled(true);
    }
    // Drawn at once because the first tick is a second away, and ticks skip every state without a
    // timer.
    refreshView();
    schedule([this](float dt) { onSecondTick(dt); }, 1.0f, kTickKey);
}

// The order of the tests is the rule. Unlimited comes before selected because refreshView sets the
// flag of an unlimited booster, and the timer would otherwise give way to the selected look.
// Selected comes before the count, so a chosen booster with a count of 0 reads as selected, not as
// for sale.
LevelStartBoosterSlot::State LevelStartBoosterSlot::state() const {
    if (!ItemInventory::isUnlocked(item_)) return State::locked;
    if (ItemInventory::isUnlimited(item_)) return State::unlimited;
    if (isSelected()) return State::selected;
    return ItemInventory::itemCount(item_) < 1 ? State::buy : State::owned;
}

bool LevelStartBoosterSlot::isSelected() const {
    // An item without a flag gives null here and reads as not selected; setSelected then does
    // nothing.
    const bool* flag = PreLevelBoosterChoice::flag(item_);
    return flag && *flag;
}

void LevelStartBoosterSlot::setSelected(bool selected) {
    if (bool* flag = PreLevelBoosterChoice::flag(item_)) *flag = selected;
}

void LevelStartBoosterSlot::refreshView() {
    const State s = state();
    // An unlimited booster counts as chosen: the board applies it without taking one.
    if (s == State::unlimited) setSelected(true);
    const bool locked = s == State::locked;
    setShown(badge_.get(), s == State::locked || s == State::buy || s == State::owned);
    setShown(tick_.get(), s == State::unlimited || s == State::selected);
    // The frame marks a choice the player can undo, so an unlimited booster gets the tick without
    // it.
    setShown(frame_.get(), s == State::selected);
    setShown(priceGroup_.get(), s == State::buy);
    setShown(countGroup_.get(), s == State::owned);
    setShown(timerGroup_.get(), s == State::unlimited);
    setShown(lock_.get(), locked);
    // Closes a tip left open when the booster unlocks. While locked the tip is left alone, since
    // its own action hides it.
    if (!locked) setShown(unlockTip_.get(), false);
    const uint8_t opacity = locked ? kLockedOpacity : 255;
    if (badge_) badge_->setOpacity(opacity);
    if (picture_) picture_->setOpacity(opacity);
    if (button_) button_->setEnabled(s != State::locked && s != State::unlimited);
    if (s == State::buy && priceText_) priceText_->setString(std::to_string(ItemInventory::coinPrice(item_)));
    if (s == State::owned && countText_) countText_->setString(std::to_string(ItemInventory::itemCount(item_)));
    if (s == State::unlimited && timerText_) timerText_->setString(formatHudCountdown(ItemInventory::unlimitedSecondsLeft(item_)));
}

void LevelStartBoosterSlot::onSecondTick(float) {
    // The visible timer group stands for the state last drawn. When the window ends, state() is no
    // longer unlimited but the group still shows, so one more refresh removes it; after that the
    // ticks do nothing.
    if (state() == State::unlimited || (timerGroup_ && timerGroup_->isVisible())) refreshView();
}

void LevelStartBoosterSlot::onButtonTouch(engine::Ref*, engine::TouchEventType type) {
    // The button's parent is scaled, so that the badge, tick and other siblings grow together with
    // the button.
    engine::Node* holder = button_ ? button_->getParent() : nullptr;
    switch (type) {
    case engine::TouchEventType::Began:
        scaleHolder(holder, kPressedScale);
        break;
    case engine::TouchEventType::Ended:
        playSoundEffect(kClickSound);
        scaleHolder(holder, 1.0f);
        onTap();
        break;
    case engine::TouchEventType::Canceled:
        // A finger slid off: the slot must not stay enlarged.
        scaleHolder(holder, 1.0f);
        break;
    case engine::TouchEventType::Moved:
        break;
    }
}

void LevelStartBoosterSlot::onLockTouch(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::Ended) return;
    playSoundEffect(kClickSound);
    showUnlockTip();
}

void LevelStartBoosterSlot::showUnlockTip() {
    if (!unlockTip_ || state() != State::locked) return;
    if (unlockTipText_) {
        const std::string text = localizedString(kUnlockTipRow) + " " + std::to_string(ItemInventory::unlockLevel(item_));
        setLocalizedText(unlockTipText_.get(), text, kUnlockTipLines);
    }
    // A second tap while it shows keeps it up for the full time again.
    unlockTip_->stopAllActions();
    unlockTip_->setVisible(true);
    unlockTip_->runAction(
        engine::Sequence::create(engine::DelayTime::create(kUnlockTipSeconds), engine::Hide::create()));
}

void LevelStartBoosterSlot::onTap() {
    const State s = state();
    // A locked or unlimited slot has nothing to toggle (the tutorial may press it in code).
    if (s == State::locked || s == State::unlimited) return;
    // Stock decides between buying and plain toggling. With a count of 0, a price of 100 and 250
    // coins, the first tap selects, leaves 150 coins and a count of 1; the next tap finds that 1
    // and only clears the flag.
    if (ItemInventory::itemCount(item_) < 1) {
        if (isSelected()) {
            setSelected(false);
        } else {
            const int price = ItemInventory::coinPrice(item_);
            if (price < 1) {
                // A booster without a price is not for sale.
            } else if (CoinCounter::count() < price) {
                // Nothing is bought or selected on this path; it takes another tap once there are
                // enough coins.
                engine::NotificationCenter::instance().post(notify::kOpenCoinStore);
            } else {
                setSelected(true);
                CoinCounter::addCount(-price);
                ItemInventory::addCount(item_, 1);
            }
        }
    } else {
        setSelected(!isSelected());
    }
    refreshView();
}

}  // namespace game
