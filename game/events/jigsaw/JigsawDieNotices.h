#pragma once
// The event layer draws its 3-D die above everything, popups included, so it swaps it for the
// flat die while a popup covers it: the layer posts kShowFlatDie before it opens one, and each
// of its popups posts kShowModelDie when it goes (the level-start popup posts it too).
#include "game/base/NotificationNames.h"

namespace game {

inline constexpr const char* kShowFlatDie = "show_2d_dice";
inline constexpr const char* kShowModelDie = notify::kShowDice;

}  // namespace game
