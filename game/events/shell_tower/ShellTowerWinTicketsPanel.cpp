#include "game/events/shell_tower/ShellTowerWinTicketsPanel.h"

#include <algorithm>
#include <string>

#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/events/shell_tower/ShellTowerRules.h"

namespace game {

namespace {

using Rules = ShellTowerRules;

constexpr int kOpenLastFrame = 20;
constexpr int kTitleLabelEntry = 22;
constexpr int kCountEntry = 99;
constexpr int kTrackEntry = 106;
constexpr int kBarEntry = 101;
constexpr int kKnobEntry = 107;
constexpr int kBadgeEntry = 103;

}  // namespace

engine::Node* ShellTowerWinTicketsPanel::createForLastWin() {
    const Rules::Credit credit = Rules::lastCredit();
    if (!credit.made || Rules::remainingSeconds() < 1) return nullptr;
    // Shown once: a second column for the same win shows no ticket.
    Rules::forgetCredit();
    return create(credit.before, credit.after);
}

ShellTowerWinTicketsPanel* ShellTowerWinTicketsPanel::create(int before, int after) {
    return engine::createRefWith(&ShellTowerWinTicketsPanel::initWith, before, after);
}

bool ShellTowerWinTicketsPanel::initWith(int before, int after) {
    if (!Layer::init()) return false;
    before_ = std::clamp(before, 0, Rules::kFullTickets);
    after_ = std::clamp(after, before_, Rules::kFullTickets);
    if (!loadLayout(layoutName(kLayoutEntry), kOpenLastFrame, kContentEntry, false)) return showsLoadFailure();
    if (engine::Text* title = textChild(childByEntry(content_, kTitleLabelEntry))) setLocalizedText(title, kTitleRow);
    count_ = childByEntryAs<engine::Text>(content_, kCountEntry);
    engine::Node* track = childByEntry(content_, kTrackEntry);
    bar_ = childByEntryAs<engine::LoadingBar>(track, kBarEntry);
    knob_ = childByEntry(track, kKnobEntry);
    badge_ = childByEntry(content_, kBadgeEntry);
    show();
    if (after_ > before_) scheduleUpdate();
    return true;
}

void ShellTowerWinTicketsPanel::update(float dt) {
    progress_ += dt * kFillPerSecond;
    if (progress_ >= 1.0f) {
        progress_ = 1.0f;
        unscheduleUpdate();
    }
    show();
}

void ShellTowerWinTicketsPanel::show() {
    const float gained = static_cast<float>(after_ - before_) * progress_;
    const float percent = (static_cast<float>(before_) + gained) * 100.0f / Rules::kFullTickets;
    const int counted = before_ + static_cast<int>(gained);
    if (count_) count_->setString(std::to_string(counted) + "/" + std::to_string(Rules::kFullTickets));
    if (bar_) bar_->setPercent(percent);
    if (knob_) knob_->setPositionX(-kTrackLength / 2 + kTrackLength * percent / 100.0f);
    if (badge_) badge_->setVisible(after_ >= Rules::kFullTickets);
}

}  // namespace game
