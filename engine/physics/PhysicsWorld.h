#pragma once
// The physics world of one scene (Scene::createWithPhysics): a solver world stepped at a fixed
// 1/60 s while the scene runs, bodies that follow or move their nodes, and contact begins
// dispatched after each step.
//
// A frame of dt adds dt to an accumulator; whole steps are taken from it, at most
// kMaxStepsPerFrame, and time beyond that is dropped, so that one long frame cannot make
// every later frame longer. Each step:
//   1. static and kinematic bodies are driven (by velocity, so that they push what they
//      meet) toward their node's world pose; a dynamic body whose node was moved by someone
//      else jumps to it;
//   2. the solver steps;
//   3. dynamic bodies place their nodes (through the parent's space);
//   4. contact begins found in the step are handed to the listeners, one call per begin and
//      listener. Listeners may change bodies, remove nodes, add or remove listeners.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class b2World;

namespace engine {

class EventListenerPhysicsContact;
class Node;
class PhysicsBody;
class Scene;

class PhysicsWorld : public Ref {
public:
    static constexpr double kStepSeconds = 1.0 / 60.0;
    static constexpr int kMaxStepsPerFrame = 4;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    // The world of `scene` (not retained: the scene owns the world).
    static PhysicsWorld* create(Scene* scene);
    ~PhysicsWorld() override;

    Scene* getScene() const { return scene_; }
    // Pixels/s²; non-finite values are ignored.
    Vec2 getGravity() const { return gravity_; }
    void setGravity(const Vec2& gravity);

    // Runs the steps a frame of `dt` seconds owes (the scene calls this every frame).
    void update(float dt);
    // Steps taken since the world was made.
    unsigned long getStepCount() const { return steps_; }

    // The listener lives with `node` (see EventListenerPhysicsContact). Ignored for a null
    // listener or node, or a listener already registered.
    void addContactListener(EventListenerPhysicsContact* listener, Node* node);

    // In the order they joined.
    const std::vector<PhysicsBody*>& getBodies() const { return bodies_; }

private:
    friend class PhysicsBody;
    struct Solver;
    explicit PhysicsWorld(Scene* scene);
    void addBody(PhysicsBody& body);
    void removeBody(PhysicsBody& body);
    void stepOnce(int stepsLeft);
    void followNodes(int stepsLeft);
    void placeNodes();
    void dispatchContacts();

    Scene* scene_;
    Vec2 gravity_;
    std::unique_ptr<Solver> solver_;
    std::vector<PhysicsBody*> bodies_;
    std::vector<RefPtr<EventListenerPhysicsContact>> listeners_;
    double accumulated_ = 0;
    unsigned long steps_ = 0;
};

}  // namespace engine
