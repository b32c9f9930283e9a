#pragma once
// The marking rule every triggered special shares. A handler reaches cells; a reached cell is
// marked when it lies on the board, holds a real bubble (never an empty cell) that counts, is
// unmarked and is not behind a rotator's shield. A mirror-boss part hands the mark to its core
// instead. Specials reached this way are collected and set off, with their own delays, once
// the handler has marked its whole area, so chains of specials go off one after another.
//
// Chains are bounded: a handler that re-arms an already marked special (the volcano does) can
// never recurse without end, however a level is built.
#include <vector>

#include "game/board/GridIndex.h"

namespace game {

class Bubble;
class ColorMatcher;
class LayerBoardPlay;

// Mark kinds the specials write; the removal pass picks its effect and score by them.
enum SpecialMark : int {
    kMarkFlood = 1,
    kMarkBlast = 2,
    kMarkRow = 5,
    kMarkColumn = 6,
    kMarkRainbow = 7,
    kMarkBird = 8,
    kMarkCauldron = 12,
    kMarkWalk = 13,
    kMarkBroom = 14,
};

// 1 on the shifted (odd) rows, whose neighbours above and below lie half a cell to the right.
inline int rowParity(int row) { return row % 2 == 0 ? 0 : 1; }

class SpecialArea {
public:
    // Nested handler calls deeper than this are dropped.
    static constexpr int kMaxChainDepth = 256;

    // `bossKind` is the kind a mirror boss reached through a part is marked with.
    SpecialArea(LayerBoardPlay& layer, int kind, int bossKind = kMarkBlast);

    // Unmarked is a removal delay of exactly -1 (-2 is reserved by a random pick).
    static bool unmarked(const Bubble* b);
    static bool marked(const Bubble* b);

    // The bubble of a board cell, or null off the board.
    Bubble* at(GridIndex cell) const;
    // Whether the shared rule would mark this cell (with or without the shield test).
    bool markable(GridIndex cell, bool testShield = true) const;
    // The shared rule. True when the cell (or the boss behind a part) was marked.
    bool mark(GridIndex cell, float delay, bool testShield = true);
    // Writes the mark on a bubble the handler already chose (a part still goes to its boss).
    bool write(Bubble* b, float delay);
    // The special's own cell: marked like a reached cell except that a crack bubble stays;
    // when it is a triggered special of another type it goes off at once.
    bool markOwnCell(GridIndex cell, float delay, int ownType);
    void collect(GridIndex cell);
    // Sets off every collected special in the order collected.
    void dispatch();
    // Sets off the special in one cell now (with the chain bound).
    void trigger(GridIndex cell);

    LayerBoardPlay& layer() const { return layer_; }
    ColorMatcher* matcher() const;
    int kind() const { return kind_; }

private:
    LayerBoardPlay& layer_;
    int kind_;
    int bossKind_;
    std::vector<GridIndex> collected_;
};

}  // namespace game
