#pragma once
// What a popped bubble does to the bubbles around it: covers come off, ice melts and gifts
// open, ropes of a tied group come loose, and bubbles that hide or borrow a color take the
// popped bubble's color.
#include "game/board/GridIndex.h"

namespace game {

class Bubble;
class LayerBoardPlay;

class NeighbourReactions {
public:
    explicit NeighbourReactions(LayerBoardPlay& layer) : layer_(layer) {}

    // All of them, in the order the removal runs them.
    void reactAroundRemoved(Bubble* popped);
    void checkIceNeighbours(GridIndex cell);
    void checkRopeNeighbours(Bubble* b);
    void checkChangeNeighbours(Bubble* popped);

private:
    LayerBoardPlay& layer_;
};

}  // namespace game
