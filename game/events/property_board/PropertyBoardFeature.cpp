#include "game/events/property_board/PropertyBoardFeature.h"

#include "game/base/ActivityTypes.h"
#include "game/base/FeatureRegistry.h"
#include "game/events/property_board/LayerPropertyBoard.h"
#include "game/ui/FeatureIcon.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

GAME_HIDDEN_FEATURE_ICON(PropertyBoardIcon)

void openEvent(engine::Node& lobby) {
    LayerPropertyBoard::markShown();
    addNewPanel<LayerPropertyBoard>(lobby, 0);
}

}  // namespace

void registerPropertyBoardEvent() {
    FeatureDescriptor d;
    d.name = "property board";
    d.kind = FeatureKind::timedEvent;
    d.type = static_cast<int>(EActivitiesType::propertyBoard);
    d.end = &LayerPropertyBoard::runEnd;
    d.startLevel = 29;
    d.cooldownSeconds = 691200;
    d.reset = &LayerPropertyBoard::reset;
    d.shouldShow = &LayerPropertyBoard::shouldShow;
    d.markShown = &LayerPropertyBoard::markShown;
    d.icons = {{3194, false, &createNode<PropertyBoardIcon>}};
    d.arrivals = {{"property board", 170, true, nullptr, &openEvent}};
    d.items = {{GameItem::propertyBoardDice, &LayerPropertyBoard::diceCount, &LayerPropertyBoard::addDice, nullptr}};
    FeatureRegistry::add(d);
}

}  // namespace game
