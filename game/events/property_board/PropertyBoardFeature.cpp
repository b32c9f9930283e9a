#include "game/events/property_board/PropertyBoardFeature.h"

#include "game/base/ActivityTypes.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/LayoutNames.h"
#include "game/events/property_board/LayerPropertyBoard.h"
#include "game/events/property_board/PropertyBoardIcon.h"
#include "game/events/property_board/PropertyBoardRules.h"
#include "game/events/property_board/PropertyBoardWinTicketsPanel.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

// On arrival, when the run is due to show itself: the board, unless it is up already.
void openBoard(engine::Node& lobby) {
    PropertyBoardRules::markShown();
    if (openChildAs<LayerPropertyBoard>(lobby, LayerPropertyBoard::kNodeNameEntry)) return;
    addNewPanel<LayerPropertyBoard>(lobby, 0, layoutName(LayerPropertyBoard::kNodeNameEntry));
}

}  // namespace

void registerPropertyBoardEvent() {
    FeatureDescriptor d;
    d.name = "property board";
    d.kind = FeatureKind::timedEvent;
    d.type = static_cast<int>(EActivitiesType::propertyBoard);
    d.end = &PropertyBoardRules::runEnd;
    d.startLevel = PropertyBoardRules::kStartLevel;
    d.cooldownSeconds = PropertyBoardRules::kCooldownSeconds;
    d.reset = &PropertyBoardRules::reset;
    d.shouldShow = &PropertyBoardRules::shouldShow;
    d.markShown = &PropertyBoardRules::markShown;
    d.icons = {{3194, false, &createNode<PropertyBoardIcon>}};
    // Its due test is shouldShow above.
    d.arrivals = {{"property board", 170, true, nullptr, &openBoard}};
    d.items = {{GameItem::propertyBoardDice, &PropertyBoardRules::diceCount, &PropertyBoardRules::addDice, nullptr}};
    d.payWin = &PropertyBoardRules::creditLevelTickets;
    // Its strip goes below the shell tower's in the won level's column.
    d.winPanel = {2, PropertyBoardWinTicketsPanel::kNodeNameEntry, &PropertyBoardWinTicketsPanel::createForLastWin};
    d.resetStatics = &PropertyBoardRules::forgetCredit;
    FeatureRegistry::add(d);
}

}  // namespace game
