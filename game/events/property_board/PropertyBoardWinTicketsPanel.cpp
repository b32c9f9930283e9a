#include "game/events/property_board/PropertyBoardWinTicketsPanel.h"

#include <algorithm>
#include <cstdint>

#include "game/base/CountMath.h"
#include "game/base/Localization.h"
#include "game/events/property_board/PropertyBoardRules.h"

namespace game {

namespace {

using Rules = PropertyBoardRules;

constexpr int kDozen = Rules::kTicketsPerExchange;

int diceFor(int tickets, int dice) {
    return flooredSum(dice, static_cast<int64_t>(tickets / kDozen) * Rules::kDicePerExchange);
}

}  // namespace

PropertyBoardWinTicketsPanel::View PropertyBoardWinTicketsPanel::viewAt(int before, int after, int dice, float elapsed) {
    return runAt(kDozen, &diceFor, before, after, dice, elapsed);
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
    if (!runBar(kLayoutEntry, kDozen, &diceFor, before, after, dice)) return showsLoadFailure();
    if (engine::Text* title = titleLabel()) setLocalizedText(title, kTitleRow);
    return true;
}

}  // namespace game
