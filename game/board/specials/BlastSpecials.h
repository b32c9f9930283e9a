#pragma once
// Specials that blast an area around a cell or along a path: the bomb's ring, the big bomb's
// two rings, the direction bubble's ray, the rocket's flight and end blast, the house ball's
// random walk and the cauldrons' drops.
#include "game/board/GridIndex.h"

namespace game {

class LayerBoardPlay;

class BlastSpecials {
public:
    static constexpr int kRayLength = 11;
    static constexpr int kRocketSteps = 19;
    static constexpr int kWalkSteps = 3;
    static constexpr int kWalkDraws = 100;

    explicit BlastSpecials(LayerBoardPlay& layer) : layer_(layer) {}

    void markBombRing(GridIndex cell, float delay);
    void markBigBombArea(GridIndex cell, float delay);
    void markDirectionRay(GridIndex cell, float delay);
    void markRocketPath(GridIndex cell, float delay);
    void markRandomWalk3(GridIndex cell, float delay);
    // True when a cauldron's drop marked something.
    bool dropCauldrons();

private:
    LayerBoardPlay& layer_;
};

}  // namespace game
