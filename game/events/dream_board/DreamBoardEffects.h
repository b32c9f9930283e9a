#pragma once
// The dream board's moving pictures, display only: a die showing its thrown face for a while,
// the money that rises off a square and flies along a curve into the meter, and the meter's
// pulse when it arrives. None of them draws a random number from the game's pool (the throw's
// draws are the rules') and none changes anything stored.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "game/base/GameItem.h"

namespace engine {
class Node;
class SkeletonNode;
}  // namespace engine

namespace game {

namespace dream_board_effects {

// The flying money's node name (one per flight in the air).
inline constexpr const char* kMoneyFlightName = "money_flight";
inline constexpr float kMoneyRiseSeconds = 0.4f;
inline constexpr float kMoneyFlightSeconds = 0.6f;

// `die` shows, tumbles to `face` (1..6), stays `seconds` and fades out, after `delay`.
void showDie(engine::SkeletonNode* die, int face, float seconds, float delay);
// A money icon with "+amount" at `from` on `parent`, rising, then flying to `to`; `arrived`
// runs once when it reaches the meter, then the icon goes.
void flyMoney(engine::Node* parent, GameItem icon, int amount, const engine::Vec2& from, const engine::Vec2& to,
              float delay, std::function<void()> arrived);
// The meter's pulse as money arrives.
void pulse(engine::Node* node);

}  // namespace dream_board_effects

}  // namespace game
