/*
 * Starts a physics scene, puts bodies on nodes in it and records the contacts they make as pairs
 * of tags. Nodes placed without a parent go into the scene started last, so a scene must be
 * started first, and pointers from before a restart are out of date.
 */
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {

using namespace engine;

void PhysicsTest::SetUp() {
    EngineTest::SetUp();
    startPhysicsScene();
}

void PhysicsTest::startPhysicsScene() {
    scene_ = Scene::createWithPhysics();
    ASSERT_NE(scene_, nullptr);
    scene_->getPhysicsWorld()->setGravity(Vec2(0, kGravity));
    director()->replaceScene(scene_);
    // The director switches scenes during a frame, so one has to pass before the new scene counts
    // as running.
    stepFrames(1);
    ASSERT_EQ(director()->getRunningScene(), scene_);
}

Node* PhysicsTest::place(PhysicsBody* body, const Vec2& position, int tag, Node* parent) {
    Node* node = Node::create();
    node->setPosition(position);
    node->setTag(tag);
    body->attach(node);
    (parent ? parent : scene_)->addChild(node);
    return node;
}

Node* PhysicsTest::ball(float radius, const Vec2& position, float restitution, int tag) {
    PhysicsBody* body = PhysicsBody::createCircle(radius, PhysicsMaterial{1.0f, restitution, 0.5f});
    body->setContactTestBitmask(PhysicsBody::kAllBits);
    return place(body, position, tag);
}

Node* PhysicsTest::walls(const Size& size, const Vec2& centre, int tag) {
    return place(PhysicsBody::createEdgeBox(size, PhysicsMaterial{1.0f, 0.3f, 0.5f}), centre, tag);
}

ContactLog::ContactLog(PhysicsWorld* world, Node* owner) : listener_(EventListenerPhysicsContact::create()) {
    listener_->onContactBegin = [this](PhysicsContact& contact) {
        // The tags are noted before the callback runs, since that may remove the nodes.
        begins_.emplace_back(contact.getNodeA()->getTag(), contact.getNodeB()->getTag());
        if (then) then(contact);
        return true;
    };
    world->addContactListener(listener_.get(), owner);
}

}  // namespace physics_test
