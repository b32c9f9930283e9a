#include "game/sales/treasure_wheel/LayerTreasureWheel.h"

#include "game/base/CountMath.h"
#include "game/base/StoredValues.h"

namespace game {

void LayerTreasureWheel::setPurchased(bool purchased) {
    setStoredInt(kBoughtKey, purchased ? 1 : 0);
    if (purchased) setStoredInt(kBoughtTimesKey, saturatedSum(getStoredInt(kBoughtTimesKey, 0), 1));
}

bool LayerTreasureWheel::isPurchased() { return getStoredInt(kBoughtKey, 0) != 0; }

}  // namespace game
