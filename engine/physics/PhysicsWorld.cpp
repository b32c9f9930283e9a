#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/physics/EventListenerPhysicsContact.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsUnits.h"

namespace engine {

using namespace physics_units;

namespace {

// Below this (metres, radians) a following body counts as on its node's pose.
constexpr float kFollowTolerance = 1e-6f;

PhysicsShape* shapeOf(b2Fixture* fixture) {
    return reinterpret_cast<PhysicsShape*>(fixture->GetUserData().pointer);
}

float wrapAngle(float radians) {
    return std::remainder(radians, 2.0f * kPi);
}

}  // namespace

// The solver's world and the hooks it calls while it steps (when it is locked): they only
// filter and take notes.
struct PhysicsWorld::Solver : b2ContactListener, b2ContactFilter {
    struct Begin {
        RefPtr<PhysicsBody> bodyA, bodyB;
        PhysicsShape* shapeA;
        PhysicsShape* shapeB;
    };

    explicit Solver(const b2Vec2& gravity) : world(gravity) {
        world.SetContactListener(this);
        world.SetContactFilter(this);
    }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const PhysicsBody* bodyA = shapeOf(a)->getBody();
        const PhysicsBody* bodyB = shapeOf(b)->getBody();
        return (bodyA->getCategoryBitmask() & bodyB->getCollisionBitmask()) != 0 &&
               (bodyB->getCategoryBitmask() & bodyA->getCollisionBitmask()) != 0;
    }

    void BeginContact(b2Contact* contact) override {
        PhysicsShape* a = shapeOf(contact->GetFixtureA());
        PhysicsShape* b = shapeOf(contact->GetFixtureB());
        PhysicsBody* bodyA = a->getBody();
        PhysicsBody* bodyB = b->getBody();
        if ((bodyA->getCategoryBitmask() & bodyB->getContactTestBitmask()) == 0 &&
            (bodyB->getCategoryBitmask() & bodyA->getContactTestBitmask()) == 0)
            return;
        // A ball meeting two edges of one chain at their corner is one contact, not two.
        for (const Begin& seen : begins)
            if ((seen.bodyA == bodyA && seen.bodyB == bodyB) || (seen.bodyA == bodyB && seen.bodyB == bodyA)) return;
        begins.push_back(Begin{RefPtr<PhysicsBody>(bodyA), RefPtr<PhysicsBody>(bodyB), a, b});
    }

    // Bounce and grip of a pair are the product of the two shapes' (the solver would take the
    // larger bounce), so that a lively ball on a damped peg bounces less than on a lively
    // one; set on every step of the touch, as either shape may change meanwhile.
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        const PhysicsShape* a = shapeOf(contact->GetFixtureA());
        const PhysicsShape* b = shapeOf(contact->GetFixtureB());
        contact->SetRestitution(a->getRestitution() * b->getRestitution());
        contact->SetFriction(a->getFriction() * b->getFriction());
    }

    b2World world;
    std::vector<Begin> begins;
};

PhysicsWorld* PhysicsWorld::create(Scene* scene) {
    auto* world = new (std::nothrow) PhysicsWorld(scene);
    if (world) world->autorelease();
    return world;
}

PhysicsWorld::PhysicsWorld(Scene* scene) : scene_(scene), solver_(std::make_unique<Solver>(b2Vec2(0, 0))) {}

PhysicsWorld::~PhysicsWorld() {
    // Bodies still in (a scene dropped without its exit) forget the world before it goes.
    for (PhysicsBody* body : bodies_) body->leaveWorld();
    bodies_.clear();
}

void PhysicsWorld::setGravity(const Vec2& gravity) {
    if (!isFinite(gravity)) return;
    gravity_ = clampCoordinate(gravity);
    solver_->world.SetGravity(toMeters(gravity_));
}

void PhysicsWorld::addContactListener(EventListenerPhysicsContact* listener, Node* node) {
    if (!listener || !node || listener->isRegistered()) return;
    // The dispatcher ties the listener to the node's life; it never sends it touches or keys.
    Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    listeners_.emplace_back(listener);
}

void PhysicsWorld::addBody(PhysicsBody& body) {
    Node* node = body.getNode();
    b2BodyDef def;
    const AffineTransform& world = node->getNodeToWorldTransform();
    def.position = toMeters(clampCoordinate(node->getWorldPosition()));
    def.angle = angleOf(world);
    b2Body* solverBody = solver_->world.CreateBody(&def);
    // Shapes take the node's size in the world as it is now.
    const float scale = std::sqrt(std::fabs(world.a * world.d - world.b * world.c));
    body.enterWorld(*this, *solverBody, std::isfinite(scale) && scale > 0 ? scale : 1.0f);
    bodies_.push_back(&body);
}

void PhysicsWorld::removeBody(PhysicsBody& body) {
    auto it = std::find(bodies_.begin(), bodies_.end(), &body);
    if (it != bodies_.end()) bodies_.erase(it);
    b2Body* solverBody = body.solverBody();
    body.leaveWorld();
    if (solverBody) solver_->world.DestroyBody(solverBody);
}

void PhysicsWorld::update(float dt) {
    if (!std::isfinite(dt) || dt <= 0) return;
    accumulated_ += dt;
    // Frames of exactly one step must not lose one now and then to rounding.
    constexpr double kSlack = 1e-6;
    int steps = 0;
    while (accumulated_ + kSlack >= kStepSeconds && steps < kMaxStepsPerFrame) {
        accumulated_ -= kStepSeconds;
        ++steps;
    }
    if (steps == kMaxStepsPerFrame) accumulated_ = 0;
    for (int i = 0; i < steps; ++i) stepOnce(steps - i);
}

void PhysicsWorld::stepOnce(int stepsLeft) {
    followNodes(stepsLeft);
    solver_->world.Step(static_cast<float>(kStepSeconds), kVelocityIterations, kPositionIterations);
    ++steps_;
    placeNodes();
    dispatchContacts();
}

void PhysicsWorld::followNodes(int stepsLeft) {
    // The node's pose was set for the end of this frame: the steps left share the way there.
    const float seconds = static_cast<float>(kStepSeconds) * static_cast<float>(stepsLeft);
    for (PhysicsBody* body : bodies_) {
        Node* node = body->getNode();
        b2Body* solverBody = body->solverBody();
        if (!node || !solverBody) continue;
        if (body->isDynamic()) {
            if (node->getPosition() == body->placedPosition_ && node->getRotation() == body->placedRotation_) continue;
            const float angle = body->isRotationEnabled() ? angleOf(node->getNodeToWorldTransform()) : solverBody->GetAngle();
            solverBody->SetTransform(toMeters(clampCoordinate(node->getWorldPosition())), angle);
            solverBody->SetAwake(true);
            body->placedPosition_ = node->getPosition();
            body->placedRotation_ = node->getRotation();
            continue;
        }
        const b2Vec2 target = toMeters(clampCoordinate(node->getWorldPosition()));
        const b2Vec2 move = target - solverBody->GetPosition();
        const float turn = wrapAngle(angleOf(node->getNodeToWorldTransform()) - solverBody->GetAngle());
        const bool still = std::fabs(move.x) < kFollowTolerance && std::fabs(move.y) < kFollowTolerance &&
                           std::fabs(turn) < kFollowTolerance;
        if (still) {
            if (solverBody->GetType() == b2_kinematicBody) {
                solverBody->SetLinearVelocity(b2Vec2(0, 0));
                solverBody->SetAngularVelocity(0);
            }
            continue;
        }
        // A static body that starts to move is driven as a kinematic one from then on (a
        // static one cannot have a velocity).
        if (solverBody->GetType() == b2_staticBody) solverBody->SetType(b2_kinematicBody);
        solverBody->SetLinearVelocity((1.0f / seconds) * move);
        solverBody->SetAngularVelocity(turn / seconds);
    }
}

void PhysicsWorld::placeNodes() {
    for (size_t i = 0; i < bodies_.size(); ++i) {
        PhysicsBody* body = bodies_[i];
        Node* node = body->getNode();
        if (!body->isDynamic() || !node) continue;
        const b2Body* solverBody = body->solverBody();
        const Vec2 world = toPixels(solverBody->GetPosition());
        Node* parent = node->getParent();
        node->setPosition(parent ? parent->convertToNodeSpace(world) : world);
        if (body->isRotationEnabled()) {
            const float parentAngle = parent ? angleOf(parent->getNodeToWorldTransform()) : 0.0f;
            node->setRotation(-radiansToDegrees(solverBody->GetAngle() - parentAngle));
        }
        body->placedPosition_ = node->getPosition();
        body->placedRotation_ = node->getRotation();
    }
}

void PhysicsWorld::dispatchContacts() {
    if (solver_->begins.empty()) return;
    std::vector<Solver::Begin> begins;
    begins.swap(solver_->begins);
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [](const RefPtr<EventListenerPhysicsContact>& l) { return !l->isRegistered(); }),
                     listeners_.end());
    const std::vector<RefPtr<EventListenerPhysicsContact>> listeners = listeners_;
    for (const Solver::Begin& begin : begins) {
        for (const auto& listener : listeners) {
            // A body taken out by an earlier call has no contact any more.
            if (begin.bodyA->getWorld() != this || begin.bodyB->getWorld() != this) break;
            Node* owner = listener->getAssociatedNode();
            if (!listener->isRegistered() || !listener->isEnabled() || listener->isPaused() || !owner ||
                !owner->isRunning() || owner->getScene() != scene_ || !listener->onContactBegin)
                continue;
            RefPtr<Node> keepOwner(owner);
            RefPtr<Node> keepA(begin.bodyA->getNode());
            RefPtr<Node> keepB(begin.bodyB->getNode());
            PhysicsContact contact(begin.shapeA, begin.shapeB);
            listener->onContactBegin(contact);
        }
    }
}

}  // namespace engine
