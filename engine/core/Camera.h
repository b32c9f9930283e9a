#pragma once
// The eye a scene is seen through. It stands at a 3-D position looking straight down -z at the
// scene's plane (z = 0); its default place is over the centre of the design view, at the
// distance where a 60 degree vertical field of view shows the view's height exactly, so that
// there the picture is the flat one, unchanged.
//
// Closer in (smaller z) the picture grows about the camera's x and y as a perspective
// projection makes it; moved sideways it pans. For content in the plane that is a scale and a
// shift, applied once to the whole scene as it is drawn. Touches are not seen through it: they
// stay in design space.
#include "engine/core/Node.h"

namespace engine {

class Camera : public Node {
public:
    static constexpr float kFieldOfViewDegrees = 60.0f;
    // Nearer than this to the plane (or behind it) the camera shows nothing.
    static constexpr float kNearPlane = 1.0f;

    // A camera at the default place for a view of `viewSize`.
    static Camera* create(const Size& viewSize);
    bool initWithView(const Size& viewSize);
    const char* typeName() const override { return "Camera"; }

    Vec3 getPosition3D() const { return Vec3(position_.x, position_.y, z_); }
    void setPosition3D(const Vec3& p);
    float getPositionZ() const { return z_; }
    // Where the camera shows the flat picture, and its distance from the plane there.
    const Vec3& getDefaultPosition() const { return default_; }
    float getEyeDistance() const { return default_.z; }
    bool isAtDefault() const { return getPosition3D() == default_; }

    // How far a point of the plane at `offset` from the camera's x and y lands from the view's
    // centre, per unit of offset.
    float getZoom() const { return z_ > kNearPlane ? default_.z / z_ : 0.0f; }
    // Design space of the plane to design space of the picture; false when the camera is too
    // close to show anything.
    bool viewTransform(AffineTransform& out) const;

private:
    float z_ = 0;
    Vec3 default_;
};

// The eye distance for a view `height` tall under the camera's field of view.
float eyeDistanceFor(float height);

}  // namespace engine
