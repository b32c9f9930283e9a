#include "game/events/shell_tower/ShellTowerFeature.h"

#include "game/base/ActivityTypes.h"
#include "game/base/FeatureRegistry.h"
#include "game/events/shell_tower/ShellTowerRules.h"
#include "game/events/shell_tower/ShellTowerWinTicketsPanel.h"
#include "game/ui/FeatureIcon.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

using Rules = ShellTowerRules;

GAME_HIDDEN_FEATURE_ICON(LayerShellIcon)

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
    d.cooldownSeconds = 604800;
    d.reset = &Rules::resetEventProgress;
    // The tower's layer is still its least form: it neither opens by itself nor from the
    // icon until it shows the climb (Rules::shouldShow and markShown are its arrival rule).
    d.icons = {{3193, false, &createNode<LayerShellIcon>}};
    d.payWin = &creditLevelTicket;
    d.resetStatics = &Rules::forgetCredit;
    d.winPanel = {1, ShellTowerWinTicketsPanel::kNodeNameEntry, &ShellTowerWinTicketsPanel::createForLastWin};
    FeatureRegistry::add(d);
}

}  // namespace game
