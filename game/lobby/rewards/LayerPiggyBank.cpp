/*
 * Records the purchase as a stored integer that setBought writes and isBought compares.
 */
#include "game/lobby/rewards/LayerPiggyBank.h"

#include "game/app/StoredValues.h"

namespace game {

void LayerPiggyBank::setBought() { setStoredInt(kBoughtKey, 1); }

// The fallback 0 differs from 1, so an unset key means not bought.
bool LayerPiggyBank::isBought() { return getStoredInt(kBoughtKey, 0) == 1; }

}  // namespace game
