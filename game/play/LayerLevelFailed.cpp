#include "game/play/LayerLevelFailed.h"

namespace game {

int LayerLevelFailed::initialBubbleCount = 0;

}  // namespace game
