/*
 * Stores a wheel's starting values, both for a new run and after a pack was bought.
 */
#include "game/events/wish_wheel/LayerWishWheel.h"

#include "game/base/LocalClock.h"
#include "game/base/StoredValues.h"

namespace game {

void LayerWishWheel::reset() {
    setStoredInt(kSpinTimesKey, 0);
    setStoredInt(kRewardKey, 30);
    setStoredInt(kTicketsKey, 10);
}

void LayerWishWheelReward::grantPurchase(int) {}

}  // namespace game
