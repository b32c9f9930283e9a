#pragma once
// The one-shot effects of the removal pass: a layout played at a bubble on the board's effect
// node, scaled like the bubbles, and the flights of the sparks, rockets, bees and shot pictures
// that leave a removed bubble.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Node;
}

namespace game {

class LayerBoardPlay;

namespace effects {

// Plays frames 0..frames of the layout at `pos` on the effect node (scaled by the bubble
// scale times `scale`) and removes it after `removeAfter` seconds (frames / 60 when 0 or
// less). Null when the layout is missing.
engine::Node* playAt(LayerBoardPlay& layer, const std::string& layout, int frames, const engine::Vec2& pos,
                     float removeAfter = 0.0f, float scale = 1.0f);

// Names of the flights on the effect node: the rocket along its path, the bee to its hive.
inline constexpr const char* kRocketFlightName = "rocket_flight";
inline constexpr const char* kBeeFlightName = "bee_flight";
// The bee's flight: growing, then shrinking on the way to the hive; it stays until the hive
// pops.
inline constexpr float kBeeRise = 0.77778f;
inline constexpr float kBeeSettle = 0.5f;
inline constexpr float kBeeInHive = 0.3f;

// The shots ring's place on the effect node.
engine::Vec2 shotsRingPosition(LayerBoardPlay& layer);

}  // namespace effects
}  // namespace game
