#include "game/events/property_board/PropertyBoardFeature.h"

#include "game/base/ActivityTypes.h"
#include "game/base/FeatureRegistry.h"
#include "game/events/property_board/LayerPropertyBoard.h"
#include "game/events/property_board/PropertyBoardRules.h"
#include "game/ui/FeatureIcon.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

GAME_HIDDEN_FEATURE_ICON(PropertyBoardIcon)

void openEvent(engine::Node& lobby) {
    PropertyBoardRules::markShown();
    addNewPanel<LayerPropertyBoard>(lobby, 0);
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
    d.arrivals = {{"property board", 170, true, nullptr, &openEvent}};
    d.items = {{GameItem::propertyBoardDice, &PropertyBoardRules::diceCount, &PropertyBoardRules::addDice, nullptr}};
    d.payWin = &PropertyBoardRules::creditLevelTickets;
    d.resetStatics = &PropertyBoardRules::forgetCredit;
    FeatureRegistry::add(d);
}

}  // namespace game
