/*
 * Feeds the base icon its countdown and look, and opens the tower on the icon's parent when a tap
 * is released.
 */
#include "game/events/shell_tower/ShellTowerIcon.h"

#include "game/base/LayoutNames.h"
#include "game/events/shell_tower/LayerShellTower.h"
#include "game/events/shell_tower/ShellTowerRules.h"
#include "game/ui/PanelAdding.h"

namespace game {

int ShellTowerIcon::secondsLeft() const { return ShellTowerRules::remainingSeconds(); }

ShellTowerIcon::Look ShellTowerIcon::look() const { return {kTimelineEntry, kPulseLastFrame, -1, kHostName}; }

void ShellTowerIcon::onButtonTouch(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::Ended) return;
    engine::Node* lobby = getParent();
    // The parent is the lobby that receives the panel; a detached icon has none, and a tower
    // already there is not added twice.
    if (!lobby || openChildAs<LayerShellTower>(*lobby, LayerShellTower::kNodeNameEntry)) return;
    addNewPanel<LayerShellTower>(*lobby, 1, layoutName(LayerShellTower::kNodeNameEntry));
}

}  // namespace game
