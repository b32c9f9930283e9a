/*
 * Gives the shared countdown icon the run's remaining seconds and its look, including the panel
 * layer that a tap opens.
 */
#include "game/sales/treasure_wheel/TreasureWheelIcon.h"

#include "game/base/LobbyPanelRequest.h"
#include "game/sales/treasure_wheel/TreasureWheelRules.h"

namespace game {

int TreasureWheelIcon::secondsLeft() const { return TreasureWheelRules::remainingSeconds(); }

TreasureWheelIcon::Look TreasureWheelIcon::look() const {
    return {kTimelineEntry, kRockLastFrame, static_cast<int>(ELayers::treasureWheel), kHostName};
}

}  // namespace game
