#include "game/events/jigsaw/JigsawPackView.h"

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/economy/ItemInventory.h"
#include "game/events/jigsaw/JigsawPacks.h"
#include "game/ui/PanelSupport.h"

namespace game {

void showPackGoods(engine::Node* parent, const JigsawPack& pack, float scale, float spacing) {
    if (!parent) return;
    if (engine::Text* dice = textChild(parent->getChildByName(kPackDiceNode))) dice->setString("x" + std::to_string(pack.dice));
    engine::Node* row = parent->getChildByName(kPackGoodsNode);
    if (!row) return;
    const std::vector<Item> goods = JigsawPacks::goods(pack);
    for (size_t i = 0; i < goods.size(); ++i) {
        engine::Node* icon =
            ItemInventory::createItemIcon(goods[i].item, goods[i].amount, ItemInventory::kAmountUnderPicture, false);
        if (!icon) continue;
        icon->setScale(scale);
        icon->setPosition(engine::Vec2(spacing * static_cast<float>(i), 0));
        row->addChild(icon);
    }
}

}  // namespace game
