#include "game/sales/wonder_deals/LayerWonderDeals.h"

namespace game {

void LayerWonderDealsComplete::grantPurchase(int) {}

}  // namespace game
