#pragma once
// Iron chains tie color bubbles together; the chained bubbles hide their color until the
// chain's lock leaves the board. Then the links come free one by one, 0.2 s apart along each
// direction the lock allows. Two codings exist: the level cell code of a color bubble
// (coding A, `ironChainCode`) and the chain value (coding B, `vineChainValue`, lock 210).
// The codes change at once, so later matching in the same turn already sees free bubbles;
// only the pictures follow.
#include <vector>

#include "game/board/GridIndex.h"

namespace game {

class Bubble;
class LayerBoardPlay;

class IronChains {
public:
    enum Direction { kRight, kLeft, kUpLeft, kUpRight, kDownLeft, kDownRight, kDirections };
    static constexpr float kLinkDelay = 0.2f;
    static constexpr int kLockB = 210;

    explicit IronChains(LayerBoardPlay& layer) : layer_(layer) {}

    void breakChain(Bubble* removed);
    static GridIndex step(GridIndex cell, int direction);
    // The directions a coding-A lock code frees (empty for a code that is no lock).
    static std::vector<int> lockDirections(int code);
    static bool isLinkA(int code, int direction);
    static bool isLinkB(int value, int direction);

private:
    // Frees the links from `from` in one direction; `isLink` tells whether a bubble continues
    // the walk and `free` takes it off the chain.
    template <class IsLink, class Free>
    void walk(GridIndex from, int direction, IsLink isLink, Free free);
    void release(Bubble* link, int n);

    LayerBoardPlay& layer_;
};

}  // namespace game
