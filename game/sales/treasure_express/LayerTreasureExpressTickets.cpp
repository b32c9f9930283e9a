/*
 * Sets up the shared ticket progress panel for the treasure express: create() hands its arguments
 * to initFor(), which fills in the layout, step size and title and leaves the rest to initWith().
 */
#include "game/sales/treasure_express/LayerTreasureExpressTickets.h"

#include <utility>

#include "game/base/FeatureStrings.h"
#include "game/sales/treasure_express/LayerTreasureExpress.h"
#include "game/sales/treasure_express/TreasureExpressRules.h"

namespace game {

LayerTreasureExpressTickets* LayerTreasureExpressTickets::create(int before, int after, std::function<void()> done) {
    return engine::createRefWith(&LayerTreasureExpressTickets::initFor, before, after, std::move(done));
}

bool LayerTreasureExpressTickets::initFor(int before, int after, std::function<void()> done) {
    Setup setup;
    setup.layoutEntry = kLayoutEntry;
    // Taking the step from the rules keeps the progress shown equal to the real price of a spin.
    setup.ticketsPerStep = TreasureExpressRules::kSpinTickets;
    setup.title = FeatureStrings::localizedText(LayerTreasureExpress::kTexts, LayerTreasureExpress::kTitleRow);
    return initWith(std::move(setup), before, after, std::move(done));
}

}  // namespace game
