#pragma once
// The special bubbles' side of the shot cycle: the mark handlers of the triggered specials and
// the reactions of the touch specials. Every plain board and every play scene runs with them;
// the turn movers and removal rewards build on top of this (MoverHooks).
#include "game/board/ShotCycleHooks.h"

namespace game {

class SpecialHooks : public ShotCycleHooks {
public:
    explicit SpecialHooks(LayerBoardPlay& layer) : ShotCycleHooks(layer) {}
};

}  // namespace game
