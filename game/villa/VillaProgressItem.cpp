/*
 * Turns the stored piece count and completion mark of one villa room into a progress bar, a
 * fraction, a count badge and, once, a gift. Attaching stores the room before bindLayout looks up
 * the nodes and draws them without animation. Each refresh first lets payRoomGift settle a full
 * room, then reads the store again, so the view follows what was just written. A paid gift waits
 * in a list shared by all instances until an animated refresh takes it out and starts the timers
 * that lead to its popup. The popup pays nothing, so losing it costs the player only the display.
 */
#include "game/villa/VillaProgressItem.h"

#include "engine/layout/LayoutReader.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/services/NotificationCenter.h"
#include "engine/services/SettingsStore.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/base/StoredValues.h"
#include "game/economy/ItemInventory.h"
#include "game/economy/StarBalance.h"
#include "game/popups/LayerRewardPopups.h"
#include "game/ui/ButtonFeedback.h"
#include "game/ui/NodeHelpers.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

constexpr int kFurniture[VillaProgressItem::kRooms] = {24, 29, 27, 26};
constexpr int kMaxCompletions = 1;
constexpr float kProgressSeconds = 0.3f;
constexpr float kCompletionDelay = 0.5f;
// Counted from the end of kCompletionDelay, so the popup comes 0.5 + 2.4 = 2.9 s after the
// animated refresh that found the gift.
constexpr float kGiftDelayWithUnlock = 2.4f;
constexpr float kRefreshDelay = 1.3f;
constexpr int kGiftBoosterMinutes = 30;
constexpr int kProgressActionTag = 0x7111;

// The longest key used here, "villaCollectTimes_" with an int of up to 11 characters, needs 30
// bytes with its terminator and fits the buffer.
std::string roomKey(const char* format, int room) {
    char key[40];
    std::snprintf(key, sizeof key, format, room);
    return key;
}

std::string fraction(int a, int b) {
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", a, b);
    return text;
}

}  // namespace

bool VillaProgressItem::bShowVillaGift = false;

namespace {

// Paid gifts that no animated refresh has shown yet, by room.
std::vector<Item> unshownGifts[VillaProgressItem::kRooms];

}  // namespace

// Empties only the waiting lists in memory; the completion marks and the items already added stay
// stored.
void VillaProgressItem::forgetShownGifts() {
    for (std::vector<Item>& gift : unshownGifts) gift.clear();
}

int VillaProgressItem::furnitureCount(int room) { return room >= 0 && room < kRooms ? kFurniture[room] : 0; }

// Completions are clamped first: room 1 gives 29 for 0 or a negative number, and -1 for 1 or more.
int VillaProgressItem::targetOf(int room, int completions) {
    if (room < 0 || room >= kRooms) return -1;
    return std::clamp(completions, 0, kMaxCompletions) == 0 ? kFurniture[room] : -1;
}

int VillaProgressItem::placedCount(int room) { return getStoredCount(roomKey("furnitureIndex_%d", room), 0); }

int VillaProgressItem::completions(int room) {
    return std::clamp(getStoredInt(roomKey("villaCollectTimes_%d", room), 0), 0, kMaxCompletions);
}

// Has no range check of its own, and room -1 would cost 0, so affordableCount tests the room
// before asking.
int VillaProgressItem::pieceCost(int room) { return std::min(3 * room + 3, 6); }

std::string VillaProgressItem::roomTitle(int room) {
    return localizedString(kRoomTitleRow) + " " + std::to_string(room + 1);
}

// bindLayout reads room_ for the visibility, the title and the first refresh, so it must be set
// before the layout is attached. With a null node the old room is kept.
void VillaProgressItem::attachToLayout(engine::Node* layoutNode, int room, engine::Node* host) {
    if (!layoutNode || !host) return;
    room_ = room;
    attachToLayout(layoutNode, host);
}

void VillaProgressItem::bindLayout(engine::Node* layoutNode) {
    // The lobby's build slot holds nothing of its own (the room-building button brought its
    // look and took it away): the widget brings its look too.
    engine::Node* look = layoutNode;
    // A slot that already has the button is used as it is, and broughtLook_ stays null, so onExit
    // leaves that look in place.
    if (!childByEntry(layoutNode, kButtonEntry)) {
        if (engine::Node* made = engine::LayoutReader::createNode(layoutName(kLayoutEntry))) {
            layoutNode->addChild(made);
            broughtLook_ = made;
            look = made;
        }
    }
    playLayoutTimeline(kLayoutEntry);
    button_ = bindButton(childByEntryAs<engine::Widget>(look, kButtonEntry));
    progressText_ = childByEntryAs<engine::Text>(button_.get(), kProgressTextEntry);
    bar_ = childByEntryAs<engine::LoadingBar>(button_.get(), kBarEntry);
    label_ = textChild(button_.get());
    badge_ = childByEntry(button_.get(), kBadgeEntry);
    badgeText_ = textChild(badge_.get());
    layoutNode->setVisible(hasRoom());
    if (label_) setLocalizedText(label_.get(), roomTitle(room_));
    // Not animated, so a gift still waiting for this room stays in its list for a later animated
    // refresh.
    refreshView(false);
}

// Taking the look out leaves the slot without a button again, so the next widget bound to it
// brings its own instead of adopting a leftover.
void VillaProgressItem::onExit() {
    if (broughtLook_) broughtLook_->removeFromParent();
    broughtLook_ = nullptr;
    HudWidget::onExit();
}

void VillaProgressItem::refreshView(bool animate) {
    if (!hasRoom()) return;
    // A room found full without its gift (a store from before the gift came with the purchase)
    // is rewarded now, before anything is shown.
    payRoomGift(room_);
    // Read after payRoomGift: a room it has just marked complete already has target -1 here and
    // takes the full branch.
    const int placed = placedCount(room_);
    const int target = targetOf(room_, completions(room_));
    if (target < 0) {
        // Complete: shown full, and never completed again.
        if (progressText_) progressText_->setString(fraction(placed, placed));
        if (bar_) {
            // A ProgressTo still running from an earlier animated refresh would go on overwriting
            // the percentage set below.
            bar_->stopActionByTag(kProgressActionTag);
            bar_->setPercent(100);
        }
        if (animate && !unshownGifts[room_].empty()) showPaidGift();
    } else {
        if (progressText_) progressText_->setString(fraction(placed, target));
        // Multiplied in 64 bits and divided as whole numbers, so the bar drops the fraction: 23 of
        // 24 gives 2300 / 24 = 95. The target is at least 24 here, never zero.
        const float percent = static_cast<float>(static_cast<long long>(placed) * 100 / target);
        if (bar_) {
            bar_->stopActionByTag(kProgressActionTag);
            if (animate) {
                engine::Action* progress = engine::ProgressTo::create(kProgressSeconds, percent);
                progress->setTag(kProgressActionTag);
                bar_->runAction(progress);
            } else {
                bar_->setPercent(percent);
            }
        }
    }
    const int n = affordableCount();
    if (badgeText_) badgeText_->setString(std::to_string(n));
    if (badge_) badge_->setVisible(n > 0);
}

std::vector<Item> VillaProgressItem::payRoomGift(int room) {
    if (room < 0 || room >= kRooms) return {};
    if (placedCount(room) < kFurniture[room] || completions(room) >= kMaxCompletions) return {};
    // One of 5000, 6000, 7000 or 8000 coins.
    const int coins = (std::rand() % 4) * 1000 + 5000;
    const int ball = std::rand() % 2;  // wild ball or +5 bubbles
    const int balls = std::rand() % 2 + 1;
    const int booster = std::rand() % 4 + 7;  // half an hour of one unlimited pre-level booster
    const std::vector<Item> gift = {
        {GameItem::coins, coins}, {gameItem(ball), balls}, {gameItem(booster), kGiftBoosterMinutes}};
    // Paid with the completion mark that says it was given, before anything shows it: its
    // popup only displays, so no moment of the animation can lose it or pay it twice.
    engine::SettingsStore::Batch batch;
    // The mark and the items are written under the same batch. Once the mark is stored, a second
    // call returns empty at the completion check above.
    setStoredInt(roomKey("villaCollectTimes_%d", room), kMaxCompletions);
    for (const Item& reward : gift) ItemInventory::addCount(reward.item, reward.amount);
    unshownGifts[room] = gift;
    return gift;
}

// The swap empties the room's list before the first delay, so another animated refresh in the
// meantime finds nothing to show and no second popup starts. The timers carry their own copy of
// the gift.
void VillaProgressItem::showPaidGift() {
    std::vector<Item> gift;
    gift.swap(unshownGifts[room_]);
    // Timed on the widget itself: the layout (and its text) may outlive it.
    runAfterDelay(
        this,
        [this, gift] {
            refreshView(false);
            bShowVillaGift = true;
            runAfterDelay(
                this, [this, gift] { showGift(gift); }, kGiftDelayWithUnlock);
        },
        kCompletionDelay);
}

// The popup becomes a sibling of the widget, on its parent; without a parent nothing is shown,
// though the items are already paid.
void VillaProgressItem::showGift(const std::vector<Item>& gift) {
    engine::Node* host = getParent();
    if (!host) return;
    LayerRewardFlyIn* popup = LayerRewardFlyIn::create();
    if (!popup) return;
    const engine::Vec2 toCoins(LayerRewardFlyIn::kCoinWidgetTarget, LayerRewardFlyIn::kCoinWidgetTarget);
    for (const Item& reward : gift) popup->addItem(reward.item, reward.amount, toCoins);
    host->addChild(popup);
}

// Buys in thought, one piece at a time, until the stars or the missing pieces run out. Room 1 with
// 27 of 29 placed and 20 stars at 6 each gives 2, as the room is then full; with 7 stars it gives
// 1. The sum is taken in 64 bits so that a huge stored count cannot overflow it.
int VillaProgressItem::affordableCount() const {
    if (!hasRoom()) return 0;
    int stars = StarBalance::count();
    const int cost = pieceCost(room_);
    const int furniture = furnitureCount(room_);
    const int placed = placedCount(room_);
    int n = 0;
    for (int i = 0; i < furniture; ++i) {
        if (static_cast<long long>(placed) + n < furniture && stars >= cost) {
            ++n;
            stars -= cost;
        }
    }
    return n;
}

void VillaProgressItem::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    showButtonFeedback(dynamic_cast<engine::Node*>(sender), type);
    if (type != engine::TouchEventType::Ended) return;
    playSoundEffect(kClickSound);
    engine::NotificationCenter::instance().post(notify::kShowVilla);
}

// The refresh is the animated kind, the only one that moves the bar gradually and shows a waiting
// gift.
void VillaProgressItem::refreshAfterDelay(const engine::Vec2& position) {
    engine::Node* timer = runAfterDelay(this, [this] { refreshView(true); }, kRefreshDelay);
    if (timer) {
        timer->setVisible(false);
        timer->setPosition(position);
    }
}

}  // namespace game
