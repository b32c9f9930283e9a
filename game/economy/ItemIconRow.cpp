/*
 * Builds the icons through ItemInventory::createItemIcon and parents them to the row.
 */
#include "game/economy/ItemIconRow.h"

#include "engine/core/Node.h"
#include "game/economy/ItemInventory.h"

namespace game {

void addItemIconRow(engine::Node* row, const std::vector<Item>& goods, float scale, float spacing) {
    if (!row) return;
    for (size_t i = 0; i < goods.size(); ++i) {
        engine::Node* icon =
            ItemInventory::createItemIcon(goods[i].item, goods[i].amount, ItemInventory::kAmountUnderPicture, false);
        if (!icon) continue;
        icon->setScale(scale);
        // The offset follows the index, not the icons added: at spacing 100 the third item sits at
        // 200.
        icon->setPosition(engine::Vec2(spacing * static_cast<float>(i), 0));
        row->addChild(icon);
    }
}

}  // namespace game
