#pragma once
// The one place the solver's metres meet the scene's pixels. Only physics sources include
// this (it brings in the solver's header).
//
// 32 pixels a metre: the solver is tuned for moving objects of 0.1 to 10 m and tolerances
// of 5 mm. The scene's objects are 8 to 40 pixels across (pegs, ball, cup walls), that is
// 0.25 to 1.25 m, and a 720-pixel board is 22.5 m: well inside that range, with the
// solver's 5 mm slop at a sixth of a pixel (invisible) and its 2 m per step speed limit at
// 3840 pixels/s, far above anything the scene throws.
#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Math.h"

namespace engine::physics_units {

constexpr float kPixelsPerMeter = 32.0f;
// Geometry beyond this (pixels, either way) is clamped; the broad phase loses precision past it.
constexpr float kMaxCoordinate = 100000.0f;
// Shapes thinner than this (pixels) are widened to it; edges shorter than it are skipped.
constexpr float kMinExtent = 0.5f;
// Speeds beyond this (pixels/s, degrees/s) are clamped.
constexpr float kMaxSpeed = 100000.0f;

inline b2Vec2 toMeters(const Vec2& p) { return b2Vec2(p.x / kPixelsPerMeter, p.y / kPixelsPerMeter); }
inline Vec2 toPixels(const b2Vec2& p) { return Vec2(p.x * kPixelsPerMeter, p.y * kPixelsPerMeter); }
inline bool isFinite(const Vec2& p) { return std::isfinite(p.x) && std::isfinite(p.y); }
inline Vec2 clampCoordinate(const Vec2& p) {
    return Vec2(clampf(p.x, -kMaxCoordinate, kMaxCoordinate), clampf(p.y, -kMaxCoordinate, kMaxCoordinate));
}
// The counter-clockwise angle (radians) of a transform's x axis: the solver's sense of turn.
inline float angleOf(const AffineTransform& t) { return std::atan2(t.b, t.a); }

}  // namespace engine::physics_units
