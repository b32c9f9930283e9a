#pragma once
// Boosters the board hands out during play. An egg popped on the board gives a coin or, one
// time in four while no ball is armed, a booster ball that flies to the shooter and arms
// itself. Every ball handed out this way is earned: it is never paid for from the player's
// stock or coins.
#include "engine/core/Math.h"

namespace game {

class LayerBoardPlay;

class InLevelBoosters {
public:
    static constexpr float kGrowSeconds = 0.33f;
    static constexpr float kWaitSeconds = 0.2f;
    static constexpr float kFlightSeconds = 0.33f;

    // The ball slot a booster bubble of `type` arms: 4 fire, 6 rainbow, 7 water, 8 green,
    // 13 blue; -1 for any other type.
    static int slotForBubbleType(int type);
    // An egg removed at `point` (board space).
    static void openEgg(LayerBoardPlay& layer, const engine::Vec2& point);
    // Arms an earned ball (gauges, eggs, paint, videos): nothing is taken for it.
    static void armEarnedBall(LayerBoardPlay& layer, int slot);
};

}  // namespace game
