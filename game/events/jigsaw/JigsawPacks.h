#pragma once
// The jigsaw event's three dice packs, sold for real money from its shop: the one table of what
// each product grants (coins, items, dice) and what the store charges, as its buy button shows
// it. The purchase delivery grants a pack from here; the shop and the purchase-complete popup
// only show it.
#include <array>
#include <vector>

#include "game/base/GameItem.h"

namespace game {

struct JigsawPack {
    int product = 0;
    int coins = 0;
    // Besides the coins, in the order the popups show them.
    std::vector<Item> items;
    int dice = 0;
    int priceCents = 0;
};

class JigsawPacks {
public:
    static constexpr int kPackCount = 3;
    static constexpr int kFirstProduct = 37;
    static constexpr int kLastProduct = 39;

    // The packs in shop order (the first product first).
    static const std::array<JigsawPack, kPackCount>& all();
    // The pack of a product, or null for any other product.
    static const JigsawPack* byProduct(int product);
    // Everything the pack gives, coins first: what the purchase-complete popup lays out.
    static std::vector<Item> goods(const JigsawPack& pack);
    // Adds the pack's coins and items to the wallet and inventory and its dice to the record.
    // The delivery calls it inside its batch, with the purchase taken off.
    static void grant(const JigsawPack& pack);
};

}  // namespace game
