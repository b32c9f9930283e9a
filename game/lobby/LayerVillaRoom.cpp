/*
 * Keeps the villa's star budget in stored settings and its shown room in memory.
 */
#include "game/lobby/LayerVillaRoom.h"

#include "game/app/StoredValues.h"

namespace game {

int LayerVillaRoom::m_petIndex = 0;

int LayerVillaRoom::starCount() { return getStoredInt(kStarCountKey, 0); }

void LayerVillaRoom::setStarCount(int n) { setStoredInt(kStarCountKey, n); }

}  // namespace game
