/*
 * Holds the constant table of the rotating sale's offers and the two lookups over it, by kind and
 * by product. A row's position is its kind number, the same number the scheduler stores, so
 * reordering rows would change what a stored sale means. Rows fill SaleKind by position, so a
 * field added or moved in the struct has to be matched in each row.
 */
#include "game/shop/SaleKinds.h"

#include "game/base/LobbyPanelRequest.h"

namespace game {

namespace {

using G = GameItem;

// The buttons, the pictures and the goods of each offer. Kinds 1 and 2 share an icon picture.
const SaleKind kKinds[SaleKinds::kCount] = {
    {static_cast<int>(ELayers::superSale),
     3155,
     2195,
     67,
     17,
     3,
     2209,
     65,
     100,
     120,
     0,
     77,
     0,
     0,
     {{80, 0, false, 2, 2}, {1019, 2207, false, 1, 0}},
     {G::plusFiveBubbles, G::wildBubble, G::undo, G::preLevelBoosterA, G::preLevelBoosterC, G::preLevelBoosterB,
      G::preLevelBoosterD},
     2,
     70000},
    {static_cast<int>(ELayers::saleOfferPage),
     3156,
     3397,
     66,
     16,
     1,
     2211,
     20,
     80,
     100,
     0,
     77,
     0,
     5,
     {{80, 0, false, 6, 2}, {2491, 0, false, 7, 0}},
     {G::preLevelBoosterA, G::preLevelBoosterC, G::preLevelBoosterB, G::preLevelBoosterD},
     2,
     92000},
    {static_cast<int>(ELayers::seasonalOffer),
     3157,
     1010,
     65,
     15,
     1,
     2213,
     20,
     80,
     100,
     0,
     77,
     0,
     8,
     {{1019, 0, false, 1, 0}},
     {G::plusFiveBubbles, G::wildBubble, G::undo, G::preLevelBoosterA, G::preLevelBoosterC, G::preLevelBoosterB,
      G::preLevelBoosterD},
     2,
     12000},
    {static_cast<int>(ELayers::sliderOfferB),
     3158,
     2481,
     64,
     14,
     0,
     2215,
     20,
     80,
     100,
     0,
     77,
     0,
     11,
     {{80, 0, false, 12, 1}, {2491, 0, false, 7, 0}},
     {G::wildBubble},
     11,
     96000},
    {static_cast<int>(ELayers::sliderOfferA),
     3159,
     2468,
     63,
     13,
     2,
     2217,
     355,
     355,
     375,
     115,
     60,
     177,
     9,
     {{80, 0, false, 10, 1}, {1019, 2479, true, 1, 0}},
     {},
     0,
     135000},
};

}  // namespace

// The pointer leads into the static table, so nobody frees it. A stored kind may lie outside the
// table: of(-1) and of(5) both give null, and a caller passing such a value has to test for it.
const SaleKind* SaleKinds::of(int kind) { return kind >= 0 && kind < kCount ? &kKinds[kind] : nullptr; }

// Compares row by row: product 15 is found at kind 2, while product 12 is in no row and gives -1.
int SaleKinds::kindOfProduct(int product) {
    for (int kind = 0; kind < kCount; ++kind)
        if (kKinds[kind].product == product) return kind;
    return -1;
}

}  // namespace game
