/*
 * Animates a ticket bar as a function of elapsed time. runBar stores the clamped inputs, loads the
 * layout, draws the starting state and asks for updates if the bar has somewhere to go. Each
 * update adds to elapsed_ and redraws through showRun, which gets the complete picture from runAt
 * and passes it to showBar and showBadge. Since runAt keeps no state, a skipped or long frame
 * changes how smooth the run looks but not where it ends.
 */
#include "game/ui/LayerWinTicketStrip.h"

#include <algorithm>
#include <string>

#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/base/LayoutNames.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

constexpr int kOpenLastFrame = 20;
constexpr int kTitleLabelEntry = 22;
constexpr int kCountEntry = 99;
constexpr int kTrackEntry = 106;
constexpr int kBarEntry = 101;
constexpr int kKnobEntry = 107;
constexpr int kBadgeEntry = 103;
constexpr int kBadgeCountEntry = 43;

float percentOf(int ofStep, int step) { return static_cast<float>(ofStep) * 100.0f / static_cast<float>(step); }

}  // namespace

LayerWinTicketStrip::View LayerWinTicketStrip::runAt(int step, BadgeCount badge, int before, int after, int dice,
                                                     float elapsed) {
    // The step is a divisor below, and `after` is held at or above `before`, so the run goes
    // forwards.
    step = std::max(step, 1);
    before = std::max(before, 0);
    after = std::max(after, before);
    dice = std::max(dice, 0);
    // Without a badge function the number is 0, which hides the badge.
    const auto shown = [&](int tickets) { return badge ? badge(tickets, dice) : 0; };
    // The motion depends on the remainders alone: at a step of 10, going from 3 to 25 runs from 3
    // to 5 without passing through a full bar.
    const int from = before % step;
    const int to = after % step;
    const float run = elapsed - kStartDelay;
    if (from == to || run <= 0.0f) return {from, percentOf(from, step), shown(before)};
    // The same test as the last update, so a strip never stops short of its end.
    if (elapsed >= kStartDelay + kRunSeconds) return {to, percentOf(to, step), shown(after)};
    // From 7 to 12 at a step of 10, the remainder falls from 7 to 2, so the count climbs 3 to
    // reach 10 and changes to 2 when the run ends.
    const bool wraps = to < from;
    const int climb = wraps ? step - from : to - from;
    // At 21 ticks a second the twentieth falls at 20/21 s, so the count reaches its top just
    // before the end; the cap keeps it there.
    const int tick = std::min(kCountTicks, static_cast<int>(run * kTicksPerSecond));
    View view{from + climb * tick / kCountTicks, 0.0f, shown(before)};
    const float share = run / kRunSeconds;
    const float fromPercent = percentOf(from, step);
    const float toPercent = percentOf(to, step);
    if (!wraps) {
        view.percent = fromPercent + (toPercent - fromPercent) * share;
        return view;
    }
    // The part of the run spent filling the bar. From 7 to 12 it is 3 / (3 + 2) = 0.6: at share
    // 0.3 the bar is at 85%, at 0.8 it has restarted and is at 10%. With `to` at 0 it is 1, and
    // filling takes the entire run.
    const float toFull = static_cast<float>(step - from) / static_cast<float>(step - from + to);
    view.percent = share < toFull ? fromPercent + (100.0f - fromPercent) * share / toFull
                                  : toPercent * (share - toFull) / (1.0f - toFull);
    return view;
}

bool LayerWinTicketStrip::loadStrip(int layoutEntry) {
    // Calling loadLayout directly skips the open sound that openLayout plays.
    if (!loadLayout(layoutName(layoutEntry), kOpenLastFrame, kContentEntry, false)) return false;
    count_ = childByEntryAs<engine::Text>(content_, kCountEntry);
    engine::Node* track = childByEntry(content_, kTrackEntry);
    bar_ = childByEntryAs<engine::LoadingBar>(track, kBarEntry);
    knob_ = childByEntry(track, kKnobEntry);
    badge_ = childByEntry(content_, kBadgeEntry);
    badgeCount_ = childByEntryAs<engine::Text>(badge_, kBadgeCountEntry);
    return true;
}

bool LayerWinTicketStrip::runBar(int layoutEntry, int step, BadgeCount badge, int before, int after, int dice) {
    step_ = std::max(step, 1);
    badgeOf_ = badge;
    before_ = std::max(before, 0);
    after_ = std::max(after, before_);
    dice_ = std::max(dice, 0);
    if (!loadStrip(layoutEntry)) return false;
    showRun();
    // Equal remainders give the same view at any moment, so the first draw is enough.
    if (after_ % step_ != before_ % step_) scheduleUpdate();
    return true;
}

void LayerWinTicketStrip::update(float dt) {
    elapsed_ += dt;
    // Updates stop before the final draw, which still follows and shows the end values.
    if (elapsed_ >= kStartDelay + kRunSeconds) unscheduleUpdate();
    showRun();
}

void LayerWinTicketStrip::showRun() {
    const View view = runAt(step_, badgeOf_, before_, after_, dice_, elapsed_);
    showBar(view.count, step_, view.percent);
    showBadge(view.badge);
}

engine::Text* LayerWinTicketStrip::titleLabel() const { return textChild(childByEntry(content_, kTitleLabelEntry)); }

void LayerWinTicketStrip::showBar(int count, int step, float percent) {
    if (count_) count_->setString(std::to_string(count) + "/" + std::to_string(step));
    if (bar_) bar_->setPercent(percent);
    // The knob's x is measured from the middle of the track: -111 at 0%, 0 at 50%, 111 at 100%.
    if (knob_) knob_->setPositionX(-kTrackLength / 2 + kTrackLength * percent / 100.0f);
}

void LayerWinTicketStrip::showBadge(int number) {
    if (badge_) badge_->setVisible(number > 0);
    if (badgeCount_) badgeCount_->setString(std::to_string(number));
}

}  // namespace game
