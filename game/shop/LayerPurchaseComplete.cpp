#include "game/shop/LayerPurchaseComplete.h"

namespace game {

int LayerPurchaseComplete::type = 0;

}  // namespace game
