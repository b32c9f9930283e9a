/*
 * Holds one fixed table of packs and derives both the displayed list and the actual grant from it,
 * so what a popup lays out and what is paid cannot drift apart.
 */
#include "game/events/jigsaw/JigsawPacks.h"

#include "game/economy/ItemInventory.h"
#include "game/events/jigsaw/JigsawRules.h"

namespace game {

const std::array<JigsawPack, JigsawPacks::kPackCount>& JigsawPacks::all() {
    using G = GameItem;
    // Built on the first call and kept for the process, so pointers from byProduct stay valid.
    static const std::array<JigsawPack, kPackCount> packs = {{
        {37, 20000, {{G::plusFiveBubbles, 2}}, 3, 499},
        {38, 40000, {{G::wildBubble, 5}}, 6, 999},
        {39, 80000, {{G::wildBubble, 5}, {G::undo, 10}}, 10, 1999},
    }};
    return packs;
}

const JigsawPack* JigsawPacks::byProduct(int product) {
    for (const JigsawPack& pack : all())
        if (pack.product == product) return &pack;
    return nullptr;
}

std::vector<Item> JigsawPacks::goods(const JigsawPack& pack) {
    std::vector<Item> goods{{GameItem::coins, pack.coins}};
    goods.insert(goods.end(), pack.items.begin(), pack.items.end());
    return goods;
}

void JigsawPacks::grant(const JigsawPack& pack) {
    // Coins go through the same call as the items, since goods puts them first; dice are no item
    // and go to the event's record.
    for (const Item& item : goods(pack)) ItemInventory::addCount(item.item, item.amount);
    JigsawRules::addDice(pack.dice);
}

}  // namespace game
