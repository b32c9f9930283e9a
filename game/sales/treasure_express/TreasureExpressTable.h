#pragma once
// What each of the twelve cells of the treasure express's ring pays: one item, in a larger
// amount in odd runs (sold as the dearer train) than in even ones. The one table of the goods
// the train grants.
#include "game/base/GameItem.h"

namespace game {

struct TreasureExpressCell {
    GameItem item = GameItem::none;
    int oddRunAmount = 0;
    int evenRunAmount = 0;
};

class TreasureExpressTable {
public:
    static constexpr int kCells = 12;
    // The coin cells; a train without coins is steered towards them.
    static constexpr int kFirstCoinCell = 2;
    static constexpr int kSecondCoinCell = 8;

    // Cell numbers out of 0..11 read as cell 0.
    static const TreasureExpressCell& cell(int number);
    static int amount(int cell, bool oddRun);
    static bool isCoinCell(int cell) { return cell == kFirstCoinCell || cell == kSecondCoinCell; }
};

}  // namespace game
