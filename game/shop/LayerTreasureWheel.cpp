/*
 * Stores the wheel's bought flag and counts purchases; clearing the flag leaves the count as it
 * was.
 */
#include "game/shop/LayerTreasureWheel.h"

#include "game/app/CountMath.h"
#include "game/app/StoredValues.h"

namespace game {

void LayerTreasureWheel::setPurchased(bool purchased) {
    setStoredInt(kBoughtKey, purchased ? 1 : 0);
    if (purchased) setStoredInt(kBoughtTimesKey, saturatedSum(getStoredInt(kBoughtTimesKey, 0), 1));
}

bool LayerTreasureWheel::isPurchased() { return getStoredInt(kBoughtKey, 0) != 0; }

}  // namespace game
