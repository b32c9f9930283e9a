/*
 * Defines grantPurchase with an empty body: it ignores its argument and changes nothing.
 */
#include "game/shop/LayerTreasureExpress.h"

#include "game/app/LocalClock.h"
#include "game/app/StoredValues.h"

namespace game {

void LayerTreasureExpressComplete::grantPurchase(int) {}

}  // namespace game
