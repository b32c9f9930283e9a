#pragma once
// One shape of a body, in the body's space (pixels, origin at the node's position). Solid
// shapes (circle, box) have area and so mass; edge shapes (edge box, closed edge polygon,
// edge chain) are lines that collide from both sides and have none. The border width is kept
// for drawing only: collision uses the line itself.
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsMaterial.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsBody;

class PhysicsShape {
public:
    enum class Kind { Circle, Box, EdgeBox, EdgePolygon, EdgeChain };

    Kind getKind() const { return kind_; }
    bool isEdge() const { return kind_ != Kind::Circle && kind_ != Kind::Box; }
    PhysicsBody* getBody() const { return body_; }
    const PhysicsMaterial& getMaterial() const { return material_; }
    float getDensity() const { return material_.density; }
    float getRestitution() const { return material_.restitution; }
    float getFriction() const { return material_.friction; }
    // Non-finite values are ignored; the rest are clamped to 0..10000 (density), 0..4
    // (restitution) and 0..10 (friction).
    void setDensity(float density);
    void setRestitution(float restitution);
    void setFriction(float friction);
    float getBorderWidth() const { return border_; }
    // Circle: its radius (0 for the others).
    float getRadius() const { return radius_; }
    // Circle: its centre; box: its four corners; edges: the line's points in order (closed
    // kinds join the last point back to the first).
    const std::vector<Vec2>& getPoints() const { return points_; }
    bool isClosed() const { return kind_ == Kind::EdgeBox || kind_ == Kind::EdgePolygon; }

private:
    friend class PhysicsBody;
    PhysicsShape(Kind kind, const PhysicsMaterial& material, float border, float radius, std::vector<Vec2> points);
    // Adds this shape to the solver body, its geometry multiplied by `scale`.
    void createFixtures(b2Body& body, float scale);
    void forgetFixtures() { fixtures_.clear(); }
    void applyMaterial();

    Kind kind_;
    PhysicsMaterial material_;
    float border_;
    float radius_;
    std::vector<Vec2> points_;
    PhysicsBody* body_ = nullptr;
    std::vector<b2Fixture*> fixtures_;  // one per edge for edge kinds
};

}  // namespace engine
