#pragma once
// The dream board's three dice packs, sold for real money from its dice shop: the one table of
// what each product grants (dice and items) and what the store charges, as its buy button shows
// it. The purchase delivery grants a pack from here; the shop and the pack-bought popup only
// show it.
#include <array>
#include <vector>

#include "game/base/GameItem.h"

namespace game {

struct DreamDicePack {
    int product = 0;
    int dice = 0;
    // Besides the dice, in the order the shop and the popup show them.
    std::vector<Item> items;
    int priceCents = 0;
};

class DreamDicePacks {
public:
    static constexpr int kPackCount = 3;
    static constexpr int kFirstProduct = 20;
    static constexpr int kLastProduct = 22;

    // The packs in shop order (the first product first).
    static const std::array<DreamDicePack, kPackCount>& all();
    // The pack of a product, or null for any other product.
    static const DreamDicePack* byProduct(int product);
    // Everything the pack gives, the dice first: what the shop and the popup lay out.
    static std::vector<Item> goods(const DreamDicePack& pack);
    // Adds the pack's dice to the board and its items to the inventory. The delivery calls it
    // inside its batch, with the purchase taken off.
    static void grant(const DreamDicePack& pack);
};

}  // namespace game
