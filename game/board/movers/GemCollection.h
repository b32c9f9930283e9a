#pragma once
// A gem carried by a removed color bubble flies to the HUD's target icon; on arrival the
// target counter goes down by one and, outside the keyword level format, the score gains 510.
// Gem or not, the bubble's event tickets fly as well. Everything here is self-removing effect
// nodes: the grid is never touched.
#include "engine/core/Math.h"

namespace game {

class Bubble;
class LayerBoardPlay;

class GemCollection {
public:
    static constexpr int kGemScore = 510;
    static constexpr float kRescueWait = 0.8333333f;

    explicit GemCollection(LayerBoardPlay& layer) : layer_(layer) {}

    // True when the bubble carried a gem and its flight started.
    bool collect(Bubble* b);

    // A gem reached the target icon at `end`.
    void arrive(const engine::Vec2& end);

private:

    LayerBoardPlay& layer_;
};

}  // namespace game
