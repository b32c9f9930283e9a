/*
 * Sets a position in depth from start, delta and progress, through two helpers that pick the
 * camera's 3-D position or a plain node's x and y. The delta of a "to" motion is known only once
 * startWithTarget has read the start.
 */
#include "engine/actions/ActionMove3D.h"

#include "engine/core/Camera.h"

namespace engine {

namespace {
Vec3 position3DOf(const Node* node) {
    if (auto* camera = dynamic_cast<const Camera*>(node)) return camera->getPosition3D();
    return Vec3(node->getPositionX(), node->getPositionY(), 0);
}

void setPosition3DOf(Node* node, const Vec3& p) {
    if (auto* camera = dynamic_cast<Camera*>(node))
        camera->setPosition3D(p);
    else
        node->setPosition(Vec2(p.x, p.y));
}
}  // namespace

bool MoveBy3D::init(double duration, const Vec3& delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

void MoveBy3D::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) start_ = position3DOf(target);
}

void MoveBy3D::update(float t) {
    if (target_) setPosition3DOf(target_, start_ + delta_ * t);
}

bool MoveTo3D::init(double duration, const Vec3& end) {
    end_ = end;
    return MoveBy3D::init(duration, Vec3());
}

void MoveTo3D::startWithTarget(Node* target) {
    MoveBy3D::startWithTarget(target);
    delta_ = end_ - start_;
}

void MoveTo3D::update(float t) {
    // The end is set directly at progress 1, because start_ + (end_ - start_) can miss it by a
    // float rounding.
    if (target_) setPosition3DOf(target_, t == 1.0f ? end_ : start_ + delta_ * t);
}

}  // namespace engine
