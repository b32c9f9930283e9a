/*
 * Moves a node along lines, arcs and Bezier curves by turning progress into an offset from where
 * it started. startWithTarget records the position, and update hands the progress and the kind's
 * offset to moveAlong, which places the node. The "to" kinds derive their relative path from
 * start_, so their base startWithTarget has to run first.
 */
#include "engine/actions/ActionMove.h"

#include <cmath>
#include <typeinfo>

#include "engine/actions/ActionStep.h"

namespace engine {

void PositionAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // These part later: start_ shifts when something else moves the node and previous_ follows
    // each step, while firstStart_ stays, so moveAlong can tell whether the exact end still
    // applies.
    start_ = firstStart_ = previous_ = target ? target->getPosition() : Vec2();
}

void PositionAction::update(float t) {
    moveAlong(t, [this](float at) { return offset(at); });
}

void MoveBy::update(float t) {
    takeBackHeldState();
    moveBy(t);
}

bool MoveBy::init(double duration, const Vec2& delta) {
    delta_ = delta;
    // Only the exact class: a derived move may bend its progress (an eased move does).
    if (typeid(*this) == typeid(MoveBy)) stepKind_ = StepKind::kMove;
    return initWithDuration(duration);
}

bool MoveTo::init(double duration, const Vec2& end) {
    end_ = end;
    if (typeid(*this) == typeid(MoveTo)) stepKind_ = StepKind::kMove;
    return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    delta_ = end_ - start_;
    setExactEnd(end_);
}

bool JumpBy::init(double duration, const Vec2& delta, float height, int jumps) {
    delta_ = delta;
    height_ = height;
    jumps_ = jumps > 0 ? jumps : 0;
    return initWithDuration(duration);
}

Vec2 JumpBy::offset(float t) const {
    float frac = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    if (frac < 0) frac += 1.0f;
    float arc = height_ * 4.0f * frac * (1.0f - frac);
    return Vec2(delta_.x * t, delta_.y * t + arc);
}

bool JumpTo::init(double duration, const Vec2& end, float height, int jumps) {
    end_ = end;
    return JumpBy::init(duration, Vec2(), height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = end_ - start_;
    setExactEnd(end_);
}

void JumpToAndRemove::step(double dt) {
    // As in a sequence: the removal follows in the same frame once the jump is done, measured
    // by its elapsed time (the progress may round to 1 a little before).
    stepping_ = true;
    JumpTo::step(dt);
    stepping_ = false;
    if (isDone()) removeTarget();
}

void JumpToAndRemove::update(float t) {
    // Progress within kTimeEpsilon of the end is raised to 1, so the jump takes its final position
    // before the node leaves. Inside step the removal waits for isDone.
    const bool landed = static_cast<double>(t) * duration_ >= duration_ - kTimeEpsilon;
    JumpTo::update(!stepping_ && landed ? 1.0f : t);
    if (!stepping_ && landed) removeTarget();
}

void JumpToAndRemove::removeTarget() {
    if (!target_) return;
    // Holds the node through the call, since leaving the parent may drop the last other reference.
    RefPtr<Node> target(target_);
    target->removeFromParentAndCleanup(true);
}

namespace {
float bezierAt(float a, float b, float c, float d, float t) {
    float u = 1.0f - t;
    return u * u * u * a + 3.0f * t * u * u * b + 3.0f * t * t * u * c + t * t * t * d;
}
}  // namespace

bool BezierBy::init(double duration, const BezierConfig& config) {
    config_ = config;
    return initWithDuration(duration);
}

// With control points (20, 50) and (80, 50) and end (100, 0), the result has (-20, 50), (-80, 50)
// and (-100, 0).
BezierBy* BezierBy::reverse() const {
    // The same curve walked from its end: relative to the end point.
    BezierConfig r{config_.controlPoint2 - config_.endPosition, config_.controlPoint1 - config_.endPosition,
                   -config_.endPosition};
    return create(duration_, r);
}

Vec2 BezierBy::offset(float t) const {
    return Vec2(bezierAt(0, config_.controlPoint1.x, config_.controlPoint2.x, config_.endPosition.x, t),
                bezierAt(0, config_.controlPoint1.y, config_.controlPoint2.y, config_.endPosition.y, t));
}

bool BezierTo::init(double duration, const BezierConfig& config) {
    absolute_ = config;
    return BezierBy::init(duration, config);
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    // Computed from absolute_ at every start, so a rerun from another place still heads for the
    // same points.
    config_ = BezierConfig{absolute_.controlPoint1 - start_, absolute_.controlPoint2 - start_,
                           absolute_.endPosition - start_};
    setExactEnd(absolute_.endPosition);
}

}  // namespace engine
