/*
 * Shows the days of the streak and runs the claim of today's reward as a chain of timed steps.
 * startClaim() plays the rain and shrinks the button and the text box; kClaimAt seconds later
 * storeClaim() books the claim through DailyStreak, and the reward is paid at that point. The
 * result stays in claim_ for playRewards(), which shows the coins and boosters, the last of them
 * closing the panel. refreshView() redraws the days from DailyStreak, at the opening and again
 * once the claim is booked. Closing by hand and closing after the rewards post the same
 * notification.
 */
#include "game/rewards/LayerDailyReward.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/layout/Timeline.h"
#include "engine/services/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/base/RandomPool.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/ui/NodeHelpers.h"

namespace game {

// Set by init() and read by shouldShow(). Being static it outlives the panel, which is not offered
// again while this stays true.
bool LayerDailyReward::hasShow = false;

namespace {

constexpr int kOpenLastFrame = 30;
constexpr int kClaimFirstFrame = 120;
constexpr int kClaimLastFrame = 247;
constexpr int kDailyCloseFirstFrame = 483;
constexpr int kDailyCloseLastFrame = 513;
// The close button's removal, and the one after the rewards (which then posts).
constexpr double kCloseButtonSeconds = 0.5;
// About 0.417 s, a little shorter than the 0.5 s of the close button; closeSeconds() picks between
// the two.
constexpr double kAutoCloseSeconds = 25.0 / 60.0;
constexpr float kTallShift = 160.0f;
constexpr int kTextLines = 3;

constexpr const char* kRainSound = "kvx_com_template";
constexpr const char* kRewardSound = "kvx_ass_crazy";
constexpr const char* kRainAnimation = "animation";

constexpr float kButtonShrinkSeconds = 0.5f;
constexpr float kBoxShrinkDelay = 0.3f;
constexpr float kBoxScaleSeconds = 0.2f;
constexpr float kBoxBackDelay = 1.0f;

constexpr uint8_t kRewardsDimOpacity = 170;
constexpr float kJumpSeconds = 1.0f;
constexpr float kJumpHeight = 100.0f;
constexpr float kFlyAfterLanding = 1.0f;
constexpr float kShrinkAfterFlight = 0.3f;
constexpr float kShrinkSeconds = 0.5f;
// One delay per booster, so a claim can show two at most; the table of places below has room for
// the same number.
constexpr float kBoosterDelays[] = {0.3f, 0.6f};
constexpr float kBoosterFlightScale = 0.6f;
constexpr float kStartX = 110.0f;
constexpr float kRewardY = 640.0f;
constexpr float kRewardYTall = 720.0f;
// The rewards' places, by how many the day pays (coins first, then the boosters).
constexpr float kTargetsX[3][3] = {{360, 0, 0}, {260, 460, 0}, {210, 360, 510}};

// The day's label: row 108 with the day's number; a cell the number cannot go into shows the
// number alone.
std::string dayLabel(int day) {
    return localizedWithNumber(LayerDailyReward::kDayRow, day).value_or(std::to_string(day));
}

// Uses nothing of the panel, so it can run as a close callback whatever state the panel is in.
void postCheckShowLayer() { engine::NotificationCenter::instance().post(notify::kCheckShowLayer); }

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

bool LayerDailyReward::shouldShow() { return !hasShow && DailyStreak::isDue(); }

bool LayerDailyReward::init() {
    if (!Layer::init()) return false;
    // Set before the layout is opened, so a panel that fails to load also counts as shown and is
    // not offered again.
    hasShow = true;
    if (!openLayout(kLayoutEntry, kOpenLastFrame, kBodyEntry)) return showsLoadFailure();
    // Has to come before the flower is attached, because it finds flowerHost_. refreshView() comes
    // last, as it starts an animation on the flower.
    findChildren();
    flower_ = engine::SkeletonNode::create(kFlowerSkeleton, kFlowerAtlas, 1.0f);
    if (flower_ && flowerHost_) {
        flower_->setPosition(engine::Vec2(0, 0));
        flowerHost_->addChild(flower_);
    }
    refreshView();
    return true;
}

void LayerDailyReward::findChildren() {
    if (isTallScreen()) {
        if (content_) content_->setPositionY(content_->getPositionY() + kTallShift);
        if (engine::Node* box = childByEntry(root_, kFrameBoxEntry)) {
            const engine::Size size = box->getContentSize();
            box->setContentSize(engine::Size(size.width, size.height + kTallShift));
            // The box grew by 160 and moves up by half of that, 80. With its anchor in the middle,
            // the bottom edge stays where it was and the top rises by 160, as the content does.
            box->setPositionY(box->getPositionY() + kTallShift / 2);
        }
    }
    closeButton_ = bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    if (engine::Node* title = childByEntry(content_, kTitleEntry)) {
        // Every language reads the title from the table; the picture stays for layouts that
        // want an ornament there.
        if (engine::Text* text = textChild(title)) setLocalizedText(text, kTitleRow);
        show(childByEntry(title, kTitlePictureEntry), false);
    }
    claimButton_ = bindButton(childByEntry(content_, kClaimEntry), kClaimTag);
    if (claimButton_) {
        if (engine::Text* label = textChild(claimButton_)) setLocalizedText(label, kClaimRow);
    }
    engine::Node* stage = childByEntry(root_, kStageEntry);
    flowerHost_ = childByEntry(stage, kFlowerHostEntry);
    descriptionBox_ = childByEntry(stage, kDescriptionEntry);
    description_ = textChild(descriptionBox_);
    engine::Node* days = childByEntry(content_, kDaySlotsEntry);
    const std::string slotName = layoutName(kDaySlotEntry);
    // Names and labels count the days from 1, slots_ from 0: index 0 is the node ending in 1,
    // labelled with day 1. A missing group leaves the pointers null.
    for (int i = 0; i < DailyStreak::kDays; ++i) {
        engine::Node* slot = days ? engine::findChild(days, slotName + std::to_string(i + 1)) : nullptr;
        slots_[static_cast<size_t>(i)] = slot;
        if (engine::Text* label =
                dynamic_cast<engine::Text*>(childByEntry(childByEntry(slot, kLabelBoxEntry), kLabelEntry)))
            setLocalizedText(label, dayLabel(i + 1));
    }
}

// Draws the whole panel from the stored streak, so it can be called again at any stage. With today
// at 2 and unclaimed, slots 0 and 1 are checked and covered, slot 2 has the frame and today's
// plate, and the later ones have the ordinary plate. Once claimed, slot 2 keeps the frame but gets
// the check, the cover and the ordinary plate.
void LayerDailyReward::refreshView() {
    const int today = DailyStreak::dayIndex();
    const bool claimed = DailyStreak::isClaimedToday();
    for (int i = 0; i < DailyStreak::kDays; ++i) {
        engine::Node* slot = daySlot(i);
        const bool past = i < today;
        const bool isToday = i == today;
        show(childByEntry(slot, kTodayFrameEntry), isToday);
        show(childByEntry(slot, kCheckEntry), past || (isToday && claimed));
        show(childByEntry(slot, kClaimedCoverEntry), past || (isToday && claimed));
        show(childByEntry(slot, kPlateEntry), !(isToday && !claimed));
        show(childByEntry(slot, kTodayPlateEntry), isToday && !claimed);
    }
    // The two buttons exclude each other: an unclaimed day offers the claim, and the close button
    // appears once the day is claimed.
    show(closeButton_, claimed);
    show(claimButton_, !claimed);
    // The index moves on by one with the claim: today at 2 gives 2 before it and 3 after it. The
    // clamp keeps an odd day index inside 0..7.
    playFlower(kIdleNames[static_cast<size_t>(std::clamp(today + (claimed ? 1 : 0), 0, 7))], true);
    if (description_) setLocalizedText(description_, claimed ? kClaimedTextRow : kOpenTextRow, kTextLines);
}

void LayerDailyReward::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    if (tagOf(sender) == kClaimTag) {
        // The claim is booked only after a delay, so isClaimedToday() alone would let a second tap
        // through in between; claiming_ covers that gap. Ignored taps make no sound.
        if (claiming_ || DailyStreak::isClaimedToday()) return;
        playSoundEffect(kClickSound);
        startClaim();
        return;
    }
    if (tagOf(sender) != kCloseTag) return;
    closeByHand();
}

void LayerDailyReward::closeByHand() {
    // The close button's own, longer removal; the arrival popups still go on as after the
    // rewards, or the lobby's queue would stop at this panel.
    close(kCloseSound, kDailyCloseFirstFrame, kDailyCloseLastFrame, postCheckShowLayer);
}

void LayerDailyReward::startClaim() {
    claiming_ = true;
    // Read at the tap and handed on, so the growth animation matches the day the player saw, not
    // an index read after the claim.
    const int grownIndex = DailyStreak::dayIndex();
    if (claimButton_) {
        claimButton_->setEnabled(false);
        claimButton_->runAction(engine::ScaleTo::create(kButtonShrinkSeconds, 0.0f));
    }
    // The box is gone after 0.5 s (0.3 waiting, 0.2 shrinking). storeClaim() changes its text and
    // grows it back.
    if (descriptionBox_) {
        descriptionBox_->runAction(engine::Sequence::create(engine::DelayTime::create(kBoxShrinkDelay),
                                                            engine::ScaleTo::create(kBoxScaleSeconds, 0.0f)));
    }
    if (timeline_) timeline_->gotoFrameAndPlay(kClaimFirstFrame, kClaimLastFrame, false);
    if (flowerHost_) {
        if (engine::SkeletonNode* rain = engine::SkeletonNode::create(kRainSkeleton, kRainAtlas, 1.0f)) {
            rain->setPosition(engine::Vec2(0, 0));
            rain->setAnimation(0, kRainAnimation, true);
            // The rain loops and would not end by itself; the name lets storeClaim() remove it.
            flowerHost_->addChild(rain, 1, kRainName);
        }
    }
    playSoundEffect(kRainSound);
    // Nothing is booked until this delay has passed: a game stopped during the rain leaves the day
    // unclaimed.
    runAfterDelay(
        this, [this, grownIndex] { storeClaim(grownIndex); }, kClaimAt);
}

void LayerDailyReward::storeClaim(int grownIndex) {
    if (flowerHost_) flowerHost_->removeChildByName(kRainName);
    // Keeps the index inside the table of growth animations, whatever day index was read.
    const size_t grow = static_cast<size_t>(std::clamp(grownIndex, 0, DailyStreak::kDays - 1));
    playFlower(kGrowNames[grow], false);
    // Paid here, with the day: what follows only shows it.
    claim_ =
        DailyStreak::claim({DailyStreak::drawBooster(&RandomPool::next), DailyStreak::drawBooster(&RandomPool::next)});
    if (description_) setLocalizedText(description_, kClaimedTextRow, kTextLines);
    if (descriptionBox_) {
        // The rewards hang on the end of this sequence, 1.2 s after the claim: 1.0 waiting and 0.2
        // growing back.
        descriptionBox_->runAction(engine::Sequence::create(engine::DelayTime::create(kBoxBackDelay),
                                                            engine::ScaleTo::create(kBoxScaleSeconds, 1.0f),
                                                            engine::CallFunc::create([this] { playRewards(); })));
    }
    // The growth animation does not loop, so a looping idle one takes over when its time is up.
    runAfterDelay(
        this,
        [this, grow] {
            playFlower(kIdleNames[std::min(grow + 1, size_t{6})], true);
            if (claimButton_) claimButton_->setEnabled(true);
        },
        kGrowSeconds);
}

void LayerDailyReward::playRewards() {
    // A claim that was not paid shows no reward: the days are redrawn as stored and the panel
    // closes.
    if (!claim_.paid) {
        refreshView();
        closeAfterRewards();
        return;
    }
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    if (auto* dim = engine::LayerColor::create(engine::Color4B{0, 0, 0, kRewardsDimOpacity}, size.width, size.height))
        addChild(dim);
    engine::Node* lobby = getParent();
    // The coins count as one reward, so count is 1 to 3 and count - 1 picks the row of places.
    // With two boosters the row is 210, 360, 510: coins at 210, boosters at 360 and 510.
    const int count = 1 + claim_.boosterCount;
    const float y = isTallScreen() ? kRewardYTall : kRewardY;
    const auto target = [&](int k) { return engine::Vec2(kTargetsX[count - 1][k], y); };
    showReward(lobby, GameItem::coins, claim_.coins, target(0), 0.0f, count == 1);
    // The booster whose k + 2 equals count is the last: with two boosters count is 3 and k = 1
    // closes the panel. It also starts latest, so the others are done by then.
    for (int k = 0; k < claim_.boosterCount; ++k) {
        showReward(lobby, claim_.boosters[static_cast<size_t>(k)], 1, target(k + 1), kBoosterDelays[k], k + 2 == count);
    }
}

void LayerDailyReward::showReward(engine::Node* lobby, GameItem item, int amount, const engine::Vec2& target,
                                  float delay, bool closesAfter) {
    engine::Node* node = ItemInventory::createRewardNode(item, amount, 0, true);
    // Without a node there is no sequence to end, so the reward that should close the panel has to
    // do it here, or the panel would stay open.
    if (!node) {
        if (closesAfter) closeAfterRewards();
        return;
    }
    const float y = isTallScreen() ? kRewardYTall : kRewardY;
    node->setPosition(engine::Vec2(kStartX, y));
    // A delayed reward waits unseen at the start; the Show step of the sequence reveals it. The
    // coins have no delay and are visible at once.
    node->setVisible(delay <= 0.0f);
    addChild(node, 1);
    const bool coins = item == GameItem::coins;
    // The callback runs seconds later, so it holds a reference that keeps the parent alive until
    // then.
    engine::RefPtr<engine::Node> flightParent(lobby);
    auto* fly = engine::CallFunc::create([this, flightParent, item, target, coins, amount] {
        engine::Node* parent = flightParent.get();
        if (coins) {
            // The day turns to claimed as the coins set off, which also brings the close button
            // back while boosters may still be moving.
            refreshView();
            CoinCounter::flyCoins(parent, target, CoinCounter::endPos, amount);
        } else {
            playSoundEffect(kRewardSound);
            ItemInventory::flyItem(item, parent, target, CoinCounter::endPos, 1, kBoosterFlightScale);
        }
    });
    auto* done = engine::CallFunc::create([this, closesAfter] {
        if (closesAfter) closeAfterRewards();
    });
    // Without its delay a reward takes 2.8 s: 1.0 jumping, 1.0 resting, then the flight starts,
    // 0.3 waiting and 0.5 shrinking. The second booster, delayed by 0.6, is done at 3.4 s.
    node->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::Show::create(),
        engine::CallFunc::create([] { playSoundEffect(kRewardSound); }),
        engine::JumpTo::create(kJumpSeconds, target, kJumpHeight, 1), engine::DelayTime::create(kFlyAfterLanding), fly,
        engine::DelayTime::create(kShrinkAfterFlight), engine::ScaleTo::create(kShrinkSeconds, 0.0f), done));
}

void LayerDailyReward::closeAfterRewards() {
    // The close button is back about 2 s into the rewards, so the player may have closed the panel
    // by hand before the last reward is done.
    if (isClosing()) return;
    // Set before close(), so that closeSeconds() already answers the shorter time when the closing
    // starts.
    closesWithRewards_ = true;
    close(kCloseSound, kDailyCloseFirstFrame, kDailyCloseLastFrame, postCheckShowLayer);
}

double LayerDailyReward::closeSeconds() const { return closesWithRewards_ ? kAutoCloseSeconds : kCloseButtonSeconds; }

// Uses track 0, so a new animation replaces the one before; without a flower the rest of the panel
// goes on as usual.
void LayerDailyReward::playFlower(const char* animation, bool loop) {
    if (flower_) flower_->setAnimation(0, animation, loop);
}

}  // namespace game
