/*
 * Reads the free-drop count from the stored values and writes the sum back after each addition.
 */
#include "game/events/jackpot/SceneJackpot.h"

#include "game/base/CountMath.h"
#include "game/base/StoredValues.h"

namespace game {

int SceneJackpot::freeDrops() { return getStoredInt(kFreeDropsKey, 0); }

void SceneJackpot::addFreeDrops(int n) { setStoredInt(kFreeDropsKey, saturatedSum(freeDrops(), n)); }

}  // namespace game
