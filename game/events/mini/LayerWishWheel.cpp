#include "game/events/mini/LayerWishWheel.h"

#include "game/app/LocalClock.h"
#include "game/app/StoredValues.h"

namespace game {

void LayerWishWheel::reset() {
    setStoredInt(kSpinTimesKey, 0);
    setStoredInt(kRewardKey, 30);
    setStoredInt(kTicketsKey, 10);
}

int LayerWishWheel::remainingSeconds() {
    const long long left = static_cast<long long>(getStoredInt(kEndTimeKey, 0)) - localClockSeconds();
    return left > 0 && left <= kRunSeconds ? static_cast<int>(left) : -1;
}

void LayerWishWheelReward::grantPurchase(int) {}

}  // namespace game
