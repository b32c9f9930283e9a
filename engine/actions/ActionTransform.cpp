/*
 * Scales and rotates a node by interpolating between values captured in startWithTarget. The "to"
 * kinds derive a delta from the current state and set their end value directly at progress 1, free
 * of rounding; ScaleBy works out such an end from its factors and shares ScaleTo's update, while
 * RotateBy keeps its given delta.
 */
#include "engine/actions/ActionTransform.h"

#include <cmath>

#include "engine/core/Node.h"

namespace engine {

namespace {
void applyScale(Node* node, float sx, float sy) {
    if (sx == sy) {
        node->setScale(sx);
    } else {
        node->setScaleX(sx);
        node->setScaleY(sy);
    }
}
}  // namespace

bool ScaleTo::init(double duration, float sx, float sy) {
    endX_ = sx;
    endY_ = sy;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    deltaX_ = endX_ - startX_;
    deltaY_ = endY_ - startY_;
}

void ScaleTo::update(float t) {
    if (!target_) return;
    if (t == 1.0f)
        applyScale(target_, endX_, endY_);
    else
        applyScale(target_, startX_ + deltaX_ * t, startY_ + deltaY_ * t);
}

bool ScaleBy::init(double duration, float fx, float fy) {
    factorX_ = fx;
    factorY_ = fy;
    // The factors stand in as end values only until startWithTarget replaces them with real
    // scales.
    return ScaleTo::init(duration, fx, fy);
}

ScaleBy* ScaleBy::reverse() const {
    if (factorX_ == 0 || factorY_ == 0) return nullptr;
    return create(duration_, 1.0f / factorX_, 1.0f / factorY_);
}

void ScaleBy::startWithTarget(Node* target) {
    // Skips ScaleTo's start, which would take the end from the last run as the goal. A node at
    // scale 2 with factor 1.5 gets end 3 and delta 1.
    ActionInterval::startWithTarget(target);
    if (!target) return;
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
    deltaX_ = endX_ - startX_;
    deltaY_ = endY_ - startY_;
}

bool RotateTo::init(double duration, const Vec3& angles, bool is3D) {
    end_ = angles;
    is3D_ = is3D;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    if (is3D_) {
        start_ = target->getRotation3D();
        delta_ = end_ - start_;
        return;
    }
    start_ = Vec3(0, 0, target->getRotation());
    // Brings the difference into -180 to 180. From 350 to 10 it is -340, which becomes 20, so the
    // node turns through 360 up to 370 and update then sets 10 at the end. A difference of exactly
    // 180 keeps its sign.
    float diff = std::fmod(end_.z - start_.z, 360.0f);
    if (diff > 180.0f) diff -= 360.0f;
    if (diff < -180.0f) diff += 360.0f;
    delta_ = Vec3(0, 0, diff);
}

void RotateTo::update(float t) {
    if (!target_) return;
    if (is3D_)
        target_->setRotation3D(t == 1.0f ? end_ : start_ + delta_ * t);
    else
        target_->setRotation(t == 1.0f ? end_.z : start_.z + delta_.z * t);
}

bool RotateBy::init(double duration, const Vec3& angles, bool is3D) {
    delta_ = angles;
    is3D_ = is3D;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    start_ = is3D_ ? target->getRotation3D() : Vec3(0, 0, target->getRotation());
}

void RotateBy::update(float t) {
    if (!target_) return;
    if (is3D_)
        target_->setRotation3D(start_ + delta_ * t);
    else
        target_->setRotation(start_.z + delta_.z * t);
}

}  // namespace engine
