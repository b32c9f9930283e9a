#pragma once
// The bubbles that change once per turn, after the board has settled: arrows and signs turn,
// color shifters take a new color, toggles and dimmed bubbles switch, snow monsters and
// octopuses walk to a neighbouring bubble, shot values are drawn again, vines grow onto their
// neighbours, clouds and covers open or close and monster heads spit new bubbles.
//
// The scan runs from the lowest live row (at most the last stored row) up to row 0; the
// changes of the first group reach only visibleRowLimit + 2 rows of it.
#include <vector>

#include "game/board/GridIndex.h"
#include "game/level/BubbleTopKind.h"

namespace game {

class Bubble;
class LayerBoardPlay;

class TurnBubbles {
public:
    static constexpr int kColorShiftDraws = 11;
    static constexpr int kSpitCount = 3;
    static constexpr float kSpitReach = 5.1f;

    explicit TurnBubbles(LayerBoardPlay& layer) : layer_(layer) {}

    void advance();
    // The bubble a walking overlay (snow monster or octopus) moves to from `cell`; null when it
    // stays. `blocker` is the overlay the first pass avoids (ice, or overlay 2).
    Bubble* walkTarget(GridIndex cell, BubbleTopKind walker, BubbleTopKind blocker) const;
    void moveWalker(GridIndex cell, BubbleTopKind walker, BubbleTopKind blocker);
    // The empty cells a monster head may fill, shuffled.
    std::vector<GridIndex> spitCells();
    void spitMonsterHeadBubbles(Bubble* head);

private:
    void redrawShotValue(Bubble* b);
    bool growVine(Bubble* vine, GridIndex cell, bool grow);

    LayerBoardPlay& layer_;
};

}  // namespace game
