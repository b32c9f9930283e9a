#include "game/passes/LayerMonthlyPass.h"

#include "game/base/StoredValues.h"

namespace game {

void LayerMonthlyPass::setVip() { setStoredInt(kVipKey, 1); }

bool LayerMonthlyPass::isVip() { return getStoredInt(kVipKey, 0) == 1; }

}  // namespace game
