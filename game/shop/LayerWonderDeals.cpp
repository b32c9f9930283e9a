/*
 * Keeps the grant of a bought deal callable with an empty body: the product id is ignored.
 */
#include "game/shop/LayerWonderDeals.h"

namespace game {

void LayerWonderDealsComplete::grantPurchase(int) {}

}  // namespace game
