#pragma once
// The merge game's lobby icon. For now only its least form: hidden until the merge game lands.
#include "game/ui/FeatureIcon.h"

namespace game {

GAME_HIDDEN_FEATURE_ICON(ItemMergeIcon)

}  // namespace game
