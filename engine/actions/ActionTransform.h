#pragma once
// Scale and rotation over time. Angles are degrees, clockwise-positive, as on Node.
#include "engine/actions/Action.h"
#include "engine/core/Math.h"

namespace engine {

// Scales to a uniform or per-axis value (negative mirrors), from the scale at start.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(double duration, float scale) { return createRef<ScaleTo>(duration, scale, scale); }
    static ScaleTo* create(double duration, float sx, float sy) { return createRef<ScaleTo>(duration, sx, sy); }
    bool init(double duration, float sx, float sy);
    ScaleTo* clone() const override { return create(duration_, endX_, endY_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float startX_ = 1, startY_ = 1;
    float endX_ = 1, endY_ = 1;
    float deltaX_ = 0, deltaY_ = 0;
};

// Multiplies the scale at start by the factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(double duration, float factor) { return createRef<ScaleBy>(duration, factor, factor); }
    static ScaleBy* create(double duration, float fx, float fy) { return createRef<ScaleBy>(duration, fx, fy); }
    bool init(double duration, float fx, float fy);
    ScaleBy* clone() const override { return create(duration_, factorX_, factorY_); }
    // Null for a zero factor, which cannot be undone.
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;

private:
    float factorX_ = 1, factorY_ = 1;
};

// A 2-D rotate-to turns the short way round (at most half a turn), as arrows and rotators
// stepping through angles mod 360 need; it ends on the given angle exactly, not on an
// equivalent one. A 3-D rotate-to turns each axis through the full difference, so targets
// beyond 360 spin the node on the way.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(double duration, float angle) { return createRef<RotateTo>(duration, Vec3(0, 0, angle), false); }
    static RotateTo* create(double duration, const Vec3& angles) { return createRef<RotateTo>(duration, angles, true); }
    bool init(double duration, const Vec3& angles, bool is3D);
    RotateTo* clone() const override { return createRef<RotateTo>(duration_, end_, is3D_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec3 start_, end_, delta_;
    bool is3D_ = false;
};

// Turns by an angle (2-D) or by angles about each axis (3-D), from the rotation at start.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(double duration, float angle) { return createRef<RotateBy>(duration, Vec3(0, 0, angle), false); }
    static RotateBy* create(double duration, const Vec3& angles) { return createRef<RotateBy>(duration, angles, true); }
    bool init(double duration, const Vec3& angles, bool is3D);
    RotateBy* clone() const override { return createRef<RotateBy>(duration_, delta_, is3D_); }
    RotateBy* reverse() const override { return createRef<RotateBy>(duration_, delta_ * -1.0f, is3D_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec3 start_, delta_;
    bool is3D_ = false;
};

}  // namespace engine
