/*
 * Feeds the shared win strip with the journey's numbers: how many tickets fill the bar, and how
 * many dice a ticket count is worth. viewAt and initWith hand over the same kDozen and diceFor, so
 * a view computed for a given moment agrees with the strip as it plays.
 */
#include "game/events/board_journey/BoardJourneyWinTicketsPanel.h"

#include <cstdint>

#include "engine/ui/Text.h"
#include "game/base/CountMath.h"
#include "game/base/FeatureStrings.h"
#include "game/base/Localization.h"
#include "game/events/board_journey/BoardJourneyRules.h"
#include "game/events/board_journey/BoardJourneyTexts.h"

namespace game {

namespace {

using Rules = BoardJourneyRules;

constexpr int kDozen = Rules::kTicketsPerExchange;

// Whole division drops the unfinished dozen: at twelve tickets and three dice an exchange, 30
// tickets with 5 dice in hand count as 5 + 2 * 3 = 11. The product is 64-bit so it cannot overflow
// first.
int diceFor(int tickets, int dice) {
    return flooredSum(dice, static_cast<int64_t>(tickets / kDozen) * Rules::kDicePerExchange);
}

}  // namespace

BoardJourneyWinTicketsPanel::View BoardJourneyWinTicketsPanel::viewAt(int before, int after, int dice, float elapsed) {
    return runAt(kDozen, &diceFor, before, after, dice, elapsed);
}

engine::Node* BoardJourneyWinTicketsPanel::createForLastWin() {
    if (Rules::remainingSeconds() < 1) return nullptr;
    const Rules::Credit& credit = Rules::lastCredit();
    if (credit.made) return create(credit.before, credit.after, credit.dice);
    const int tickets = Rules::ticketCount();
    return create(tickets, tickets, Rules::diceCount());
}

BoardJourneyWinTicketsPanel* BoardJourneyWinTicketsPanel::create(int before, int after, int dice) {
    return engine::createRefWith(&BoardJourneyWinTicketsPanel::initWith, before, after, dice);
}

bool BoardJourneyWinTicketsPanel::initWith(int before, int after, int dice) {
    if (!Layer::init()) return false;
    if (!runBar(kLayoutEntry, kDozen, &diceFor, before, after, dice)) return showsLoadFailure();
    if (engine::Text* title = titleLabel())
        setLocalizedText(title, FeatureStrings::localizedText(journey::kTexts, kTitleRow));
    return true;
}

}  // namespace game
