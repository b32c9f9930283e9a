#pragma once
// The property board's moving pictures, display only: the dice (skeletons) tumbling to their
// faces, the sparkles of a throw and of a rewarding landing, and a new building popping up on
// its site.
// None of them draws a random number from the game's pool (the throw's draws are the rules'),
// and none changes anything stored.
#include "engine/core/Math.h"

namespace engine {
class Node;
class SkeletonNode;
}  // namespace engine

namespace game {

namespace property_board_effects {

// The throw's die: a skeleton whose "dice_throw<face>" tumbles for kRollSeconds (under the first
// hop's delay) and stands on that face.
inline constexpr float kDieScale = 0.9f;
inline constexpr float kRollSeconds = 0.9f;
// A new building's pop: a fade-in beside its squash steps.
inline constexpr float kBuildingPopSeconds = 0.7f;
inline constexpr const char* kThrowStars = "advanced/vlk_beg_loud.plist";
inline constexpr const char* kThrowGlints = "advanced/vlk_res_should.plist";
inline constexpr const char* kLandingSparkles = "advanced/vlk_sup_just.plist";

// A hidden die standing where `holder` stands, added beside it (the holder stays hidden).
engine::SkeletonNode* createDie(engine::Node* holder);
// `die` tumbles through its faces and stands on `face` (1..6).
void rollDie(engine::SkeletonNode* die, int face);
// Stars and glints on `button`'s middle.
void sparkleThrow(engine::Node* button);
// Sparkles on `parent` at `position` (a landing cell).
void sparkleLanding(engine::Node* parent, const engine::Vec2& position);
// The building grows from nothing, squashes and stands, with stars at its foot.
void popBuilding(engine::Node* building);

}  // namespace property_board_effects

}  // namespace game
