#pragma once
// The fans (type 42) blow through the empty cells in front of them once per turn: every empty
// cell first loses its wind, then each fan that is on walks up to 20 cells in its direction and
// marks the empty cells the wind passes on through; its reach is the number of cells walked.
#include "game/board/GridIndex.h"

namespace game {

class LayerBoardPlay;

class FanWind {
public:
    static constexpr int kMaxReach = 20;

    explicit FanWind(LayerBoardPlay& layer) : layer_(layer) {}

    void blow();
    // The next cell from `cell` in a fan direction (0 right, 180 left, 240 up-left, 300
    // up-right); none for any other angle.
    static GridIndex nextCell(GridIndex cell, int angle);

private:
    LayerBoardPlay& layer_;
};

}  // namespace game
