/*
 * Counts a ticket total up on a progress bar, then lets the player go on. initWith fills the
 * panel, draws the old total through show() and starts a delayed repeating timer; each tick
 * advances tick_ and calls show() again, and the last one brings the button back. Releasing the
 * button closes the panel and runs done_ just before the removal. When the two totals are equal,
 * no timer starts and the button stays visible from the beginning.
 */
#include "game/ui/LayerTicketsProgress.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/base/Localization.h"

namespace game {

namespace {

constexpr int kOpenLastFrame = 20;
constexpr int kTitleLabelEntry = 22;
constexpr int kProgressEntry = 99;
constexpr int kTrackEntry = 106;
constexpr int kBarEntry = 101;
constexpr int kSliderEntry = 107;
constexpr int kBadgeEntry = 103;
constexpr int kBadgeCountEntry = 43;
constexpr int kButtonEntry = 77;
constexpr int kOkRow = 3;
constexpr const char* kCountKey = "tickets_progress_count";
constexpr const char* kStartKey = "tickets_progress_start";

}  // namespace

bool LayerTicketsProgress::initWith(Setup setup, int before, int after, std::function<void()> done) {
    if (!Layer::init()) return false;
    setup_ = std::move(setup);
    // show() divides by the step and takes remainders with it, so zero or a negative value becomes
    // 1 before the first draw.
    setup_.ticketsPerStep = std::max(setup_.ticketsPerStep, 1);
    done_ = std::move(done);
    before_ = before;
    after_ = after;
    // done_ is already stored at this point, so the load failure's button, which arrives in
    // onButtonTouch as a close, still runs it.
    if (!openLayout(setup_.layoutEntry, kOpenLastFrame)) return showsLoadFailure();
    button_ = bindButton(childByEntry(content_, kButtonEntry), kCloseTag);
    if (engine::Text* label = textChild(button_)) setLocalizedText(label, kOkRow);
    if (engine::Text* title = textChild(childByEntry(content_, kTitleLabelEntry)))
        setLocalizedText(title, setup_.title);
    progress_ = childByEntryAs<engine::Text>(content_, kProgressEntry);
    engine::Node* track = childByEntry(content_, kTrackEntry);
    bar_ = childByEntryAs<engine::LoadingBar>(track, kBarEntry);
    slider_ = childByEntry(track, kSliderEntry);
    badge_ = childByEntry(content_, kBadgeEntry);
    show(before_);
    // The count runs in ticks, from the old total to the new one, and the button to go on shows
    // at its end; a win without tickets stays as it is.
    if (after_ == before_) return true;
    if (button_) button_->setVisible(false);
    // Two timers in a row: a single wait of 47/60 s, then a tick every 0.05 s, twenty in all,
    // until the count unschedules itself.
    scheduleOnce(
        [this](float) {
            schedule(
                [this](float) {
                    ++tick_;
                    // Widened so that neither the difference nor its product with the tick
                    // overflows an int. From 3 to 10, tick 10 shows 3 + 7 * 10 / 20 = 6; the last
                    // tick takes after_ directly.
                    const long long span = static_cast<long long>(after_) - before_;
                    show(tick_ >= kCountTicks ? after_ : static_cast<int>(before_ + span * tick_ / kCountTicks));
                    if (tick_ < kCountTicks) return;
                    unschedule(kCountKey);
                    if (button_) button_->setVisible(true);
                },
                static_cast<float>(kCountSeconds / kCountTicks), kCountKey);
        },
        static_cast<float>(kStartDelay), kStartKey);
    return true;
}

// With a step of 10, 27 tickets show "7/10", a bar at 70% and the slider at -111 + 155.4 = 44.4.
// At 30 the bar is empty again with "0/10".
void LayerTicketsProgress::show(int tickets) {
    shown_ = tickets;
    const int step = setup_.ticketsPerStep;
    const int toNext = tickets % step;
    const float percent = static_cast<float>(toNext) * 100.0f / static_cast<float>(step);
    if (progress_) progress_->setString(std::to_string(toNext) + "/" + std::to_string(step));
    if (bar_) bar_->setPercent(percent);
    if (slider_) slider_->setPositionX(-kTrackLength / 2 + kTrackLength * percent / 100.0f);
    if (!badge_) return;
    // Without a badgeCount function the badge counts full steps: 27 tickets at 10 a step give 2.
    const int count = setup_.badgeCount ? setup_.badgeCount(tickets) : tickets / step;
    badge_->setVisible(count > 0);
    if (auto* label = childByEntryAs<engine::Text>(badge_, kBadgeCountEntry)) label->setString(std::to_string(count));
}

void LayerTicketsProgress::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type) || tagOf(sender) != kCloseTag) return;
    std::function<void()> done = std::move(done_);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly; the
    // closing callback holds its own copy.
    done_ = nullptr;
    close(kCloseSound, kCloseFirstFrame, kCloseLastFrame, [done] {
        if (done) done();
    });
}

}  // namespace game
