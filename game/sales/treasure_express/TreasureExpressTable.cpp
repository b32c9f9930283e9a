/*
 * Holds the ring's rewards in cell order and looks them up by cell number and run parity.
 */
#include "game/sales/treasure_express/TreasureExpressTable.h"

#include <array>
#include <cstddef>

namespace game {

namespace {

// Each row is item, odd-run amount, even-run amount. The row index is the cell number, so coins
// must stay in rows 2 and 8, which isCoinCell names and the spin steers towards.
constexpr std::array<TreasureExpressCell, TreasureExpressTable::kCells> kRing{{
    {GameItem::plusFiveBubbles, 3, 1},
    {GameItem::preLevelBoosterA, 4, 2},
    {GameItem::coins, 50000, 20000},
    {GameItem::preLevelBoosterB, 4, 2},
    {GameItem::wildBubble, 3, 1},
    {GameItem::undo, 5, 5},
    {GameItem::wildBubble, 5, 3},
    {GameItem::preLevelBoosterC, 4, 2},
    {GameItem::coins, 30000, 10000},
    {GameItem::preLevelBoosterD, 4, 2},
    {GameItem::plusFiveBubbles, 5, 3},
    {GameItem::undo, 5, 5},
}};

}  // namespace

const TreasureExpressCell& TreasureExpressTable::cell(int number) {
    return kRing[number >= 0 && number < kCells ? static_cast<std::size_t>(number) : 0];
}

int TreasureExpressTable::amount(int number, bool oddRun) {
    const TreasureExpressCell& c = cell(number);
    return oddRun ? c.oddRunAmount : c.evenRunAmount;
}

}  // namespace game
