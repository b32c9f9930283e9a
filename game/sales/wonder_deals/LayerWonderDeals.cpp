/*
 * Runs the panel that shows the row of deals: it fills the slots from the current deal number,
 * takes the first slot's deal on a tap and moves the row on by one place. A tap goes through
 * onButtonTouch to takeCurrentDeal. A free deal is granted there before flyGoods and advanceDeals
 * animate it; a paid one ends in a purchase request. The flag moving_ covers the time from
 * advanceDeals to the redraw at its end and keeps the deal's button and the touch mask in step.
 * The slots never change their order: after sliding they return to their places and take new deal
 * numbers.
 */
#include "game/sales/wonder_deals/LayerWonderDeals.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionMove.h"
#include "engine/actions/ActionTransform.h"
#include "engine/services/NotificationCenter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/economy/ItemInventory.h"
#include "game/sales/wonder_deals/WonderDealsRules.h"
#include "game/ui/NodeCountdownClock.h"
#include "game/ui/RewardRow.h"

namespace game {

namespace {

constexpr int kSlotEntry = 184;
constexpr int kListEntry = 10;
constexpr int kHintEntry = 11;
constexpr const char* kClockFile = "exam/germans/red_demarshal.csb";
constexpr int kMaskEntry = 173;
constexpr int kOpenLastFrame = 20;

// The scale WonderDealSlot gives its icons, so a flying good starts at the scale used in the slot.
constexpr float kGoodsScale = 0.62f;
constexpr int kIconTextOffset = 5;
// A taken deal's goods: a jump into a row in the middle (the panel's root sits 80 higher on a
// tall screen, so one height serves both), a pause, then a curve to the top-left corner.
constexpr float kShownY = 640.0f;
constexpr float kJumpHeight = 150.0f;
constexpr float kShownScale = 0.8f;
constexpr float kLeaveScale = 0.5f;
constexpr float kJumpSeconds = 0.8f;
constexpr float kShowSeconds = 0.5f;
constexpr float kCurveSeconds = 0.6f;
constexpr const char* kLeaveSound = "kvx_ass_crazy";
constexpr float kCornerX = 70.0f;
constexpr float kCornerY = 1200.0f;
constexpr const char* kUnlockSound = "wonder_deal_unlock";
// The row's move on the slots and the panel (the slots' timelines keep running).
constexpr int kMoveTag = 198;
constexpr int kLastSlot = LayerWonderDeals::kSlots - 1;

void runTagged(engine::Node* node, engine::Action* action) {
    if (!action) return;
    action->setTag(kMoveTag);
    node->runAction(action);
}

}  // namespace

bool LayerWonderDeals::init() {
    if (!Layer::init()) return false;
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    if (engine::Text* title = textChild(childByEntry(content_, kTitleEntry))) setLocalizedText(title, kTitleRow);
    if (engine::Node* clockNode = childByEntry(content_, NodeCountdownClock::kNodeNameEntry)) {
        clock_ = NodeCountdownClock::create();
        if (clock_) clock_->attachToLayout(clockNode, this, kClockFile);
    }
    list_ = dynamic_cast<engine::ScrollView*>(childByEntry(content_, kListEntry));
    if (list_) list_->setScrollBarWidth(0);
    hint_ = dynamic_cast<engine::Text*>(childByEntry(content_, kHintEntry));
    if (hint_) setLocalizedText(hint_, kHintRow);
    touchMask_ = childByEntry(content_, kMaskEntry);
    // The slots live in the row's scroll view; a layout without one keeps them in the panel.
    engine::Node* row = list_ ? static_cast<engine::Node*>(list_) : content_;
    const std::string slotName = layoutName(kSlotEntry);
    for (int k = 0; k < kSlots; ++k) {
        const auto i = static_cast<size_t>(k);
        // A slot whose node is missing stays unbound, and refreshView and slideSlot skip it.
        if (!slots_[i].bind(row->getChildByName(slotName + std::to_string(k)))) continue;
        // The resting places are read once, before any move; slideSlot aims at them and
        // refreshView restores them.
        places_[i] = slots_[i].node()->getPosition();
        bindButton(slots_[i].button(), kFirstSlotTag + k);
    }
    refreshView();
    showCountdown();
    schedule([this](float) { showCountdown(); }, 1.0f, "wonder_deals_tick");
    return true;
}

void LayerWonderDeals::showCountdown() {
    // Clamped so that the clock gets zero and not a negative time once the run is over.
    if (clock_) clock_->refreshView(std::max(WonderDealsRules::remainingSeconds(), 0));
}

void LayerWonderDeals::refreshView() {
    const int current = WonderDealsRules::currentDeal();
    const WonderDealTable& table = WonderDealTable::shared();
    for (int k = 0; k < kSlots; ++k) {
        const auto i = static_cast<size_t>(k);
        WonderDealSlot& slot = slots_[i];
        if (!slot.node()) continue;
        // A redraw can come in the middle of a move, so a slot first drops its slide and returns
        // to its own place. After the move on from deal 5, slot 1 stands in place 0 with deal 6;
        // it goes back to place 1 with deal 7, and slot 0 shows deal 6 in place 0, so the row
        // looks continuous.
        slot.node()->stopAllActionsByTag(kMoveTag);
        slot.node()->setPosition(places_[i]);
        // A damaged store may hold the largest deal number: the later slots stay on it.
        const int number = static_cast<int>(std::min<long long>(static_cast<long long>(current) + k, INT_MAX));
        slot.show(table.deal(number), k == 0);
        // A refresh during a move keeps the button off, as moving_ is cleared only when the timer
        // in advanceDeals runs out.
        if (slot.button()) slot.button()->setEnabled(k == 0 && !moving_);
    }
    // The last slot waits hidden until the row moves on.
    slots_[kLastSlot].rest(WonderDealSlot::kHiddenFrame);
    if (touchMask_) touchMask_->setVisible(moving_);
}

void LayerWonderDeals::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    const int tag = tagOf(sender);
    if (tag == kCloseTag) {
        close(kCloseSound, kCloseFirstFrame, kCloseLastFrame,
              [] { engine::NotificationCenter::instance().post(notify::kCheckShowLayer); });
        return;
    }
    // Only the current deal is taken; later slots show what comes next.
    if (tag == kFirstSlotTag && !moving_) takeCurrentDeal();
}

void LayerWonderDeals::takeCurrentDeal() {
    // The number is read once, before the grant moves the stored deal on, because flyGoods still
    // needs the taken one.
    const int deal = WonderDealsRules::currentDeal();
    playSoundEffect(kClickSound);
    if (WonderDealTable::shared().deal(deal).isPaid()) {
        // The row stays put for a paid deal; LayerWonderDealsComplete calls advanceDeals when its
        // popup closes.
        WonderDealsRules::buyPaidDeal(deal);
        return;
    }
    if (!WonderDealsRules::takeFreeDeal(deal)) return;
    // This goes before advanceDeals, since it reads where the goods stand in slot 0 before that
    // slot starts to leave.
    flyGoods(deal);
    advanceDeals();
}

void LayerWonderDeals::flyGoods(int deal) {
    const WonderDeal& row = WonderDealTable::shared().deal(deal);
    if (!root_) return;
    const engine::Vec2 corner(kCornerX, kCornerY);
    for (int g = 0; g < row.goods; ++g) {
        engine::Node* reward =
            ItemInventory::createRewardRaysNode(row.pairs[g].item, row.pairs[g].amount, kIconTextOffset, true, true);
        if (!reward) continue;
        // The reward becomes a child of root_ and not of the slot, which leaves meanwhile, so the
        // world position is converted into root_'s space.
        reward->setPosition(root_->convertToNodeSpace(slots_[0].goodsWorldPosition(g)));
        reward->setScale(kGoodsScale);
        root_->addChild(reward, 10);
        // The goods first stand in a row in the middle, so the player sees what the deal gave,
        // then curve off to the corner; the row moves on underneath meanwhile.
        const engine::Vec2 shown(rewardRowPosition(row.goods, g).x, kShownY);
        const engine::BezierConfig curve{ItemInventory::curveControlPoint(shown, corner),
                                         ItemInventory::curveControlPoint(shown, corner), corner};
        const bool first = g == 0;
        reward->runAction(
            engine::Sequence::create(engine::Spawn::create(engine::JumpTo::create(kJumpSeconds, shown, kJumpHeight, 1),
                                                           engine::ScaleTo::create(kJumpSeconds, kShownScale)),
                                     engine::DelayTime::create(kShowSeconds), engine::CallFunc::create([first] {
                                         // The goods of a deal leave at the same moment, so one
                                         // sound is enough for them.
                                         if (first) playSoundEffect(kLeaveSound);
                                     }),
                                     engine::Spawn::create(engine::BezierTo::create(kCurveSeconds, curve),
                                                           engine::ScaleTo::create(kCurveSeconds, kLeaveScale)),
                                     engine::RemoveSelf::create()));
    }
}

void LayerWonderDeals::advanceDeals() {
    moving_ = true;
    if (touchMask_) touchMask_->setVisible(true);
    for (WonderDealSlot& slot : slots_)
        if (slot.button()) slot.button()->setEnabled(false);
    // Slot 0 leaves through its timeline alone; the slides begin with slot 1.
    slots_[0].play(WonderDealSlot::kLeaveFirstFrame, WonderDealSlot::kLeaveLastFrame);
    slots_[kLastSlot].rest(WonderDealSlot::kHiddenFrame);
    WonderDealSlot& next = slots_[1];
    // Slot 1 runs two tagged actions side by side: this one starts the unlock frames after 0.33
    // seconds, while its slide lasts from 0.17 to 0.58 seconds.
    if (next.node())
        runTagged(next.node(), engine::Sequence::create(engine::DelayTime::create(kUnlockDelay),
                                                        engine::CallFunc::create([&next] {
                                                            next.play(WonderDealSlot::kUnlockFirstFrame,
                                                                      WonderDealSlot::kUnlockLastFrame);
                                                        })));
    for (int k = 1; k < kSlots; ++k) slideSlot(k);
    // The deal is stored already: the end of the move only redraws, so a panel closed before
    // it loses nothing.
    stopAllActionsByTag(kMoveTag);
    // A timer left from an earlier call has just been dropped, so two calls in a row still end in
    // one redraw.
    runTagged(this, engine::Sequence::create(engine::DelayTime::create(static_cast<float>(moveSeconds())),
                                             engine::CallFunc::create([this] {
                                                 // This has to come before refreshView, which reads
                                                 // moving_ to enable the first button and hide the
                                                 // mask.
                                                 moving_ = false;
                                                 refreshView();
                                             })));
}

void LayerWonderDeals::slideSlot(int k) {
    WonderDealSlot& slot = slots_[static_cast<size_t>(k)];
    if (!slot.node()) return;
    std::vector<engine::FiniteTimeAction*> steps{
        engine::DelayTime::create(kSlideDelay + kSlideStagger * static_cast<float>(k - 1))};
    // Placed after the delay, so the last slot stays hidden until its own slide begins.
    if (k == kLastSlot)
        steps.push_back(engine::CallFunc::create(
            [&slot] { slot.play(WonderDealSlot::kHiddenFrame, WonderDealSlot::kAppearLastFrame); }));
    steps.push_back(engine::MoveTo::create(kMoveSeconds, places_[static_cast<size_t>(k - 1)]));
    if (k == 1) steps.push_back(engine::CallFunc::create([] { playSoundEffect(kUnlockSound); }));
    runTagged(slot.node(), engine::Sequence::createWithActions(steps));
}

// The sum is 0.167 + 0.417 + 1.517 = 2.1 seconds. It counts the first slide only, so
// kSettleSeconds has to cover the later slots' slides as well, or the redraw would cut them short.
double LayerWonderDeals::moveSeconds() {
    return static_cast<double>(kSlideDelay) + kMoveSeconds + kSettleSeconds;
}

}  // namespace game

namespace game {

engine::Text* LayerWonderDeals::countdown() const { return clock_ ? clock_->label() : nullptr; }

}  // namespace game
