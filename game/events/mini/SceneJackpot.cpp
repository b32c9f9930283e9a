/*
 * Keeps the free drops as one stored number, 0 when unset, and adds through saturatedSum instead
 * of a plain +.
 */
#include "game/events/mini/SceneJackpot.h"

#include "game/app/CountMath.h"
#include "game/app/StoredValues.h"

namespace game {

int SceneJackpot::freeDrops() { return getStoredInt(kFreeDropsKey, 0); }

void SceneJackpot::addFreeDrops(int n) { setStoredInt(kFreeDropsKey, saturatedSum(freeDrops(), n)); }

}  // namespace game
