/*
 * Configures the shared tickets progress panel for the property board, leaving the animation and
 * the closing to LayerTicketsProgress.
 */
#include "game/events/property_board/LayerPropertyBoardTickets.h"

#include <utility>

#include "game/base/CountMath.h"
#include "game/base/Localization.h"
#include "game/events/property_board/PropertyBoardRules.h"

namespace game {

LayerPropertyBoardTickets* LayerPropertyBoardTickets::create(int before, int after, std::function<void()> done) {
    return engine::createRefWith(&LayerPropertyBoardTickets::initFor, before, after, std::move(done));
}

bool LayerPropertyBoardTickets::initFor(int before, int after, std::function<void()> done) {
    using Rules = PropertyBoardRules;
    Setup setup;
    setup.layoutEntry = kLayoutEntry;
    setup.ticketsPerStep = Rules::kTicketsPerExchange;
    setup.title = localizedString(kTitleRow);
    // The dice held now, and those the shown tickets will give when the board opens.
    setup.badgeCount = [dice = Rules::diceCount()](int tickets) {
        return flooredSum(dice, static_cast<int64_t>(tickets / Rules::kTicketsPerExchange) * Rules::kDicePerExchange);
    };
    return initWith(std::move(setup), before, after, std::move(done));
}

}  // namespace game
