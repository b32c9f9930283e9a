/*
 * Keeps a node's physics settings in pixels and degrees and mirrors them into a Box2D body, which
 * works in meters and radians. The factories reject unusable input, clamp the rest and share
 * withShape(). Settings live in fields, so the setters work with or without a solver body;
 * enterWorld() pushes the fields into the solver, and leaveWorld() reads the velocities back so
 * that motion carries over to the next world.
 */
#include "engine/physics/PhysicsBody.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using namespace physics_units;

namespace {

constexpr float kMinMass = 0.001f;

bool allFinite(const std::vector<Vec2>& points) {
    for (const Vec2& p : points)
        if (!isFinite(p)) return false;
    return true;
}

// The sum is clamped again, because a point and an offset that are each within the limit can add
// up to one beyond it.
std::vector<Vec2> clamped(const std::vector<Vec2>& points, const Vec2& offset) {
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (const Vec2& p : points) out.push_back(clampCoordinate(clampCoordinate(p) + clampCoordinate(offset)));
    return out;
}

// Whether the line has at least one edge the world would keep.
bool hasEdge(const std::vector<Vec2>& points, bool closed) {
    // An open line needs at least one point here, or count - 1 would wrap around; the factories
    // check for two or three first. A closed line has one more edge, which the modulo below leads
    // from the last point back to the first.
    const size_t count = points.size();
    const size_t edges = closed ? count : count - 1;
    for (size_t i = 0; i < edges; ++i) {
        const Vec2 d = points[(i + 1) % count] - points[i];
        if (std::sqrt(d.x * d.x + d.y * d.y) >= kMinExtent) return true;
    }
    return false;
}

std::vector<Vec2> rectangle(const Size& size, const Vec2& offset) {
    // Half extents around the center: a 100 by 40 size gives corners at -50, -20 and 50, 20 before
    // the offset. Thinner sides are raised to kMinExtent, so the box cannot collapse into a line.
    const float w = std::max(std::min(size.width, 2 * kMaxCoordinate), kMinExtent) * 0.5f;
    const float h = std::max(std::min(size.height, 2 * kMaxCoordinate), kMinExtent) * 0.5f;
    return clamped({Vec2(-w, -h), Vec2(w, -h), Vec2(w, h), Vec2(-w, h)}, offset);
}

bool goodSize(const Size& size) {
    return std::isfinite(size.width) && std::isfinite(size.height) && size.width > 0 && size.height > 0;
}

float goodBorder(float border) { return std::isfinite(border) ? clampf(border, 0.0f, kMaxCoordinate) : 0.0f; }

}  // namespace

// Takes ownership of the shape: it is deleted if the body cannot be allocated, and otherwise
// belongs to shapes_. The body is autoreleased, so a caller that wants to keep it must attach or
// retain it.
PhysicsBody* PhysicsBody::withShape(PhysicsShape* shape) {
    auto* body = new (std::nothrow) PhysicsBody();
    if (!body) {
        delete shape;
        return nullptr;
    }
    shape->body_ = body;
    body->shapes_.emplace_back(shape);
    // Lines have no area and so no mass: they make walls, not things that fall.
    body->type_ = shape->isEdge() ? Type::Static : Type::Dynamic;
    body->autorelease();
    return body;
}

PhysicsBody* PhysicsBody::createCircle(float radius, const PhysicsMaterial& material, const Vec2& offset) {
    if (!std::isfinite(radius) || radius <= 0 || !isFinite(offset)) return nullptr;
    const float r = clampf(radius, kMinExtent, kMaxCoordinate);
    return withShape(new (std::nothrow) PhysicsShape(PhysicsShape::Kind::Circle, material, 0, r,
                                                     clamped({Vec2()}, offset)));
}

PhysicsBody* PhysicsBody::createBox(const Size& size, const PhysicsMaterial& material, const Vec2& offset) {
    if (!goodSize(size) || !isFinite(offset)) return nullptr;
    return withShape(
        new (std::nothrow) PhysicsShape(PhysicsShape::Kind::Box, material, 0, 0, rectangle(size, offset)));
}

PhysicsBody* PhysicsBody::createEdgeBox(const Size& size, const PhysicsMaterial& material, float border,
                                        const Vec2& offset) {
    if (!goodSize(size) || !isFinite(offset)) return nullptr;
    return withShape(new (std::nothrow) PhysicsShape(PhysicsShape::Kind::EdgeBox, material, goodBorder(border), 0,
                                                     rectangle(size, offset)));
}

PhysicsBody* PhysicsBody::createEdgePolygon(const std::vector<Vec2>& points, const PhysicsMaterial& material,
                                            float border) {
    if (points.size() < 3 || !allFinite(points)) return nullptr;
    std::vector<Vec2> line = clamped(points, Vec2());
    if (!hasEdge(line, true)) return nullptr;
    return withShape(new (std::nothrow) PhysicsShape(PhysicsShape::Kind::EdgePolygon, material, goodBorder(border),
                                                     0, std::move(line)));
}

PhysicsBody* PhysicsBody::createEdgeChain(const std::vector<Vec2>& points, const PhysicsMaterial& material,
                                          float border, const Vec2& offset) {
    if (points.size() < 2 || !allFinite(points) || !isFinite(offset)) return nullptr;
    std::vector<Vec2> line = clamped(points, offset);
    if (!hasEdge(line, false)) return nullptr;
    return withShape(new (std::nothrow) PhysicsShape(PhysicsShape::Kind::EdgeChain, material, goodBorder(border), 0,
                                                     std::move(line)));
}

PhysicsBody::~PhysicsBody() {
    if (world_) world_->removeBody(*this);
}

void PhysicsBody::attach(Node* node) {
    if (node) node->setComponent(this);
}

void PhysicsBody::onOwnerEnter() {
    Scene* scene = getOwner()->getScene();
    PhysicsWorld* world = scene ? scene->getPhysicsWorld() : nullptr;
    // A body that already has a world is not added a second time.
    if (world && !world_) world->addBody(*this);
}

void PhysicsBody::onOwnerExit() {
    if (world_) world_->removeBody(*this);
}

void PhysicsBody::enterWorld(PhysicsWorld& world, b2Body& body, float scale) {
    world_ = &world;
    body_ = &body;
    // The order matters. Box2D computes mass only for dynamic bodies and from their fixtures, so
    // type and fixtures come before applyMass(). Changing fixed rotation recomputes the mass as
    // well, so that also has to happen before a requested mass is applied.
    body.SetType(static_cast<b2BodyType>(solverType()));
    for (auto& shape : shapes_) shape->createFixtures(body, scale);
    body.SetGravityScale(gravityEnabled_ ? 1.0f : 0.0f);
    body.SetFixedRotation(!rotationEnabled_);
    applyMass();
    body.SetLinearVelocity(toMeters(velocity_));
    // Positive angles turn the opposite way in the solver, hence the minus: 90 degrees per second
    // becomes about -1.57 radians per second.
    body.SetAngularVelocity(rotationEnabled_ ? -degreesToRadians(angularVelocity_) : 0.0f);
    placedPosition_ = getOwner()->getPosition();
    placedRotation_ = getOwner()->getRotation();
}

void PhysicsBody::leaveWorld() {
    // The velocities must be read while body_ is still set; once it is null, the getters return
    // the stored fields and the solver's latest motion would be lost.
    if (body_) {
        // Kept for a later return to a world.
        velocity_ = getVelocity();
        angularVelocity_ = getAngularVelocity();
    }
    for (auto& shape : shapes_) shape->forgetFixtures();
    world_ = nullptr;
    body_ = nullptr;
}

int PhysicsBody::solverType() const {
    switch (type_) {
        case Type::Dynamic: return b2_dynamicBody;
        case Type::Kinematic: return b2_kinematicBody;
        case Type::Static: break;
    }
    return b2_staticBody;
}

void PhysicsBody::setType(Type type) {
    if (type == type_) return;
    type_ = type;
    if (!body_) return;
    body_->SetType(static_cast<b2BodyType>(solverType()));
    // Box2D recomputes mass from the fixtures when the type changes, so a requested mass has to be
    // applied again.
    applyMass();
    if (isDynamic()) {
        placedPosition_ = getOwner()->getPosition();
        placedRotation_ = getOwner()->getRotation();
    }
}

void PhysicsBody::setGravityEnable(bool enabled) {
    gravityEnabled_ = enabled;
    if (!body_) return;
    body_->SetGravityScale(enabled ? 1.0f : 0.0f);
    // A sleeping body is not simulated, so without waking it a body at rest would hang in place
    // after gravity is turned on.
    body_->SetAwake(true);
}

void PhysicsBody::setRotationEnable(bool enabled) {
    if (enabled == rotationEnabled_) return;
    rotationEnabled_ = enabled;
    if (!body_) return;
    body_->SetFixedRotation(!enabled);
    // The node kept its own turn meanwhile; the body starts from it.
    if (enabled) body_->SetTransform(body_->GetPosition(), physics_units::angleOf(getOwner()->getNodeToWorldTransform()));
}

void PhysicsBody::setMass(float mass) {
    // Zero stands for no requested mass: NaN, infinity, zero and negative values all go back to
    // the mass computed from the shapes.
    mass_ = std::isfinite(mass) && mass > 0 ? clampf(mass, kMinMass, kMaxCoordinate) : 0.0f;
    applyMass();
}

// Replaces the mass computed from the fixtures with the requested one and scales the rotational
// inertia by the same ratio: shapes of mass 2 and inertia 4 with a requested mass of 6 end up with
// inertia 12.
void PhysicsBody::applyMass() {
    if (!body_ || !isDynamic()) return;
    // Starts again from the fixtures, so that clearing a requested mass brings back the computed
    // one instead of keeping the last override.
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    // A mass near 0 (asked for or from a tiny density) would overflow its inverse.
    const float mass = mass_ > 0 ? mass_ : std::max(data.mass, kMinMass);
    if (mass == data.mass) return;
    // The same spread of mass, scaled to the mass asked for.
    data.I = data.mass > 0 ? data.I * (mass / data.mass) : 0.0f;
    data.mass = mass;
    body_->SetMassData(&data);
    if (!rotationEnabled_) body_->SetFixedRotation(true);
}

float PhysicsBody::getMass() const {
    // Outside a world this is only the requested mass, so it is 0 when none was set, even for a
    // body whose shapes will have mass later.
    if (body_) return body_->GetMass();
    return mass_;
}

Vec2 PhysicsBody::getVelocity() const { return body_ ? toPixels(body_->GetLinearVelocity()) : velocity_; }

void PhysicsBody::setVelocity(const Vec2& pixelsPerSecond) {
    if (!isFinite(pixelsPerSecond)) return;
    // Each axis is clamped separately, so a diagonal velocity can exceed kMaxSpeed in length and
    // clamping can change its direction.
    velocity_ = Vec2(clampf(pixelsPerSecond.x, -kMaxSpeed, kMaxSpeed), clampf(pixelsPerSecond.y, -kMaxSpeed, kMaxSpeed));
    if (body_) body_->SetLinearVelocity(toMeters(velocity_));
}

float PhysicsBody::getAngularVelocity() const {
    return body_ ? -radiansToDegrees(body_->GetAngularVelocity()) : angularVelocity_;
}

void PhysicsBody::setAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return;
    angularVelocity_ = clampf(degreesPerSecond, -kMaxSpeed, kMaxSpeed);
    // The solver would still turn a body that may not rotate when told to spin.
    if (body_) body_->SetAngularVelocity(rotationEnabled_ ? -degreesToRadians(angularVelocity_) : 0.0f);
}

Vec2 PhysicsBody::getPosition() const {
    if (body_) return toPixels(body_->GetPosition());
    return getOwner() ? getOwner()->getWorldPosition() : Vec2();
}

void PhysicsBody::setPosition(const Vec2& world) {
    if (!isFinite(world)) return;
    const Vec2 target = clampCoordinate(world);
    Node* node = getOwner();
    if (node) {
        Node* parent = node->getParent();
        // The argument is in world coordinates, while a node's position is relative to its parent:
        // if the parent's space starts at 100, 0 without scale or rotation, the target 150, 20
        // becomes 50, 20.
        node->setPosition(parent ? parent->convertToNodeSpace(target) : target);
        placedPosition_ = node->getPosition();
    }
    if (body_) {
        // Node and solver body are moved together, and the body keeps its current angle.
        body_->SetTransform(toMeters(target), body_->GetAngle());
        body_->SetAwake(true);
    }
}

void PhysicsBody::refilter() {
    if (!body_) return;
    // Box2D does not recheck existing contacts by itself when filter data changes; Refilter()
    // marks a fixture's contacts for a new check, so each fixture needs the call.
    for (b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) fixture->Refilter();
}

}  // namespace engine
