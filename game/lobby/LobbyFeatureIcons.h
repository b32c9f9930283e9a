#pragma once
// The lobby icons of the progression features and the merge game's icon slot. For now only
// their least form (hidden until each feature lands).
#include "game/lobby/FeatureIcon.h"

namespace game {

GAME_HIDDEN_FEATURE_ICON(FarmPassIcon)
GAME_HIDDEN_FEATURE_ICON(PiggyBankIcon)
GAME_HIDDEN_FEATURE_ICON(FreeCoinsIcon)
GAME_HIDDEN_FEATURE_ICON(MonthlyPassIcon)
GAME_HIDDEN_FEATURE_ICON(MergeIconSlot)
// The build slot's button while the room-building area is shown.
GAME_HIDDEN_FEATURE_ICON(NodeBuildButton)

}  // namespace game
