/*
 * Writes the wheel's three stored starting values over whatever was there, so earlier spins and
 * tickets are lost.
 */
#include "game/events/mini/LayerWishWheel.h"

#include "game/app/LocalClock.h"
#include "game/app/StoredValues.h"

namespace game {

void LayerWishWheel::reset() {
    setStoredInt(kSpinTimesKey, 0);
    setStoredInt(kRewardKey, 30);
    setStoredInt(kTicketsKey, 10);
}

void LayerWishWheelReward::grantPurchase(int) {}

}  // namespace game
