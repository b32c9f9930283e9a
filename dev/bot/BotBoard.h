#pragma once
// What the bots share on a level's board: where the shooter stands, when the board takes a
// shot, the aim offsets they try and the tap they play an aim with. A bot acts only through
// touches, as a player would.
#include "engine/core/Math.h"

namespace engine {
class EventDispatcher;
class Widget;
}  // namespace engine

namespace game {
class LayerBoardPlay;
}

namespace bot {

// Aim angles the bots try, degrees from straight up, both sides.
inline constexpr float kMaxAimAngle = 64.0f;
// Length of the aim offset a bot touches at; any length above the shooter aims the same.
inline constexpr float kAimLength = 400.0f;

engine::Vec2 shooterPosition();

// The offset from the shooter that aims `degrees` from straight up.
engine::Vec2 aimAtAngle(float degrees);

// The world point at the centre of `widget`, where a finger taps it.
engine::Vec2 centreOf(const engine::Widget& widget);

// A touch that begins, moves and ends on `point`.
void tap(engine::EventDispatcher& dispatcher, const engine::Vec2& point);

// The board takes a shot: the level goes on, no shot or panel in the way, and a bubble or an
// armed ball on the shooter.
bool readyForShot(game::LayerBoardPlay& layer);

}  // namespace bot
