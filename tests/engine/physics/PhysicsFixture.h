#pragma once
// A running scene with a physics world (gravity (0, -500) as the game sets it) and helpers to
// put bodies on nodes and hear contacts.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/physics/EventListenerPhysicsContact.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/EngineFixture.h"

namespace physics_test {

constexpr float kGravity = -500.0f;

class PhysicsTest : public test_support::EngineTest {
protected:
    void SetUp() override;
    // Replaces the running scene with a fresh physics scene (for a second run in one test).
    void startPhysicsScene();
    engine::Scene* physicsScene() const { return scene_; }
    engine::PhysicsWorld* world() const { return scene_->getPhysicsWorld(); }
    // A node at `position` under `parent` (the scene when null) carrying `body`.
    engine::Node* place(engine::PhysicsBody* body, const engine::Vec2& position, int tag = engine::Node::kInvalidTag,
                        engine::Node* parent = nullptr);
    // A dynamic ball that reports contacts with everything.
    engine::Node* ball(float radius, const engine::Vec2& position, float restitution = 0.3f, int tag = 0);
    // A static edge box of `size` centred on `centre`, the walls everything is dropped into.
    engine::Node* walls(const engine::Size& size, const engine::Vec2& centre, int tag = engine::Node::kInvalidTag);

private:
    engine::Scene* scene_ = nullptr;
};

// The contact begins heard by a listener on a node, as pairs of tags (A, B).
class ContactLog {
public:
    ContactLog(engine::PhysicsWorld* world, engine::Node* owner);
    const std::vector<std::pair<int, int>>& begins() const { return begins_; }
    engine::EventListenerPhysicsContact* listener() const { return listener_.get(); }
    // Runs after each begin is noted.
    std::function<void(engine::PhysicsContact&)> then;

private:
    std::vector<std::pair<int, int>> begins_;
    engine::RefPtr<engine::EventListenerPhysicsContact> listener_;  // held: the test asks it after its node is gone
};

}  // namespace physics_test
