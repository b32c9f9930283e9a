#pragma once
// The goods of a bought pack: `each` of every item, then the coins.
#include <vector>

#include "game/base/GameItem.h"

namespace game {

void grantGoods(const std::vector<GameItem>& items, int each, int coins);

}  // namespace game
