/*
 * Describes the event to the feature registry as a set of values and function pointers. Nothing
 * runs at registration; the registry's users call back later, into the rules for the run's state
 * and the win's ticket, and into openEvent for the arrival.
 */
#include "game/events/shell_tower/ShellTowerFeature.h"

#include "game/base/ActivityTypes.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/LayoutNames.h"
#include "game/events/shell_tower/LayerShellTower.h"
#include "game/events/shell_tower/ShellTowerIcon.h"
#include "game/events/shell_tower/ShellTowerRules.h"
#include "game/events/shell_tower/ShellTowerWinTicketsPanel.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

using Rules = ShellTowerRules;

// The arrival: the tower opens over the lobby in the run's first seconds or with ten tickets.
void openEvent(engine::Node& lobby) {
    // Marked even when the tower is already open, since the check below returns early and would
    // skip it.
    Rules::markShown();
    if (openChildAs<LayerShellTower>(lobby, LayerShellTower::kNodeNameEntry)) return;
    addNewPanel<LayerShellTower>(lobby, 0, layoutName(LayerShellTower::kNodeNameEntry));
}

// Inside the win's batch, before its paid mark.
void creditLevelTicket(int, int) { Rules::creditLevelTicket(); }

}  // namespace

void registerShellTowerEvent() {
    FeatureDescriptor d;
    d.name = "shell tower";
    d.kind = FeatureKind::timedEvent;
    d.type = static_cast<int>(EActivitiesType::shellTower);
    d.end = &Rules::runEnd;
    d.startLevel = 31;
    // Seven days: 7 * 24 * 3600.
    d.cooldownSeconds = 604800;
    d.reset = &Rules::resetEventProgress;
    d.shouldShow = &Rules::shouldShow;
    d.markShown = &Rules::markShown;
    d.icons = {{3193, false, &createNode<ShellTowerIcon>}};
    d.arrivals = {{"shell tower", 160, true, nullptr, &openEvent}};
    // Goes through the wrapper because the hook passes two ints, which the ticket credit does not
    // need.
    d.payWin = &creditLevelTicket;
    d.resetStatics = &Rules::forgetCredit;
    d.winPanel = {1, ShellTowerWinTicketsPanel::kNodeNameEntry, &ShellTowerWinTicketsPanel::createForLastWin};
    FeatureRegistry::add(d);
}

}  // namespace game
