#pragma once
// A row of goods as the pack shops and their bought popups show it: each item's icon with its
// amount under the picture, left to right from the row's origin, `spacing` apart.
#include <vector>

#include "game/base/GameItem.h"

namespace engine {
class Node;
}

namespace game {

// Adds the icons to `row` (nothing for a null row; an item without an icon leaves its gap).
void addItemIconRow(engine::Node* row, const std::vector<Item>& goods, float scale, float spacing);

}  // namespace game
