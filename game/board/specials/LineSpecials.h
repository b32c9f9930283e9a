#pragma once
// Specials that take a straight line of cells: the row line (the water ball), the column above
// (the green ball) and the cannon booster's line along the aim.
#include "game/board/GridIndex.h"

namespace game {

class LayerBoardPlay;

class LineSpecials {
public:
    static constexpr int kColumnReach = 6;

    explicit LineSpecials(LayerBoardPlay& layer) : layer_(layer) {}

    void markRowLine(GridIndex cell, float delay);
    void markColumnAbove(GridIndex cell, float delay);
    // `aimAngle` in degrees, 0 straight up, positive to the right; answers how many it marked.
    int markCannonLine(float aimAngle);

private:
    LayerBoardPlay& layer_;
};

}  // namespace game
