// The quest widget: binding, redraw, the tip, the fly-in of pending progress and the
// count-up. The stored rules are in NodeQuest.cpp.
#include <cstdint>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Sprite.h"
#include "game/base/CommonHelpers.h"
#include "game/base/CountText.h"
#include "game/base/CountMath.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/base/Localization.h"
#include "game/economy/ItemInventory.h"
#include "game/economy/QuestRewards.h"
#include "game/hud/NodeQuest.h"
#include "game/hud/QuestRewardShowcase.h"
#include "game/ui/ButtonFeedback.h"
#include "game/ui/NodeHelpers.h"
#include "game/ui/PanelDirectory.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

// Frame ranges on the layout timeline: 0 to 15 opens the tip, 35 to 50 closes it. Callers jump
// straight to the first frame of a range, so an animation still playing is cut short.
constexpr int kTipOpenFirst = 0;
constexpr int kTipOpenLast = 15;
constexpr int kTipCloseFirst = 35;
constexpr int kTipCloseLast = 50;
constexpr float kTipSeconds = 3.0f;
constexpr int kTitleLines = 2;
constexpr float kColorSpriteScale = 0.48f;
constexpr float kRewardIconScale = 0.65f;
constexpr const char* kRewardIconName = "item";
constexpr int kRewardPopupZ = 1;

// The fly-in of pending progress.
const engine::Vec2 kFlyFrom{120, 43};
const engine::Vec2 kFlyTo{0, 20};
// The flight bends below its straight line: above it, the bubbles would cross the top bar's
// lives and read as lives won.
constexpr float kFlyArcSide = -1.0f;
constexpr float kFlySeconds = 1.0f;
constexpr float kFlyStagger = 0.043f;
constexpr float kFlyScale = 0.4f;
// Opacity is 25 + 16 * index and is cast to uint8_t: index 14 gives 249, while 15 would give 265
// and wrap to 9. More than 15 bubbles therefore need a smaller step.
constexpr int kFlyOpacityBase = 25;
constexpr int kFlyOpacityStep = 16;
constexpr const char* kArrivalSound = "kvx_hug_northern";
constexpr int kArrivalFrames = 12;
constexpr int kFirstArrivalFrames = 26;
constexpr float kCountUpLead = 0.2667f;
constexpr int kZ = 10;

// The "+n" label.
constexpr float kPlusDelay = 1.0f;
const engine::Vec2 kPlusRise{0, 50};
constexpr float kPlusRiseSeconds = 2.0f;
// Delay plus fade (1.5 + 0.5) equals the 2.0 of the rise, so both halves of the label's motion end
// together. Change one of the three and the others must follow.
constexpr float kPlusFadeDelay = 1.5f;
constexpr float kPlusFadeSeconds = 0.5f;

// The count-up.
constexpr float kCarrySeconds = 0.01f;
constexpr float kStepSeconds = 0.02f;
constexpr float kEndTipDelay = 2.9f;

// Larger targets count in steps of a hundredth, so a count from 0 takes at most 199 steps. Near
// the end the step falls back to 1 so that it lands on the target exactly: with target 250 the
// step is 2, but from 249 it is 1, since 251 would overshoot.
int stepFor(int current, int target) {
    int step = target < 100 ? 1 : target / 100;
    if (static_cast<int64_t>(current) + step > target) step = 1;
    return step;
}

}  // namespace

// Order matters: the tip hangs under the button, and the reward holder, title and bar hang under
// the tip, so each parent is looked up first. Colour sprites 0 and 1 sit on the button, 2 and 3 in
// the tip; refreshView() gives all four the same picture.
void NodeQuest::findChildren(engine::Node* layoutNode) {
    button_ = childByEntryAs<engine::Widget>(layoutNode, kButtonEntry);
    engine::Node* button = button_.get();
    countdownText_ = textChild(childByEntry(button, kCountdownEntry));
    plusLabel_ = childByEntryAs<engine::Text>(button, kPlusLabelEntry);
    colorSprites_[0] = childByEntries(button, {kColorGroupEntry, kColorSpriteEntryA});
    colorSprites_[1] = childByEntries(button, {kColorGroupEntry, kColorSpriteEntryB});
    tip_ = childByEntry(button, kTipEntry);
    rewardHolder_ = childByEntry(tip_.get(), kRewardHolderEntry);
    titleText_ = textChild(tip_.get());
    colorSprites_[2] = childByEntries(tip_.get(), {kColorGroupEntry, kColorSpriteEntryA});
    colorSprites_[3] = childByEntries(tip_.get(), {kColorGroupEntry, kColorSpriteEntryB});
    engine::Node* progress = childByEntry(tip_.get(), kProgressEntry);
    bar_ = childByEntryAs<engine::LoadingBar>(progress, kBarEntry);
    progressText_ = textChild(progress);
}

std::string NodeQuest::hostName() const { return layoutName(kHostNameEntry); }

// A quest is made sure of before refreshView(), which returns at once on a target of 0. The
// pending flight comes last, as it needs the bound nodes and the quest that refreshView() may just
// have replaced. While the widget is hidden nothing flies and tempCount keeps its amount.
void NodeQuest::bindLayout(engine::Node* layoutNode) {
    const bool shown = shouldShow();
    layoutNode->setVisible(shown);
    playLayoutTimeline(kTimelineEntry);
    findChildren(layoutNode);
    bindButton(button_.get());
    tipOpen_ = false;
    if (plusLabel_) {
        plusLabel_->setString(std::to_string(tempCount));
        plusLabel_->setVisible(false);
    }
    // A stored target below 0 is damage; it would count as completed on every step.
    if (targetCount() <= 0) startNewQuest();
    refreshView();
    schedule([this](float dt) { onSecondTick(dt); }, 1.0f, kTickKey);

    willReward = false;
    if (tempCount > 0 && shown) {
        // Tells beforehand whether the pending amount reaches the target: 90 stored plus 15
        // pending against 100 gives true. The sum is taken in 64 bits so that two large counts
        // can't overflow.
        willReward = static_cast<int64_t>(currentCount()) + tempCount >= targetCount();
        flyPendingBubbles();
    }
}

void NodeQuest::flyPendingBubbles() {
    if (plusLabel_) {
        plusLabel_->setString(plusCountText(tempCount));
        // The fade at the end of the sequence leaves the label at opacity 0, so a new run has to
        // start from full.
        plusLabel_->setOpacity(255);
        auto* rise = engine::Spawn::create(
            engine::MoveBy::create(kPlusRiseSeconds, kPlusRise),
            engine::Sequence::create(engine::DelayTime::create(kPlusFadeDelay), engine::FadeOut::create(kPlusFadeSeconds)));
        plusLabel_->runAction(engine::Sequence::create(engine::DelayTime::create(kPlusDelay), engine::Show::create(),
                                                       engine::EaseCubicOut::create(rise), engine::Hide::create()));
    }
    const std::string frame = targetSpritePath();
    engine::BezierConfig path;
    path.controlPoint1 = curveControlPoint(kFlyFrom, kFlyTo, kFlyArcSide, 0.3f);
    path.controlPoint2 = curveControlPoint(kFlyFrom, kFlyTo, kFlyArcSide, 0.7f);
    path.endPosition = kFlyTo;
    // The delay shrinks as the index grows, so the last index leaves first, after one stagger
    // (0.043 s), and is the most opaque; index 0 leaves last and is the faintest.
    // onBubbleArrived() relies on this order to recognise the first arrival.
    for (int i = 0; i < kFlyingBubbles; ++i) {
        // Without a picture the flight still runs, so the count-up still starts.
        engine::Node* bubble = engine::Sprite::createWithSpriteFrameName(frame);
        if (!bubble) bubble = engine::Node::create();
        bubble->setVisible(false);
        bubble->setPosition(kFlyFrom);
        bubble->setOpacity(static_cast<uint8_t>(kFlyOpacityBase + kFlyOpacityStep * i));
        bubble->setScale(kFlyScale);
        layoutNode_->addChild(bubble, kZ);
        bubble->runAction(engine::Sequence::create(
            engine::DelayTime::create((kFlyingBubbles - i) * kFlyStagger), engine::Show::create(),
            engine::BezierTo::create(kFlySeconds, path), engine::CallFunc::create([this, i] { onBubbleArrived(i); }),
            engine::RemoveSelf::create()));
    }
}

void NodeQuest::onBubbleArrived(int index) {
    playSoundEffect(kArrivalSound);
    playOneShotLayout(layoutNode_.get(), layoutName(kArrivalEffectEntry), kFlyTo, kArrivalFrames);
    if (index != kFlyingBubbles - 1) return;
    // The first bubble to arrive opens the tip and starts the count-up.
    playOneShotLayout(layoutNode_.get(), layoutName(kFirstArrivalEffectEntry), kFlyTo, kFirstArrivalFrames);
    // No closing timer is started here, unlike in openTip(): the tip has to stay open for as long
    // as the count runs, and finishCountUp() closes it.
    if (timeline_) timeline_->gotoFrameAndPlay(kTipOpenFirst, kTipOpenLast, false);
    tipOpen_ = true;
    // Set before the lead delay, not on the first step, so that a one-second refresh falling in
    // between already sees a count-up under way.
    countingUp_ = true;
    scheduleCountUp(kCountUpLead);
}

// One-shot delay: countUpStep() has to schedule its own successor, and the chain ends when it
// calls finishCountUp() instead.
void NodeQuest::scheduleCountUp(float seconds) {
    runAfterDelay(layoutNode_.get(), [this] { countUpStep(); }, seconds);
}

// Runs on binding, on each one-second tick and after a completed quest. An expired quest, or one
// with more time left than kMaxSecondsLeft, is replaced first; what follows reads the stored
// values again and so shows the new quest.
void NodeQuest::refreshView() {
    const int target = targetCount();
    if (target == 0) return;
    int64_t left = static_cast<int64_t>(endTime()) - localClockSeconds();
    if (left < 0 || left > kMaxSecondsLeft) {
        // A quest that reached its target but was not paid yet (its count-up ended on the
        // step that reached it) pays before it is replaced.
        if (target > 0 && currentCount() >= target && !countingUp_) {
            completeQuest(true);
        } else {
            startNewQuest();
        }
        // The end time now belongs to the replacement; without this second reading the countdown
        // would show the old quest's.
        left = static_cast<int64_t>(endTime()) - localClockSeconds();
    }
    const int kind = type();
    // The four kinds use consecutive text rows from kTitleRow. A kind outside 0 to 3 leaves the
    // title as it was.
    if (titleText_ && kind >= 0 && kind <= 3) setLocalizedText(titleText_.get(), kTitleRow + kind, kTitleLines);
    showProgress();
    if (countdownText_) countdownText_->setString(formatTimeLeft(clampToInt(left)));
    const std::string frame = targetSpritePath();
    for (auto& node : colorSprites_) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node.get());
        if (!sprite || frame.empty()) continue;
        sprite->setSpriteFrame(frame);
        sprite->setScale(kColorSpriteScale);
    }
    // The icon is built only when none is there, not on each tick. It therefore doesn't follow a
    // changed reward by itself: startNewQuest() and completeQuest() remove it, and the next
    // refresh builds the new one.
    if (rewardHolder_ && !rewardHolder_->getChildByName(kRewardIconName)) {
        if (engine::Node* icon =
                ItemInventory::createItemIcon(rewardItem(), rewardCount(), ItemInventory::kAmountUnderPicture, true)) {
            icon->setScale(kRewardIconScale);
            rewardHolder_->addChild(icon, 0, kRewardIconName);
        }
    }
}

void NodeQuest::showProgress() {
    const int current = currentCount();
    const int target = targetCount();
    if (progressText_) progressText_->setString(std::to_string(current) + "/" + std::to_string(target));
    if (bar_ && target > 0) {
        // Cut down to a whole percent: 37 of 120 is 30.8 and shows as 30, so the bar looks full
        // only when the target is really reached.
        bar_->setPercent(static_cast<float>(static_cast<int>(static_cast<float>(current) / static_cast<float>(target) * 100.0f)));
    }
}

void NodeQuest::onSecondTick(float) { refreshView(); }

void NodeQuest::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    showButtonFeedback(dynamic_cast<engine::Node*>(sender), type);
    if (type != engine::TouchEventType::Ended) return;
    playSoundEffect(kClickSound);
    if (tipOpen_) {
        // Drops the pending automatic close, which has nothing left to do once the player has
        // closed the tip.
        if (tip_) tip_->stopAllActions();
        if (timeline_) timeline_->gotoFrameAndPlay(kTipCloseFirst, kTipCloseLast, false);
        tipOpen_ = false;
    } else {
        openTip();
    }
}

void NodeQuest::openTip() {
    if (timeline_) timeline_->gotoFrameAndPlay(kTipOpenFirst, kTipOpenLast, false);
    tipOpen_ = true;
    if (!tip_) return;
    // Stops the timer of an earlier opening, which would otherwise close the reopened tip before
    // its full three seconds.
    tip_->stopAllActions();
    tip_->runAction(engine::Sequence::create(engine::DelayTime::create(kTipSeconds),
                                             engine::CallFunc::create([this] { hideTip(); })));
}

// The check makes a late timer harmless: when the tip is already closed, the closing animation
// doesn't play a second time.
void NodeQuest::hideTip() {
    if (!tipOpen_) return;
    if (timeline_) timeline_->gotoFrameAndPlay(kTipCloseFirst, kTipCloseLast, false);
    tipOpen_ = false;
}

// Changes the stored quest and drops the old icon, but draws nothing itself; the caller has to
// refresh afterwards.
void NodeQuest::startNewQuest() {
    storeNewQuest();
    if (rewardHolder_) rewardHolder_->removeChildByName(kRewardIconName);
}

// The reward is stored before it goes to the popup, because passRewardToPopup() may fall back to
// payAll(), which pays from what is stored. With `show` false the popup receives the reward
// without being opened.
void NodeQuest::completeQuest(bool show) {
    const Item reward = storeCompletedQuest();
    if (rewardHolder_) rewardHolder_->removeChildByName(kRewardIconName);
    passRewardToPopup(reward, show);
}

// One link of the count-up chain. It either skips a whole quest, moves the count by one step, or
// pays a quest that stands at its target, then schedules the next link or ends the run.
void NodeQuest::countUpStep() {
    countingUp_ = true;
    if (tempCount < 0) {
        // The last step may have reached the target: that quest is complete now, not at the
        // next count-up (which may never come before it expires).
        if (currentCount() >= targetCount()) {
            completeQuest(true);
            refreshView();
        }
        finishCountUp();
        return;
    }
    const int current = currentCount();
    const int target = targetCount();
    const int next = nextTarget(false);
    const int64_t reached = static_cast<int64_t>(current) + tempCount;
    // With 40 of 100 done, 300 pending and a next target of 150, reached is 340, above 250: the
    // quest completes at once and 240 stay pending. At exactly 250 the comparison fails and the
    // count runs normally.
    if (reached > static_cast<int64_t>(target) + next) {
        // The pending amount covers this quest and the whole next one: this one is completed
        // at once and its reward waits in the popup until a quest completes by counting.
        tempCount = clampToInt(reached - target);
        completeQuest(false);
        refreshView();
        scheduleCountUp(kCarrySeconds);
    } else if (current < target) {
        const int step = stepFor(current, target);
        setCurrentCount(current + step);
        tempCount = saturatedSum(tempCount, -static_cast<int64_t>(step));
        showProgress();
        scheduleCountUp(kStepSeconds);
    } else {
        completeQuest(true);
        refreshView();
        // Pending progress goes on into the quest that has just replaced the paid one; with none
        // left the run ends here.
        if (tempCount >= 1) {
            scheduleCountUp(kStepSeconds);
        } else {
            finishCountUp();
        }
    }
}

// Clearing the flag lets refreshView() pay a reached but expired quest again. The tip stays
// readable for another 2.9 seconds, and if the player closes it meanwhile, hideTip() does nothing.
void NodeQuest::finishCountUp() {
    countingUp_ = false;
    runAfterDelay(layoutNode_.get(), [this] { hideTip(); }, kEndTipDelay);
}

void NodeQuest::passRewardToPopup(Item reward, bool show) {
    engine::Node* host = getParent();
    if (!host) {
        // Nowhere to show it: the reward is granted rather than held.
        QuestRewards::payAll();
        return;
    }
    const std::string name = layoutName(kRewardPopupEntry);
    // The popup is looked up by name on the host, so several quests completed in one count-up
    // gather their rewards in the same popup.
    auto* popup = dynamic_cast<QuestRewardShowcase*>(host->getChildByName(name));
    if (!popup) {
        engine::Node* panel = PanelDirectory::create(PanelId::questReward);
        // The interface isn't a node type, so the cast goes across from the panel. The node
        // pointer is kept as well, since addChild() needs it.
        popup = dynamic_cast<QuestRewardShowcase*>(panel);
        if (!popup) {
            QuestRewards::payAll();
            return;
        }
        host->addChild(panel, kRewardPopupZ, name);
    }
    // The reward starts from the holder's origin in world space, or from the widget's own position
    // when the layout has no holder.
    const engine::Vec2 at = rewardHolder_ ? rewardHolder_->convertToWorldSpace(engine::Vec2()) : getWorldPosition();
    popup->addReward(reward.item, reward.amount, at);
    if (show) popup->show();
}

}  // namespace game
