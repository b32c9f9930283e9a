#include "game/sales/treasure_express/LayerTreasureExpress.h"

#include "game/base/LocalClock.h"
#include "game/base/StoredValues.h"

namespace game {

void LayerTreasureExpressComplete::grantPurchase(int) {}

}  // namespace game
