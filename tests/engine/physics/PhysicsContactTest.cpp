// Contact begins: which pairs are reported, how often, to whom, and that listeners may tear
// down what they are told about.
#include <algorithm>

#include "tests/engine/physics/PhysicsFixture.h"
#include "engine/input/EventDispatcher.h"

namespace physics_test {
namespace {

using namespace engine;

// The ball's tag is the smaller of the two, so a pair heard in either order can be sorted with min
// and max and then compared.
constexpr int kBallTag = 0;
constexpr int kFloorTag = 7;

class PhysicsContactTest : public PhysicsTest {
protected:
    // A dead ball (restitution 0) 40 px over a floor box: it lands once and stays.
    void SetUp() override {
        // Tests with a table call this again for each row, which replaces the scene and both node
        // pointers. The floor's top is at 410 and the ball's underside at 440, so under gravity
        // 500 the ball touches after about 0.35 s, some 21 frames.
        PhysicsTest::SetUp();
        PhysicsBody* floorBody = PhysicsBody::createBox(Size(300, 20), PhysicsMaterial{1.0f, 0.0f, 0.5f});
        floorBody->setDynamic(false);
        floor_ = place(floorBody, Vec2(360, 400), kFloorTag);
        ball_ = ball(10, Vec2(360, 450), 0.0f, kBallTag);
    }
    // Valid just for nodes built by the fixture's helpers, whose component is a body; the cast
    // itself checks nothing.
    PhysicsBody* bodyOf(Node* node) const { return static_cast<PhysicsBody*>(node->getComponent()); }
    Node* floor_ = nullptr;
    Node* ball_ = nullptr;
};

TEST_F(PhysicsContactTest, MasksDecideWhetherABeginIsReportedAndWhetherTheBodiesMeetAtAll) {
    constexpr uint32_t kAll = PhysicsBody::kAllBits;
    const struct {
        uint32_t ballCategory, ballTest, floorCategory, floorTest, floorCollision;
        bool reported, landed;
        const char* why;
    } cases[] = {
        {kAll, 0, kAll, 0, kAll, false, true, "contact tests are off by default"},
        {0x1, 0, kAll, 0x1, kAll, true, true, "the floor tests the ball's category"},
        {0x1, 0x2, 0x2, 0, kAll, true, true, "the ball tests the floor's category"},
        {0x1, 0x4, 0x2, 0x8, kAll, false, true, "neither tests the other's category"},
        {0x1, kAll, kAll, kAll, 0x2, false, false, "the floor does not collide with the ball's category"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Fresh bodies for each row, so no mask carries over. The body pointers have to be fetched
        // after this, since it replaces both nodes.
        SetUp();
        PhysicsBody* ballBody = bodyOf(ball_);
        PhysicsBody* floorBody = bodyOf(floor_);
        ballBody->setCategoryBitmask(c.ballCategory);
        // The ball helper switches contact tests on for all categories, so the rows that want 0
        // must write it too.
        ballBody->setContactTestBitmask(c.ballTest);
        floorBody->setCategoryBitmask(c.floorCategory);
        floorBody->setContactTestBitmask(c.floorTest);
        // In the last row 0x2 & 0x1 is 0, so the floor refuses the ball. That refusal by one side
        // is expected to stop both the landing and the report, although both test masks accept
        // everything.
        floorBody->setCollisionBitmask(c.floorCollision);
        ContactLog log(world(), physicsScene());
        stepFrames(120);
        EXPECT_EQ(log.begins().size(), c.reported ? 1u : 0u);
        // A landed ball rests with its centre near 420, the floor's top plus its radius. One that
        // fell through would be hundreds of pixels below after two seconds, so 400 separates the
        // two.
        EXPECT_EQ(ballBody->getPosition().y > 400, c.landed) << ballBody->getPosition().y;
    }
}

TEST_F(PhysicsContactTest, EachBeginReachesEveryListenerOnceWithBothTags) {
    ContactLog onScene(world(), physicsScene());
    ContactLog onFloor(world(), floor_);
    stepFrames(120);
    for (const ContactLog* log : {&onScene, &onFloor}) {
        ASSERT_EQ(log->begins().size(), 1u);
        // Which body comes first in a contact is not something this test relies on.
        const auto [a, b] = log->begins()[0];
        EXPECT_EQ(std::min(a, b), kBallTag);
        EXPECT_EQ(std::max(a, b), kFloorTag);
    }
    // A bouncing ball begins again at every bounce.
    bodyOf(ball_)->setVelocity(Vec2(0, 300));
    // Thrown up at 300 px/s, the ball rises 90 px and is back after 1.2 s, or 72 frames. With
    // restitution 0 it then stays down, which adds exactly one begin to the first.
    stepFrames(240);
    EXPECT_EQ(onScene.begins().size(), 2u);
}

TEST_F(PhysicsContactTest, AListenerWhoseNodeIsGoneDisabledOrElsewhereIsNotCalled) {
    Node* gone = Node::create();
    physicsScene()->addChild(gone);
    ContactLog onGone(world(), gone);
    Node* outside = Node::create();  // never in the scene
    // Nothing adopts this node, so without a reference of its own it would be gone once frames
    // run. The release at the end balances it.
    outside->retain();
    ContactLog onOutside(world(), outside);
    ContactLog disabled(world(), physicsScene());
    disabled.listener()->setEnabled(false);
    ContactLog kept(world(), physicsScene());
    // Removed only after its listener was registered, so what is tested is that leaving the scene
    // ends an existing registration.
    gone->removeFromParent();
    stepFrames(120);
    EXPECT_TRUE(onGone.begins().empty());
    EXPECT_FALSE(onGone.listener()->isRegistered());
    EXPECT_TRUE(onOutside.begins().empty());
    EXPECT_TRUE(disabled.begins().empty());
    // The control: it proves that the contact did happen, so the empty logs mean something.
    EXPECT_EQ(kept.begins().size(), 1u);
    outside->release();
}

TEST_F(PhysicsContactTest, ListenersMayRemoveNodesChangeBodiesAndAddListenersInTheirCall) {
    enum class Removes { TheBall, TheFloor, ItsOwnNode, EverythingInTheScene, NothingButTurnsGravityOff };
    const struct {
        Removes what;
        size_t secondHears;  // the later listener on the same node
        size_t bodiesLeft;
        const char* why;
    } cases[] = {
        {Removes::TheBall, 0, 1, "the ball removes itself in its own contact"},
        {Removes::TheFloor, 0, 1, "the other body goes"},
        {Removes::ItsOwnNode, 0, 2, "the listener's node goes, and with it the later listener on it"},
        {Removes::EverythingInTheScene, 0, 0, "the whole board goes"},
        {Removes::NothingButTurnsGravityOff, 1, 2, "the ball is sent back up without gravity"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        SetUp();
        // A node without a body, so removing it silences its listeners but leaves both bodies in
        // the world.
        Node* owner = Node::create();
        physicsScene()->addChild(owner);
        // Registered before the second log, and the test counts on it being called first: what it
        // does in its callback decides whether the second still hears the contact.
        ContactLog first(world(), c.what == Removes::TheBall ? ball_ : owner);
        ContactLog second(world(), c.what == Removes::TheBall ? ball_ : owner);
        ContactLog added(world(), physicsScene());
        added.listener()->setEnabled(false);
        first.then = [&](PhysicsContact& contact) {
            switch (c.what) {
                case Removes::TheBall: ball_->removeFromParent(); break;
                case Removes::TheFloor: floor_->removeFromParent(); break;
                case Removes::ItsOwnNode: owner->removeFromParent(); break;
                case Removes::EverythingInTheScene: physicsScene()->removeAllChildren(); break;
                case Removes::NothingButTurnsGravityOff:
                    // Either body may be A, so gravity goes off on both instead of working out
                    // which is the ball.
                    contact.getBodyA()->setGravityEnable(false);
                    contact.getBodyB()->setGravityEnable(false);
                    bodyOf(ball_)->setVelocity(Vec2(0, 100));
                    break;
            }
            ContactLog late(world(), physicsScene());  // registered mid-dispatch, unregistered as it goes
            // The log dies at the end of this callback while its listener's lambda still points to
            // it, so the listener is switched off and removed first.
            late.listener()->setEnabled(false);
            Director::getInstance()->getEventDispatcher().removeEventListener(late.listener());
        };
        stepFrames(120);
        ASSERT_EQ(first.begins().size(), 1u);
        // Once a body of the pair is out, later listeners hear nothing of it.
        EXPECT_EQ(second.begins().size(), c.secondHears);
        EXPECT_EQ(world()->getBodies().size(), c.bodiesLeft);
        for (PhysicsBody* body : world()->getBodies()) EXPECT_EQ(body->getWorld(), world());
        if (c.what == Removes::NothingButTurnsGravityOff) {
            // From about 420 at frame 21, 100 px/s over the remaining frames adds some 165 px. If
            // the changes made during the callback were lost, the ball would still lie near 420.
            EXPECT_GT(bodyOf(ball_)->getPosition().y, 450);
        }
    }
}

TEST_F(PhysicsContactTest, ABodyLeavesTheWorldWhenItsNodeLeavesOrDiesAndComesBackWithIt) {
    stepFrames(1);  // the node's maker lets go of it
    // Two separate references: this one lets the body be questioned after its node has died, the
    // next keeps the node alive while it is out of the scene.
    RefPtr<PhysicsBody> held(bodyOf(ball_));
    RefPtr<Node> ballNode(ball_);
    ball_->removeFromParent();
    EXPECT_EQ(held->getWorld(), nullptr);
    EXPECT_EQ(world()->getBodies().size(), 1u);
    physicsScene()->addChild(ball_);
    EXPECT_EQ(held->getWorld(), world());
    // The scene holds the node again by now, so dropping this reference does not end it; the
    // removal that follows does, and ball_ must not be used afterwards.
    ballNode = nullptr;
    ball_->removeFromParent();  // the last reference to the node
    EXPECT_EQ(held->getWorld(), nullptr);
    EXPECT_EQ(held->getNode(), nullptr);
    // Steps the world while the body still exists without a node, to show that nothing reaches for
    // it.
    stepFrames(10);
    // The world going first (the scene replaced) leaves bodies nothing to point at.
    RefPtr<PhysicsBody> floorBody(bodyOf(floor_));
    // From here on world() would go through the replaced scene, so only the held body is asked.
    director()->replaceScene(Scene::create());
    stepFrames(2);
    EXPECT_EQ(floorBody->getWorld(), nullptr);
}

}  // namespace
}  // namespace physics_test
