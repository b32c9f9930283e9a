/*
 * Writes a pack's dice count and goods row into the named children of a given node.
 */
#include "game/events/jigsaw/JigsawPackView.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/economy/ItemIconRow.h"
#include "game/events/jigsaw/JigsawPacks.h"
#include "game/ui/PanelSupport.h"

namespace game {

void showPackGoods(engine::Node* parent, const JigsawPack& pack, float scale, float spacing) {
    if (!parent) return;
    // A pack of 5 dice reads "x5"; without the label the goods row is still filled.
    if (engine::Text* dice = textChild(parent->getChildByName(kPackDiceNode))) dice->setString("x" + std::to_string(pack.dice));
    addItemIconRow(parent->getChildByName(kPackGoodsNode), JigsawPacks::goods(pack), scale, spacing);
}

}  // namespace game
