/*
 * Keeps the VIP state as one stored integer, shared by setter and getter.
 */
#include "game/lobby/pass/LayerMonthlyPass.h"

#include "game/app/StoredValues.h"

namespace game {

void LayerMonthlyPass::setVip() { setStoredInt(kVipKey, 1); }

// Only exactly 1 counts; any other stored number reads as not VIP.
bool LayerMonthlyPass::isVip() { return getStoredInt(kVipKey, 0) == 1; }

}  // namespace game
