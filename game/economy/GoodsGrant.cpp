/*
 * Credits goods through ItemInventory::addCount, so timed items take `each` as minutes and a
 * repeated item is credited again.
 */
#include "game/economy/GoodsGrant.h"

#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"

namespace game {

void grantGoods(const std::vector<GameItem>& items, int each, int coins) {
    for (GameItem item : items) ItemInventory::addCount(item, each);
    if (coins != 0) CoinCounter::addCount(coins);
}

}  // namespace game
