#include "game/villa/LayerVillaRoom.h"

#include <cmath>

#include "game/base/StoredValues.h"
#include "game/villa/VillaState.h"

namespace game {

namespace {

constexpr float kCurveSide = 0.3f;
constexpr float kCurveAlong = 0.4f;

engine::Vec2 controlPoint(engine::Vec2 from, engine::Vec2 to, float turn) {
    const engine::Vec2 d = to - from;
    const engine::Vec2 side = d.normalized().rotatedBy(turn);
    return from + (d + side * (kCurveSide * d.length())) * kCurveAlong;
}

}  // namespace

int LayerVillaRoom::m_petIndex = 0;
LayerVillaRoom* LayerVillaRoom::instance = nullptr;
bool LayerVillaRoom::isShow_ = false;

LayerVillaRoom::~LayerVillaRoom() {
    if (instance == this) instance = nullptr;
}

int LayerVillaRoom::starCount() { return getStoredCount(kStarCountKey, 0); }

void LayerVillaRoom::setStarCount(int n) { setStoredInt(kStarCountKey, n < 0 ? 0 : n); }

void LayerVillaRoom::loadVillaState() {
    const VillaState::Choice choice = VillaState::loadVillaState();
    m_petIndex = choice.room;
    isShow_ = choice.show;
    // The lobby sets it again when it creates the room layer.
    instance = nullptr;
}

int LayerVillaRoom::pieceCost() { return VillaState::pieceCost(m_petIndex); }

bool LayerVillaRoom::shouldShowGuide() {
    return isShow_ && starCount() >= kGuideStars && !VillaState::firstGuideSeen();
}

engine::Vec2 LayerVillaRoom::curveControlPoint(engine::Vec2 from, engine::Vec2 to) {
    return controlPoint(from, to, -static_cast<float>(M_PI) / 2);
}

engine::Vec2 LayerVillaRoom::curveControlPointLeft(engine::Vec2 from, engine::Vec2 to) {
    return controlPoint(from, to, static_cast<float>(M_PI) / 2);
}

}  // namespace game
