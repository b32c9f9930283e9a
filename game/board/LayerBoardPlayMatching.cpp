// The color fills, the rotator shield, the neighbour reactions and the plain-bubble pick of
// the gameplay layer: the aim preview, the board build and the shot cycle share one set, the
// cycle's color matcher.
#include "game/board/LayerBoardPlay.h"
#include "game/board/ShotCycle.h"

namespace game {

int LayerBoardPlay::markGroupByColor(GridIndex start, BubbleColors color, int minCount, int startDelay, bool flag) {
    ShotCycle* cycle = ShotCycle::of(this);
    return cycle ? cycle->matcher.markGroupByColor(start, color, minCount, startDelay, flag) : 0;
}

int LayerBoardPlay::markGroupLikeBubble(GridIndex start, Bubble* reference, int minCount, int startDelay, bool flag) {
    ShotCycle* cycle = ShotCycle::of(this);
    return cycle ? cycle->matcher.markGroupLikeBubble(start, reference, minCount, startDelay, flag) : 0;
}

bool LayerBoardPlay::isShieldedByRotator(const Bubble* b) const {
    // A const query: the cycle is only asked when the layer already has one.
    const auto* cycle = getChildByName<ShotCycle>(ShotCycle::kNodeName);
    return cycle && cycle->matcher.isShieldedByRotator(b);
}

int LayerBoardPlay::touchNeighbours(Bubble* shot, GridIndex cell, bool real) {
    ShotCycle* cycle = ShotCycle::of(this);
    return cycle ? cycle->matcher.touchNeighbours(shot, cell, real) : 0;
}

Bubble* LayerBoardPlay::pickRandomPlainBubble(bool onScreen) {
    ShotCycle* cycle = ShotCycle::of(this);
    return cycle ? cycle->matcher.pickRandomPlainBubble(onScreen) : nullptr;
}

}  // namespace game
