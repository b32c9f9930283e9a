#include "game/events/property_board/PropertyBoardWinTicketsPanel.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/base/CountMath.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/events/property_board/PropertyBoardRules.h"

namespace game {

namespace {

using Rules = PropertyBoardRules;

constexpr int kOpenLastFrame = 20;
constexpr int kTitleLabelEntry = 22;
constexpr int kCountEntry = 99;
constexpr int kTrackEntry = 106;
constexpr int kBarEntry = 101;
constexpr int kKnobEntry = 107;
constexpr int kBadgeEntry = 103;
constexpr int kBadgeCountEntry = 43;

constexpr int kDozen = Rules::kTicketsPerExchange;

int diceFor(int tickets, int dice) {
    return flooredSum(dice, static_cast<int64_t>(tickets / kDozen) * Rules::kDicePerExchange);
}

float percentOf(int ticketsOfDozen) { return static_cast<float>(ticketsOfDozen) * 100.0f / kDozen; }

}  // namespace

PropertyBoardWinTicketsPanel::View PropertyBoardWinTicketsPanel::viewAt(int before, int after, int dice,
                                                                        float elapsed) {
    before = std::max(before, 0);
    after = std::max(after, before);
    const int from = before % kDozen;
    const int to = after % kDozen;
    const float run = elapsed - kStartDelay;
    if (from == to || run <= 0.0f) return {from, percentOf(from), diceFor(before, dice)};
    // The same test as the update's last step, so the strip never stops short of its end.
    if (elapsed >= kStartDelay + kRunSeconds) return {to, percentOf(to), diceFor(after, dice)};
    // Past a dozen the bar and the count climb to the full bar first, then the bar starts
    // again from empty; each part of the bar takes its share of the second.
    const bool wraps = to < from;
    const int climb = wraps ? kDozen - from : to - from;
    const int tick = std::min(kCountTicks, static_cast<int>(run * kTicksPerSecond));
    View view{from + climb * tick / kCountTicks, 0.0f, diceFor(before, dice)};
    const float share = run / kRunSeconds;
    if (!wraps) {
        view.percent = percentOf(from) + (percentOf(to) - percentOf(from)) * share;
        return view;
    }
    const float toFull = static_cast<float>(kDozen - from) / static_cast<float>(kDozen - from + to);
    view.percent = share < toFull ? percentOf(from) + (100.0f - percentOf(from)) * share / toFull
                                  : percentOf(to) * (share - toFull) / (1.0f - toFull);
    return view;
}

engine::Node* PropertyBoardWinTicketsPanel::createForLastWin() {
    const Rules::Credit credit = Rules::lastCredit();
    if (!credit.made || Rules::remainingSeconds() < 1) return nullptr;
    // Shown once: a second column for the same win shows no strip.
    Rules::forgetCredit();
    // What the board holds now, less the stars this win added (a store read as damaged
    // shows from 0).
    const int after = Rules::ticketCount();
    return create(std::max(after - credit.added, 0), after, Rules::diceCount());
}

PropertyBoardWinTicketsPanel* PropertyBoardWinTicketsPanel::create(int before, int after, int dice) {
    return engine::createRefWith(&PropertyBoardWinTicketsPanel::initWith, before, after, dice);
}

bool PropertyBoardWinTicketsPanel::initWith(int before, int after, int dice) {
    if (!Layer::init()) return false;
    before_ = std::max(before, 0);
    after_ = std::max(after, before_);
    dice_ = std::max(dice, 0);
    if (!loadLayout(layoutName(kLayoutEntry), kOpenLastFrame, kContentEntry, false)) return showsLoadFailure();
    if (engine::Text* title = textChild(childByEntry(content_, kTitleLabelEntry))) setLocalizedText(title, kTitleRow);
    count_ = childByEntryAs<engine::Text>(content_, kCountEntry);
    engine::Node* track = childByEntry(content_, kTrackEntry);
    bar_ = childByEntryAs<engine::LoadingBar>(track, kBarEntry);
    knob_ = childByEntry(track, kKnobEntry);
    badge_ = childByEntry(content_, kBadgeEntry);
    badgeCount_ = childByEntryAs<engine::Text>(badge_, kBadgeCountEntry);
    show();
    if (after_ % kDozen != before_ % kDozen) scheduleUpdate();
    return true;
}

void PropertyBoardWinTicketsPanel::update(float dt) {
    elapsed_ += dt;
    if (elapsed_ >= kStartDelay + kRunSeconds) unscheduleUpdate();
    show();
}

void PropertyBoardWinTicketsPanel::show() {
    const View view = viewAt(before_, after_, dice_, elapsed_);
    if (count_) count_->setString(std::to_string(view.count) + "/" + std::to_string(kDozen));
    if (bar_) bar_->setPercent(view.percent);
    if (knob_) knob_->setPositionX(-kTrackLength / 2 + kTrackLength * view.percent / 100.0f);
    if (badge_) badge_->setVisible(view.badge > 0);
    if (badgeCount_) badgeCount_->setString(std::to_string(view.badge));
}

}  // namespace game
