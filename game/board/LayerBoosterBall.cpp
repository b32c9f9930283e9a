/*
 * Keeps the armed ball in static state that outlives any single node, while each node holds the
 * art that shows it. init() loads the layout and parks the slot nodes hidden on the shooter;
 * useBooster() then picks one slot, shows its node and runs its skeleton. Paying is separate from
 * arming: useBooster() clears the bought flag, so markArmedAsBought() has to come after it and
 * before consumeArmedBooster(), or nothing is charged.
 */
#include "game/board/LayerBoosterBall.h"

#include <string>

#include "engine/layout/LayoutReader.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/board/LayerBoardPlay.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/ui/PanelSupport.h"

namespace game {

// Shared by all instances: creating a second node disarms whatever the first had armed, because
// init() ends in disarm().
int LayerBoosterBall::boosterIndex = -1;
bool LayerBoosterBall::armedIsBought = false;
bool LayerBoosterBall::armedIsSpent = false;

// Indexed by Slot, so the order must follow the enum. Entries 1 and 2 hold the same item, which
// makes rainbow and water draw on one stock.
const std::array<GameItem, LayerBoosterBall::kSlotCount> LayerBoosterBall::boosterTypes = {
    static_cast<GameItem>(2),  static_cast<GameItem>(0),  static_cast<GameItem>(0), static_cast<GameItem>(11),
    static_cast<GameItem>(12), static_cast<GameItem>(42), static_cast<GameItem>(43)};

const char* LayerBoosterBall::skeletonStem(int slot) {
    static constexpr const char* kStems[kSlotCount] = {
        "sus_young/sus_file/blueball",          "sus_young/sus_shy/Rainbow",
        "sus_young/sus_snowy/WarerBall",        "sus_young/sus_interpreter/birdball",
        "sus_young/sus_shopping/Fireball",      "sus_young/sus_soap/BubbleMagicBall",
        "sus_young/sus_managed/Greenball"};
    return inRange(slot) ? kStems[slot] : "";
}

// The range check guards the array read, since callers may pass -1 for "nothing armed"; such a
// slot gets no delay.
float LayerBoosterBall::idleDelay(int slot) {
    static constexpr float kDelays[kSlotCount] = {2.33333f, 2.43333f, 2.93333f, 2.33333f,
                                                  2.13333f, 2.33333f, 2.43333f};
    return inRange(slot) ? kDelays[slot] : 0.0f;
}

// Slot -1 falls to the default, so isArmedBallFree() can be asked with no ball armed and answers
// false.
bool LayerBoosterBall::isFree(int slot) {
    // Only the balls of the four booster buttons with an unlimited state; the water ball
    // shares the rainbow's item but is earned from a gauge.
    switch (slot) {
        case kRainbow: return ItemInventory::isUnlimited(GameItem::wildBubble);
        case kMagic: return ItemInventory::isUnlimited(GameItem::magicBall);
        case kBlue: return ItemInventory::isUnlimited(GameItem::undo);
        case kBird: return ItemInventory::isUnlimited(GameItem::birdBall);
        default: return false;
    }
}

int LayerBoosterBall::consumeArmedBooster() {
    if (!inRange(boosterIndex) || !armedIsBought) return 0;
    // Paid once: a second call for the same shot finds nothing to pay.
    armedIsBought = false;
    const GameItem item = boosterTypes[static_cast<size_t>(boosterIndex)];
    // Stock comes before coins, so a player who owns the item is not charged its price.
    if (ItemInventory::itemCount(item) > 0) {
        ItemInventory::addCount(item, -1);
        return 1;
    }
    // A negative price rules out paying with coins. With no stock, a price of 80 and 100 coins, 20
    // coins remain and the result is 2; with 70 coins nothing is taken and the result is 0. The
    // bought flag is already cleared in both cases.
    const int price = ItemInventory::coinPrice(item);
    if (price >= 0 && CoinCounter::count() >= price) {
        CoinCounter::addCount(-price);
        return 2;
    }
    return 0;
}

LayerBoosterBall::~LayerBoosterBall() = default;

// A missing layout is not a failure: the slot nodes stay null, and useBooster() then hangs the
// skeleton on this node instead.
bool LayerBoosterBall::init() {
    if (!Node::init()) return false;
    playSoundEffect(kOpenSound);
    layout_ = engine::LayoutReader::createNode(layoutName(kLayoutEntry));
    if (layout_) {
        addChild(layout_);
        timeline_ = runLayoutTimeline(layout_, layoutName(kLayoutEntry), 0, 0, false);
        for (int entry : {kGlowEntryA, kGlowEntryB})
            if (engine::Node* glow = childByEntry(layout_, entry))
                runLayoutTimeline(glow, layoutName(kGlowTimelineEntry), 0, 170, true);
    }
    // Read once here, so the poses must be filled in before the node is created; otherwise the
    // slots sit at the default position.
    const engine::Vec2 shooter = LayerBoardPlay::bottomBubblePoses.empty() ? LayerBoardPlay::kDefaultShooterPosition
                                                                            : LayerBoardPlay::bottomBubblePoses[0];
    for (int k = 0; k < kSlotCount; ++k) {
        // Nodes and timelines alternate in the layout table: slot 3 has its node at 3414 + 6 =
        // 3420 and its timeline at 3421.
        engine::Node* node = layout_ ? childByEntry(layout_, kFirstSlotEntry + 2 * k) : nullptr;
        slots_[static_cast<size_t>(k)] = node;
        if (!node) continue;
        node->setVisible(false);
        node->setPosition(shooter);
        const std::string timeline = layoutName(kFirstSlotEntry + 2 * k + 1);
        auto& tl = slotTimelines_[static_cast<size_t>(k)];
        // Slots 0 to 3 wait on frame 0 until something plays them, as useBooster() does for the
        // rainbow and playShotEffect() for the blue ball. Slots 4 to 6 loop from the start, even
        // while hidden.
        if (k < 4) {
            tl = runLayoutTimeline(node, timeline, 0, 0, false);
            if (tl) tl->gotoFrameAndPause(0);
        } else {
            tl = runLayoutTimeline(node, timeline, 0, 35, true);
        }
    }
    disarm();
    setVisible(false);
    return true;
}

void LayerBoosterBall::useBooster(int slot) {
    boosterIndex = inRange(slot) ? slot : -1;
    armedIsBought = false;
    armedIsSpent = false;
    setVisible(boosterIndex >= 0);
    for (int k = 0; k < kSlotCount; ++k) {
        // With -1 this branch is taken for all slots, so disarming also removes the skeleton from
        // whichever slot holds it.
        if (k != boosterIndex) {
            if (skeleton_ && skeletonSlot_ == k) {
                skeleton_->removeFromParent();
                skeleton_ = nullptr;
                skeletonSlot_ = -1;
            }
            continue;
        }
        // Arming the same slot again keeps its skeleton and just replays the entrance. If creation
        // fails the pointer stays null, the slot node is still shown, and the next arming tries
        // again.
        if (!skeleton_) {
            const std::string stem = skeletonStem(k);
            skeleton_ = engine::SkeletonNode::create(stem + ".skel", stem + ".atlas", 1.0f);
            if (skeleton_) {
                skeleton_->setPosition(0, 0);
                engine::Node* parent = slots_[static_cast<size_t>(k)] ? slots_[static_cast<size_t>(k)] : this;
                parent->addChild(skeleton_);
                skeletonSlot_ = k;
            }
        }
        if (skeleton_) {
            skeleton_->setAnimation(0, "show_up", false);
            skeleton_->addAnimation(0, "idle_rotate", true, idleDelay(k));
        }
        if (k == kRainbow && slotTimelines_[static_cast<size_t>(k)])
            slotTimelines_[static_cast<size_t>(k)]->gotoFrameAndPlay(0, 30, false);
    }
    if (boosterIndex == kBlue) playSoundEffect(kBlueArmSound);
    for (int k = 0; k < kSlotCount; ++k)
        if (engine::Node* node = slots_[static_cast<size_t>(k)]) node->setVisible(k == boosterIndex);
    // The previous aim must not carry over, or a newly armed blue ball would appear tilted.
    aimRotation_ = 0;
    if (slots_[kBlue]) slots_[kBlue]->setRotation(0);
}

// The int overload turns the blue slot's node and leaves this node's own rotation alone; the
// inherited overloads still act on the whole node. The angle is stored even when the blue node is
// missing.
void LayerBoosterBall::setRotation(int degrees) {
    aimRotation_ = degrees;
    if (slots_[kBlue]) slots_[kBlue]->setRotation(static_cast<float>(degrees));
}

void LayerBoosterBall::playShotEffect() {
    playSoundEffect(kShotSound);
    if (slotTimelines_[kBlue]) slotTimelines_[kBlue]->gotoFrameAndPlay(0, 70, false);
}

}  // namespace game
