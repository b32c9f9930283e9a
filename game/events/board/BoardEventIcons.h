#pragma once
// The lobby icons of the board-game events. For now only their least form (hidden until each
// event lands).
#include "game/ui/FeatureIcon.h"

namespace game {

GAME_HIDDEN_FEATURE_ICON(LayerShellIcon)
GAME_HIDDEN_FEATURE_ICON(PropertyBoardIcon)
GAME_HIDDEN_FEATURE_ICON(DreamBoardIcon)
GAME_HIDDEN_FEATURE_ICON(JigsawEventIcon)
GAME_HIDDEN_FEATURE_ICON(BoardJourneyIcon)

}  // namespace game
