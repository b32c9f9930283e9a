#include "game/play/LayerLevelComplete.h"

namespace game {

int LayerLevelComplete::lastWinTime = 0;

}  // namespace game
