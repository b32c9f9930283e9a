#include "game/shop/LayerTreasureExpress.h"

#include "game/app/LocalClock.h"
#include "game/app/StoredValues.h"

namespace game {

void LayerTreasureExpressComplete::grantPurchase(int) {}

int LayerTreasureExpress::remainingSeconds() {
    const long long left = static_cast<long long>(getStoredInt(kEndTimeKey, 0)) - localClockSeconds();
    return left > 0 && left <= kRunSeconds ? static_cast<int>(left) : -1;
}

}  // namespace game
