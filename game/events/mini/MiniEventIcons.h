#pragma once
// The lobby icons of the mini-game events. For now only their least form (hidden until each
// event lands).
#include "game/ui/FeatureIcon.h"

namespace game {

GAME_HIDDEN_FEATURE_ICON(TournamentIcon)
GAME_HIDDEN_FEATURE_ICON(MonkeyRunIcon)
GAME_HIDDEN_FEATURE_ICON(MagicPairIcon)
GAME_HIDDEN_FEATURE_ICON(JackpotIcon)
GAME_HIDDEN_FEATURE_ICON(WishWheelIcon)

}  // namespace game
