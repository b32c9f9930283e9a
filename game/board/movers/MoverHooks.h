#pragma once
// The turn movers, the drops with the villain and the mirror boss, the walking path and the
// removal rewards, on top of the special bubbles' handlers. This is the board's complete rule
// set; the level screens add their panels by deriving from it (PlayBoardHooks).
#include "game/board/specials/SpecialHooks.h"

namespace game {

class MoverHooks : public SpecialHooks {
public:
    explicit MoverHooks(LayerBoardPlay& layer) : SpecialHooks(layer) {}
};

}  // namespace game
