/*
 * Keeps the fixed table of dice packs and looks up, lists or pays out an entry. byProduct turns a
 * product number into its pack, goods lists the content for display, and grant pays the same dice
 * and items into the stored counts.
 */
#include "game/events/dream_board/DreamDicePacks.h"

#include "game/base/CountMath.h"
#include "game/economy/ItemInventory.h"
#include "game/events/dream_board/DreamBoardRules.h"

namespace game {

const std::array<DreamDicePack, DreamDicePacks::kPackCount>& DreamDicePacks::all() {
    using G = GameItem;
    // Built once, on the first call, and kept until the program ends, so the pointers byProduct
    // hands out stay valid.
    static const std::array<DreamDicePack, kPackCount> packs = {{
        {20, 6, {{G::plusFiveBubbles, 5}, {G::undo, 9}}, 399},
        {21, 12, {{G::preLevelBoosterA, 9}, {G::wildBubble, 9}}, 799},
        {22, 20, {{G::preLevelBoosterD, 15}, {G::plusFiveBubbles, 11}, {G::wildBubble, 11}}, 1199},
    }};
    return packs;
}

const DreamDicePack* DreamDicePacks::byProduct(int product) {
    for (const DreamDicePack& pack : all())
        if (pack.product == product) return &pack;
    return nullptr;
}

std::vector<Item> DreamDicePacks::goods(const DreamDicePack& pack) {
    std::vector<Item> goods{{GameItem::dreamBoardDice, pack.dice}};
    goods.insert(goods.end(), pack.items.begin(), pack.items.end());
    return goods;
}

void DreamDicePacks::grant(const DreamDicePack& pack) {
    // Stored as the sum, without the dice notice: the board's counter follows when the popup
    // that shows the pack closes.
    DreamBoardRules::setDiceCount(flooredSum(DreamBoardRules::diceCount(), pack.dice));
    for (const Item& item : pack.items) ItemInventory::addCount(item.item, item.amount);
}

}  // namespace game
