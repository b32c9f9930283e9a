#include "game/events/shell_tower/ShellTowerFeature.h"

#include "game/base/ActivityTypes.h"
#include "game/base/FeatureRegistry.h"
#include "game/events/shell_tower/LayerShellTower.h"
#include "game/ui/FeatureIcon.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

GAME_HIDDEN_FEATURE_ICON(LayerShellIcon)

void openEvent(engine::Node& lobby) {
    LayerShellTower::markShown();
    addNewPanel<LayerShellTower>(lobby, 0);
}

}  // namespace

void registerShellTowerEvent() {
    FeatureDescriptor d;
    d.name = "shell tower";
    d.kind = FeatureKind::timedEvent;
    d.type = static_cast<int>(EActivitiesType::shellTower);
    d.end = &LayerShellTower::runEnd;
    d.startLevel = 31;
    d.cooldownSeconds = 604800;
    d.reset = &LayerShellTower::resetEventProgress;
    d.shouldShow = &LayerShellTower::shouldShow;
    d.markShown = &LayerShellTower::markShown;
    d.icons = {{3193, false, &createNode<LayerShellIcon>}};
    d.arrivals = {{"shell tower", 160, true, nullptr, &openEvent}};
    FeatureRegistry::add(d);
}

}  // namespace game
