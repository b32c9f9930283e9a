/*
 * Draws the state of the open journey task from the numbers in the rules and reacts to taps on it.
 * Binding loads the layout, keeps pointers to its parts, registers for the task's change notice
 * and draws once; from then on each notice runs the same full redraw. The redraw picks between
 * expired, done and in progress, and hands the look, the sway and the bubbles to small helpers.
 * The attach function at the end puts an icon under its owner and then picks its bubble.
 */
#include "game/events/board_journey/BoardJourneyTaskIcon.h"

#include "engine/actions/ActionFade.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionTransform.h"
#include "engine/layout/LayoutReader.h"
#include "engine/services/NotificationCenter.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/base/Localization.h"
#include "game/events/board_journey/BoardJourneyPanels.h"
#include "game/events/board_journey/BoardJourneyRules.h"
#include "game/events/board_journey/BoardJourneyTexts.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

using Rules = BoardJourneyRules;

constexpr int kHolderEntry = 177;
constexpr int kButtonEntry = 20;
constexpr int kContentEntry = 1174;
constexpr int kGlowEntry = 1476;
constexpr int kTitleEntry = 1478;
constexpr int kBarEntry = 129;
constexpr int kProgressTextEntry = 411;
constexpr int kExpiredSignEntry = 1482;
constexpr int kLeftBubbleEntry = 1220;
constexpr int kRightBubbleEntry = 1484;
constexpr int kBubbleBoxEntry = 350;
constexpr int kBubbleTextEntry = 1486;
constexpr int kBubbleLines = 2;

constexpr float kBlinkSeconds = 0.8333f;
constexpr int kBlinkOpacity = 200;
constexpr float kBubbleScaleSeconds = 0.2f;
// With the two 0.2 second scalings, an expired bubble is gone 3.1 seconds after the redraw (0.7 +
// 0.2 + 2.0 + 0.2) and a claim bubble after 5.4.
constexpr float kExpiredBubbleDelay = 0.7f;
constexpr float kExpiredBubbleShown = 2.0f;
constexpr float kClaimBubbleShown = 5.0f;

const engine::Color3B kWhite{255, 255, 255};
const engine::Color3B kRed{255, 0, 0};
const engine::Color4B kWhiteText{255, 255, 255, 255};
const engine::Color4B kRedText{255, 0, 0, 255};

engine::Text* bubbleText(engine::Node* bubble) {
    return childByEntryAs<engine::Text>(childByEntry(bubble, kBubbleBoxEntry), kBubbleTextEntry);
}

}  // namespace

// The observer's callback holds this icon's raw pointer, so the registration must end with the
// icon.
BoardJourneyTaskIcon::~BoardJourneyTaskIcon() {
    if (observing_) engine::NotificationCenter::instance().removeObserver(this, kTaskChanged);
}

std::string BoardJourneyTaskIcon::hostName() const { return journey::kTaskIconName; }

void BoardJourneyTaskIcon::bindLayout(engine::Node* holder) {
    // A second bind would load a second layout over the first, so the first one stays.
    if (!holder || iconRoot_) return;
    const std::string file = layoutName(kLayoutEntry);
    iconRoot_ = engine::LayoutReader::createNode(file);
    if (!iconRoot_) return;
    holder->addChild(iconRoot_);
    sway_ = runLayoutTimeline(iconRoot_, file, 0, 0, false);
    engine::Node* inner = childByEntry(iconRoot_, kHolderEntry);
    button_ = bindButton(childByEntryAs<engine::Widget>(inner, kButtonEntry));
    glow_ = childByEntry(button_, kGlowEntry);
    engine::Node* content = childByEntry(button_, kContentEntry);
    setLocalizedText(textChild(childByEntry(content, kTitleEntry)), journey::text(kTitleRow));
    bar_ = childByEntryAs<engine::LoadingBar>(content, kBarEntry);
    progressText_ = childByEntryAs<engine::Text>(content, kProgressTextEntry);
    expiredSign_ = childByEntry(content, kExpiredSignEntry);
    leftBubble_ = childByEntry(iconRoot_, kLeftBubbleEntry);
    rightBubble_ = childByEntry(iconRoot_, kRightBubbleEntry);
    if (!observing_)
        observing_ = engine::NotificationCenter::instance().addObserver(this, kTaskChanged, [this] { refreshView(); });
    // With no pulse remembered, a task already done asks for its claim on the first draw instead
    // of waiting out the pause.
    lastPulse_ = 0;
    refreshView();
}

// Only visibility changes here; both bubbles always get the same text and animation, so the side
// can be chosen after the first draw.
void BoardJourneyTaskIcon::useBubble(bool left) {
    if (leftBubble_) leftBubble_->setVisible(left);
    if (rightBubble_) rightBubble_->setVisible(!left);
}

void BoardJourneyTaskIcon::refreshView() {
    if (!iconRoot_) return;
    const int target = Rules::taskTarget();
    const int progress = Rules::taskProgress();
    if (progressText_) progressText_->setString(std::to_string(progress) + "/" + std::to_string(target));
    // Progress 3 of 4 gives 75; a target of 0 leaves the bar empty instead of dividing by it.
    if (bar_) bar_->setPercent(target > 0 ? static_cast<float>(progress) * 100.0f / static_cast<float>(target) : 0.0f);
    const bool expired = Rules::taskTimeLeft() < 1;
    for (engine::Node* bubble : {leftBubble_, rightBubble_})
        if (bubble) bubble->setScale(0.0f);
    showLook(expired);
    // Expiry is tested before completion, so a finished task whose time is up still looks expired.
    // This branch ignores the pause and pops the bubble on every redraw.
    if (expired) {
        sway(true);
        popBubbles(kExpiredBubbleDelay, kExpiredBubbleShown);
        return;
    }
    const int now = localClockSeconds();
    // After a pulse at second 1000, a redraw at 1060 stays still (60 < 61) and one at 1061 pulses
    // again.
    if (progress < target || now - lastPulse_ < kPulsePauseSeconds) {
        sway(false);
        return;
    }
    sway(true);
    lastPulse_ = now;
    popBubbles(0.0f, kClaimBubbleShown);
}

void BoardJourneyTaskIcon::showLook(bool expired) {
    if (expiredSign_) expiredSign_->setVisible(expired);
    if (glow_) {
        glow_->setVisible(expired);
        // Ends the earlier endless blink, which would otherwise pile up with each expired redraw
        // or go on after the task is replaced.
        glow_->stopAllActions();
        glow_->setColor(expired ? kRed : kWhite);
        if (expired)
            glow_->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::FadeTo::create(kBlinkSeconds, 0), engine::FadeTo::create(kBlinkSeconds, kBlinkOpacity))));
    }
    const int row = expired ? kExpiredBubbleRow : kClaimBubbleRow;
    // On two lines: the bubble is about as high as it is wide, and a longer language's one line
    // would shrink past reading.
    for (engine::Node* bubble : {leftBubble_, rightBubble_})
        setLocalizedText(bubbleText(bubble), journey::text(row), kBubbleLines);
    if (progressText_) progressText_->setTextColor(expired ? kRedText : kWhiteText);
}

void BoardJourneyTaskIcon::popBubbles(float delay, float shown) {
    // The bubbles grow to their own size: a negative scale would show their words mirrored.
    for (engine::Node* bubble : {leftBubble_, rightBubble_}) {
        if (!bubble) continue;
        // A sequence left from an earlier pop would shrink the bubble in the middle of the new
        // one.
        bubble->stopAllActions();
        bubble->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay), engine::ScaleTo::create(kBubbleScaleSeconds, 1.0f),
            engine::DelayTime::create(shown), engine::ScaleTo::create(kBubbleScaleSeconds, 0.0f)));
    }
}

void BoardJourneyTaskIcon::sway(bool on) {
    // Recorded even without a timeline, so swaying() tells what was last asked for.
    swaying_ = on;
    if (!sway_) return;
    if (on)
        sway_->gotoFrameAndPlay(0, kSwayLastFrame, true);
    else
        sway_->gotoFrameAndPause(0);
}

void BoardJourneyTaskIcon::onButtonTouch(engine::Ref*, engine::TouchEventType type) {
    // Acts on the finished tap only, and not while the journey is busy.
    if (type != engine::TouchEventType::Ended || journey::busy) return;
    // The list opens on the owner's parent, so the icon must be a direct child of its owner;
    // without a host the tap does nothing, not even the click sound.
    engine::Node* owner = getParent();
    engine::Node* host = owner ? owner->getParent() : nullptr;
    if (!host) return;
    playSoundEffect(kClickSound);
    journey::openTaskList(*host);
}

engine::Node* journey::attachTaskIcon(engine::Node& layoutNode, engine::Node& owner, bool leftBubble) {
    BoardJourneyTaskIcon* icon = BoardJourneyTaskIcon::create();
    if (!icon) return nullptr;
    icon->attachToLayout(&layoutNode, &owner);
    // Being the owner's child is the proof that attaching worked; otherwise the caller gets null.
    if (icon->getParent() != &owner) return nullptr;
    icon->useBubble(leftBubble);
    return icon;
}

}  // namespace game
