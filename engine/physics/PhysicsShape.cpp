/*
 * Keeps a shape's geometry and material in pixels and builds solver fixtures from them on demand.
 * The setters clamp and store a value, then pass it to the fixtures that exist; with none, it
 * waits for createFixtures. The solver body owns the fixtures, so the pointers must be forgotten
 * when it goes.
 */
#include "engine/physics/PhysicsShape.h"

#include <cmath>
#include <utility>

#include "engine/physics/PhysicsUnits.h"

namespace engine {

using namespace physics_units;

namespace {
// Beyond these the solver's impulses overflow; no material is anywhere near them.
constexpr float kMaxDensity = 10000.0f;
constexpr float kMaxRestitution = 4.0f;
constexpr float kMaxFriction = 10.0f;

// A non-finite value gives back the current one; in the constructor that is the material's
// default, so a NaN density becomes 1.
float within(float value, float most, float current) { return std::isfinite(value) ? clampf(value, 0.0f, most) : current; }
}  // namespace

PhysicsShape::PhysicsShape(Kind kind, const PhysicsMaterial& material, float border, float radius,
                           std::vector<Vec2> points)
    : kind_(kind), border_(border), radius_(radius), points_(std::move(points)) {
    setDensity(material.density);
    setRestitution(material.restitution);
    setFriction(material.friction);
}

void PhysicsShape::setDensity(float density) {
    material_.density = within(density, kMaxDensity, material_.density);
    // The body's mass is worked out again when it next enters the world or is set.
    for (b2Fixture* fixture : fixtures_) fixture->SetDensity(material_.density);
}

void PhysicsShape::setRestitution(float restitution) {
    material_.restitution = within(restitution, kMaxRestitution, material_.restitution);
    applyMaterial();
}

void PhysicsShape::setFriction(float friction) {
    material_.friction = within(friction, kMaxFriction, material_.friction);
    applyMaterial();
}

void PhysicsShape::applyMaterial() {
    for (b2Fixture* fixture : fixtures_) {
        fixture->SetRestitution(material_.restitution);
        fixture->SetFriction(material_.friction);
    }
}

void PhysicsShape::createFixtures(b2Body& body, float scale) {
    b2FixtureDef def;
    def.density = material_.density;
    def.restitution = material_.restitution;
    def.friction = material_.friction;
    // The world's contact hooks read this pointer back, so the shape must keep its address while
    // its fixtures exist.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    auto meters = [scale](const Vec2& p) { return toMeters(clampCoordinate(p * scale)); };
    if (kind_ == Kind::Circle) {
        b2CircleShape circle;
        circle.m_p = meters(points_[0]);
        // The floor applies after scaling: radius 0.1 at scale 2 is raised from 0.2 to 0.5 pixels.
        circle.m_radius = std::max(radius_ * scale, kMinExtent) / kPixelsPerMeter;
        def.shape = &circle;
        // The solver copies the shape, so a local one will do.
        fixtures_.push_back(body.CreateFixture(&def));
        return;
    }
    if (kind_ == Kind::Box) {
        // Corners 0 and 2 are opposite.
        const b2Vec2 low = meters(points_[0]), high = meters(points_[2]);
        // Corners clamped to the same coordinate would leave no width; this keeps a quarter pixel
        // each side.
        const float minHalf = kMinExtent * 0.5f / kPixelsPerMeter;
        b2PolygonShape box;
        box.SetAsBox(std::max((high.x - low.x) * 0.5f, minHalf), std::max((high.y - low.y) * 0.5f, minHalf),
                     0.5f * (low + high), 0.0f);
        def.shape = &box;
        fixtures_.push_back(body.CreateFixture(&def));
        return;
    }
    // Edges one by one and two-sided: the solver's chains collide from one side only.
    const size_t count = points_.size();
    // Four points give four edges when closed, the last from point 3 to point 0, and three when
    // open.
    const size_t edges = isClosed() ? count : count - 1;
    for (size_t i = 0; i < edges; ++i) {
        const b2Vec2 from = meters(points_[i]), to = meters(points_[(i + 1) % count]);
        // Measured after scaling: a 0.8-pixel edge at scale 0.5 gets no fixture.
        if (b2Distance(from, to) * kPixelsPerMeter < kMinExtent) continue;
        b2EdgeShape edge;
        edge.SetTwoSided(from, to);
        def.shape = &edge;
        fixtures_.push_back(body.CreateFixture(&def));
    }
}

}  // namespace engine
