/*
 * Replays a won level's ticket gain as a running bar with a dice count. createForLastWin takes the
 * stored credit once and forgets it before building the strip. viewAt and the live bar are given
 * the same dozen and the same diceFor, so a change to either rule reaches both.
 */
#include "game/events/dream_board/DreamBoardWinTicketsPanel.h"

#include <cstdint>

#include "game/base/CountMath.h"
#include "game/base/Localization.h"
#include "game/events/dream_board/DreamBoardRules.h"

namespace game {

namespace {

using Rules = DreamBoardRules;

constexpr int kDozen = Rules::kTicketsPerExchange;

// Just whole dozens count: 2 dice held and 25 tickets make 2 + 2 x 3 = 8, and the 25th ticket adds
// nothing.
int diceFor(int tickets, int dice) {
    return flooredSum(dice, static_cast<int64_t>(tickets / kDozen) * Rules::kDicePerExchange);
}

}  // namespace

DreamBoardWinTicketsPanel::View DreamBoardWinTicketsPanel::viewAt(int before, int after, int dice, float elapsed) {
    return runAt(kDozen, &diceFor, before, after, dice, elapsed);
}

engine::Node* DreamBoardWinTicketsPanel::createForLastWin() {
    const Rules::Credit credit = Rules::lastCredit();
    if (!credit.made || Rules::remainingSeconds() < 1) return nullptr;
    // Shown once: a second column for the same win shows no strip.
    Rules::forgetCredit();
    return create(credit.before, credit.after, credit.dice);
}

DreamBoardWinTicketsPanel* DreamBoardWinTicketsPanel::create(int before, int after, int dice) {
    return engine::createRefWith(&DreamBoardWinTicketsPanel::initWith, before, after, dice);
}

bool DreamBoardWinTicketsPanel::initWith(int before, int after, int dice) {
    if (!Layer::init()) return false;
    if (!runBar(kLayoutEntry, kDozen, &diceFor, before, after, dice)) return showsLoadFailure();
    if (engine::Text* title = titleLabel()) setLocalizedText(title, kTitleRow);
    return true;
}

}  // namespace game
