/*
 * Drives a countdown display whose label and spinning hands come from a layout. Binding looks the
 * nodes up and starts the spin; each refresh then rewrites the label and starts or stops the hands
 * by the sign of the seconds. attachTicking chains creation, binding, a first refresh and a
 * repeating one that asks the caller's function for the time left.
 */
#include "game/ui/NodeCountdownClock.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Text.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/base/Localization.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

// Marks the hands' spin among whatever else a layout's timeline runs on them.
constexpr int kSpinTag = 0x5c10c;
constexpr const char* kTickKey = "countdown_clock_tick";

void spin(engine::Node* hand, float degrees, float seconds) {
    if (!hand) return;
    // With the header's values the fast hand turns 720 / 10 = 72 degrees a second and the slow one
    // 360 / 20 = 18.
    auto* turn = engine::RepeatForever::create(engine::RotateBy::create(seconds, degrees));
    turn->setTag(kSpinTag);
    hand->runAction(turn);
}

}  // namespace

void NodeCountdownClock::attachToLayout(engine::Node* layoutNode, engine::Node* host, const std::string& timelineFile) {
    // bindLayout reads this member, so it is set before the base class attaches the layout.
    timelineFile_ = timelineFile;
    HudWidget::attachToLayout(layoutNode, host);
}

std::string NodeCountdownClock::hostName() const { return layoutName(kNodeNameEntry); }

void NodeCountdownClock::bindLayout(engine::Node* layoutNode) {
    // Runs while the pointers still name the previously bound hands. It also clears spinning_;
    // otherwise the spinHands(true) below would return early and newly bound hands would stand
    // still.
    spinHands(false);
    timeline_ = timelineFile_.empty() ? nullptr : runLayoutTimeline(layoutNode, timelineFile_, 0, 0, false);
    engine::Node* clock = childByEntry(layoutNode, kClockEntry);
    label_ = textChild(clock);
    engine::Node* hands = childByEntry(clock, kHandsEntry);
    fastHand_ = childByEntry(hands, kFastHandEntry);
    slowHand_ = childByEntry(hands, kSlowHandEntry);
    over_ = false;
    spinHands(true);
}

void NodeCountdownClock::refreshView(int seconds) {
    over_ = seconds < 0;
    // A negative count would print as "-1" digits; the over state reads as time run out.
    if (label_) setLocalizedText(label_, formatTimeLeft(over_ ? 0 : seconds));
    spinHands(!over_);
}

void NodeCountdownClock::spinHands(bool on) {
    // Refreshes keep passing the same state, so returning here lets the running turn go on instead
    // of restarting it.
    if (on == spinning_) return;
    spinning_ = on;
    for (engine::Node* hand : {fastHand_, slowHand_}) {
        if (hand) hand->stopActionByTag(kSpinTag);
    }
    if (!on) return;
    spin(fastHand_, kFastHandDegrees, kFastHandSeconds);
    spin(slowHand_, kSlowHandDegrees, kSlowHandSeconds);
}

NodeCountdownClock* NodeCountdownClock::attachTicking(engine::Node* content, engine::Node* host,
                                                  const std::string& timelineFile, std::function<int()> secondsLeft) {
    engine::Node* clockNode = childByEntry(content, kNodeNameEntry);
    if (!clockNode || !secondsLeft) return nullptr;
    NodeCountdownClock* clock = create();
    if (!clock) return nullptr;
    clock->attachToLayout(clockNode, host, timelineFile);
    clock->refreshView(secondsLeft());
    // The tick is the clock's own, so it ends with the panel the clock has joined.
    clock->schedule([clock, secondsLeft](float) { clock->refreshView(secondsLeft()); }, 1.0f, kTickKey);
    return clock;
}

}  // namespace game
