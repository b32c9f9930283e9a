#pragma once
// Where the runner's bot aims, any shot the shooter holds. Each candidate angle is traced through the board's own aim
// trace, so bounces, leaves and the armed ball's own path are the game's; what the landing
// is worth depends on what the shooter holds:
//   - a colored bubble: joining the largest group of its color (three or more first);
//   - an armed ball that lands (rainbow, water, fire, magic, green) or a bubble without a
//     color (the house bubble): the cell that touches the most bubbles;
//   - the blue ball, which takes the bubbles along its line and lands nowhere: the line that
//     crosses the most bubbles;
//   - the bird ball, which flies straight up whatever the aim: straight up.
// Higher cells break ties. A path that leaves the board at the bottom is taken only when no
// aim reaches the board, so the bot never stands still while a shot can be fired.
#include <optional>

#include "engine/core/Math.h"

namespace game {
class LayerBoardPlay;
}

namespace bot {

class AimChoice {
public:
    static constexpr float kAngleStep = 1.0f;

    // The offset from the shooter to touch at; none when no aim can be fired.
    static std::optional<engine::Vec2> choose(game::LayerBoardPlay& layer);
};

}  // namespace bot
