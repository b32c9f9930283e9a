#pragma once
// The property board's moving pictures, display only: the dice tumbling to their faces, the
// sparkles of a throw and of a rewarding landing, and a new building popping up on its site.
// None of them draws a random number from the game's pool (the throw's draws are the rules'),
// and none changes anything stored.
#include "engine/core/Math.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

namespace property_board_effects {

// The tumble takes this long before the die stands on its face (under the first hop's delay).
inline constexpr float kRollSeconds = 0.9f;
// A new building's pop: a fade-in beside its squash steps.
inline constexpr float kBuildingPopSeconds = 0.7f;
inline constexpr const char* kThrowStars = "advanced/vlk_beg_loud.plist";
inline constexpr const char* kThrowGlints = "advanced/vlk_res_should.plist";
inline constexpr const char* kLandingSparkles = "advanced/vlk_sup_just.plist";

// `die` spins and shows faces in turn, then settles on `face` (its child "face" shows it).
void rollDie(engine::Node* die, int face, int order);
// Stars and glints on `button`'s middle.
void sparkleThrow(engine::Node* button);
// Sparkles on `parent` at `position` (a landing cell).
void sparkleLanding(engine::Node* parent, const engine::Vec2& position);
// The building grows from nothing, squashes and stands, with stars at its foot.
void popBuilding(engine::Node* building);

}  // namespace property_board_effects

}  // namespace game
