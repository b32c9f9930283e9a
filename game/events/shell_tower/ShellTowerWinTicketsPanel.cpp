/*
 * Shows a won level's ticket as a bar that fills over time. createForLastWin takes the credit from
 * the rules and hands its two counts to initWith, which clamps them and draws the first state.
 * From then on update moves progress_ towards 1 and show derives the bar, the number and the badge
 * from it.
 */
#include "game/events/shell_tower/ShellTowerWinTicketsPanel.h"

#include <algorithm>

#include "game/base/Localization.h"
#include "game/events/shell_tower/ShellTowerRules.h"

namespace game {

namespace {

using Rules = ShellTowerRules;

}  // namespace

engine::Node* ShellTowerWinTicketsPanel::createForLastWin() {
    // A copy is needed, because forgetCredit resets the shared object before the two counts are
    // used.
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
    // Using before_ as the lower bound keeps the gain from being negative.
    after_ = std::clamp(after, before_, Rules::kFullTickets);
    if (!loadStrip(kLayoutEntry)) return showsLoadFailure();
    if (engine::Text* title = titleLabel()) setLocalizedText(title, kTitleRow);
    show();
    if (after_ > before_) scheduleUpdate();
    return true;
}

void ShellTowerWinTicketsPanel::update(float dt) {
    progress_ += dt * kFillPerSecond;
    if (progress_ >= 1.0f) {
        // Ending on exactly 1 lets the cast in show reach the full gain.
        progress_ = 1.0f;
        unscheduleUpdate();
    }
    show();
}

void ShellTowerWinTicketsPanel::show() {
    const float gained = static_cast<float>(after_ - before_) * progress_;
    // From 4 to 5 tickets at half progress the bar stands at 45 percent while the number is still
    // 4.
    const float percent = (static_cast<float>(before_) + gained) * 100.0f / Rules::kFullTickets;
    const int counted = before_ + static_cast<int>(gained);
    showBar(counted, Rules::kFullTickets, percent);
    if (badge()) badge()->setVisible(after_ >= Rules::kFullTickets);
}

}  // namespace game
