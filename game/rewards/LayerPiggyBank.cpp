#include "game/rewards/LayerPiggyBank.h"

#include "game/base/StoredValues.h"

namespace game {

void LayerPiggyBank::setBought() { setStoredInt(kBoughtKey, 1); }

bool LayerPiggyBank::isBought() { return getStoredInt(kBoughtKey, 0) == 1; }

}  // namespace game
