#include "engine/core/Camera.h"

namespace engine {

float eyeDistanceFor(float height) {
    return height * 0.5f / std::tan(degreesToRadians(Camera::kFieldOfViewDegrees * 0.5f));
}

Camera* Camera::create(const Size& viewSize) { return createRefWith<Camera>(&Camera::initWithView, viewSize); }

bool Camera::initWithView(const Size& viewSize) {
    if (!Node::init()) return false;
    default_ = Vec3(viewSize.width * 0.5f, viewSize.height * 0.5f, eyeDistanceFor(viewSize.height));
    setPosition3D(default_);
    return true;
}

void Camera::setPosition3D(const Vec3& p) {
    setPosition(Vec2(p.x, p.y));
    z_ = p.z;
}

bool Camera::viewTransform(AffineTransform& out) const {
    const float zoom = getZoom();
    if (zoom <= 0) return false;
    // The point under the camera lands on the view's centre; the rest spreads from it by zoom.
    out = AffineTransform{zoom, 0, 0, zoom, default_.x - position_.x * zoom, default_.y - position_.y * zoom};
    return true;
}

}  // namespace engine
