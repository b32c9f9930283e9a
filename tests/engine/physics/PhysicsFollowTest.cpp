// Bodies and nodes keep to one pose: obstacles moved by actions drive their bodies (and push
// what they meet); dynamic bodies place their nodes, whatever their parents do.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionMove.h"
#include "engine/actions/ActionTransform.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using namespace engine;

float length(const Vec2& v) { return std::hypot(v.x, v.y); }

class PhysicsFollowTest : public PhysicsTest {
protected:
    PhysicsBody* bodyOf(Node* node) const { return static_cast<PhysicsBody*>(node->getComponent()); }
    // The offset shifts the shape away from the node's origin, which lets a node turn a box about
    // one of its ends.
    PhysicsBody* staticBox(const Size& size, const Vec2& offset = {}) {
        PhysicsBody* body = PhysicsBody::createBox(size, PhysicsMaterial{1.0f, 0.2f, 0.5f}, offset);
        body->setDynamic(false);
        return body;
    }
};

TEST_F(PhysicsFollowTest, AnObstacleMovedByAnActionPushesTheBallAheadOfIt) {
    const struct {
        bool moveParent;
        PhysicsBody::Type type;
        const char* why;
    } cases[] = {
        {false, PhysicsBody::Type::Static, "a static body's own node moves"},
        {true, PhysicsBody::Type::Static, "its parent moves"},
        {false, PhysicsBody::Type::Kinematic, "a kinematic body's node moves"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        startPhysicsScene();
        // The floor's top is at 400, so a ball of radius 10 placed at 410 touches it from the
        // start.
        PhysicsBody* floorBody = staticBox(Size(700, 20));
        place(floorBody, Vec2(360, 390));
        Node* rider = ball(10, Vec2(400, 410), 0.0f);
        Node* carrier = Node::create();
        physicsScene()->addChild(carrier);
        PhysicsBody* pusherBody = staticBox(Size(20, 60));
        // Overrides the static type from the helper, and does so before the body joins the world.
        pusherBody->setType(c.type);
        Node* pusher = place(pusherBody, Vec2(200, 430), Node::kInvalidTag, carrier);
        // 1200 px/s, 20 px a frame: as fast as the ball is wide.
        (c.moveParent ? carrier : pusher)->runAction(MoveBy::create(0.25, Vec2(300, 0)));
        float fastest = 0;
        // The move takes 15 frames and five more follow. The pusher's front face starts at 210 and
        // the ball's near edge at 390, so they meet after 180 px, around the ninth frame.
        for (int frame = 0; frame < 20; ++frame) {
            stepFrames(1);
            fastest = std::max(fastest, length(bodyOf(rider)->getVelocity()));
        }
        EXPECT_NEAR(pusherBody->getPosition().x, 500, 0.01f) << "the body reached its node";
        // The pusher's front face stops at 510, so a ball centred beyond that is still ahead of
        // it.
        EXPECT_GT(bodyOf(rider)->getPosition().x, 500 + 10) << "left behind or passed through";
        // The peak is compared because the ball may slow down later. A ball merely moved out of
        // the overlap would not come near the pusher's 1200 px/s.
        EXPECT_GT(fastest, 1000) << "pushed, not shoved aside";
    }
}

TEST_F(PhysicsFollowTest, ARotatingPaddleFlingsTheBallItCarries) {
    // The box reaches from the pivot at x 300 to 460 with its top at 406, so the ball starts 1 px
    // above it, 140 px out from the pivot.
    Node* pivot = place(staticBox(Size(160, 12), Vec2(80, 0)), Vec2(300, 400));
    Node* rider = ball(10, Vec2(440, 417), 0.0f);
    stepFrames(30);  // settles on the paddle's end
    const float restingY = bodyOf(rider)->getPosition().y;
    // Counter-clockwise, lifting the end.
    pivot->runAction(RotateBy::create(0.4, -90));
    float fastest = 0, highest = restingY;
    for (int frame = 0; frame < 60; ++frame) {
        stepFrames(1);
        fastest = std::max(fastest, length(bodyOf(rider)->getVelocity()));
        highest = std::max(highest, bodyOf(rider)->getPosition().y);
    }
    // 90 degrees in 0.4 s is about 3.9 rad/s, which at 140 px from the pivot makes some 550 px/s;
    // 400 leaves room for losses.
    EXPECT_GT(fastest, 400);
    EXPECT_GT(highest, restingY + 60);
}

TEST_F(PhysicsFollowTest, ADynamicBodyPlacesItsNodeWhateverItsParentIsAndJumpsWhereItsNodeIsPut) {
    const struct {
        Vec2 position;
        float rotation;
        float scale;
        bool parentMoves;
        const char* why;
    } cases[] = {
        {Vec2(0, 0), 0, 1, false, "a plain parent"},
        {Vec2(100, 200), 0, 1, false, "a moved parent"},
        {Vec2(100, 200), 30, 2, false, "a turned and scaled parent"},
        {Vec2(50, 80), -45, 0.5f, true, "a parent that moves and turns while the body flies"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        startPhysicsScene();
        Node* parent = Node::create();
        parent->setPosition(c.position);
        parent->setRotation(c.rotation);
        parent->setScale(c.scale);
        physicsScene()->addChild(parent);
        PhysicsBody* body = PhysicsBody::createBox(Size(20, 20));
        // Without gravity the path is exact: 60 px/s for one second takes x from 300 to 360 and
        // leaves y at 600.
        body->setGravityEnable(false);
        body->setVelocity(Vec2(60, 0));
        body->setAngularVelocity(90);
        Node* node = Node::create();
        body->attach(node);
        // The parent's pose is set before this, because the conversion depends on it; each row
        // thus starts at the same place in the world.
        node->setPosition(parent->convertToNodeSpace(Vec2(300, 600)));
        parent->addChild(node);
        if (c.parentMoves) {
            parent->runAction(MoveBy::create(1.0, Vec2(120, -40)));
            parent->runAction(RotateBy::create(1.0, 60));
        }
        stepFrames(60);
        EXPECT_NEAR(body->getPosition().x, 360, 0.05f);
        EXPECT_NEAR(body->getPosition().y, 600, 0.05f);
        EXPECT_NEAR(node->getWorldPosition().x, body->getPosition().x, 0.05f);
        EXPECT_NEAR(node->getWorldPosition().y, body->getPosition().y, 0.05f);
        // The node's turn in the world (its own plus its parent's): where it started, plus 90.
        const float worldTurn = node->getRotation() + parent->getRotation();
        // The remainder folds away whole turns. In the last row the parent goes from -45 to 15, so
        // the node's own turn must come to 30 for the sum to be 45, which is -45 + 90.
        EXPECT_NEAR(std::remainder(worldTurn - (c.rotation + 90), 360.0f), 0, 0.05f);

        // Put elsewhere by hand (or by an action), the body follows the node.
        node->setPosition(parent->convertToNodeSpace(Vec2(200, 300)));
        // Left at 60 px/s, the body would drift 1 px in the coming step, far beyond the tolerance.
        body->setVelocity(Vec2());
        stepFrames(1);
        EXPECT_NEAR(body->getPosition().x, 200, 0.05f);
        EXPECT_NEAR(body->getPosition().y, 300, 0.05f);
        // No frame runs before the checks, so setting the body's position has to move the node at
        // once.
        body->setPosition(Vec2(250, 350));
        EXPECT_NEAR(node->getWorldPosition().x, 250, 0.05f);
        EXPECT_NEAR(node->getWorldPosition().y, 350, 0.05f);
    }
}

TEST_F(PhysicsFollowTest, GravityRotationAndMassSwitchesTakeEffect) {
    Node* falling = ball(10, Vec2(200, 900));
    PhysicsBody* body = bodyOf(falling);
    body->setGravityEnable(false);
    stepFrames(30);
    EXPECT_EQ(body->getPosition().y, 900) << "no gravity, no fall";
    body->setGravityEnable(true);
    stepFrames(60);
    // v = g t after one second (the step integrates velocity first).
    EXPECT_NEAR(body->getVelocity().y, kGravity, 1.0f);

    body->setRotationEnable(false);
    body->setAngularVelocity(180);
    stepFrames(30);
    EXPECT_EQ(falling->getRotation(), 0) << "rotation off";
    body->setRotationEnable(true);
    // Set anew, so the result does not depend on what the switch did to the earlier value. Half a
    // second at 180 gives 90 degrees.
    body->setAngularVelocity(180);
    stepFrames(30);
    EXPECT_NEAR(falling->getRotation(), 90, 0.5f) << "clockwise-positive degrees/s";

    const float densityMass = body->getMass();
    body->setMass(250);
    EXPECT_FLOAT_EQ(body->getMass(), 250);
    // Zero is not taken as a mass: it drops the explicit value and brings back the one derived
    // from density.
    body->setMass(0);
    EXPECT_FLOAT_EQ(body->getMass(), densityMass);
}

TEST_F(PhysicsFollowTest, TheWorldStepsInFixedSixtiethsAndAtMostFourInOneFrame) {
    const struct {
        std::vector<float> frames;
        unsigned long steps;
    } cases[] = {
        {{1 / 60.0f, 1 / 60.0f, 1 / 60.0f}, 3},
        {{1 / 120.0f, 1 / 120.0f, 1 / 120.0f}, 1},
        {{1 / 30.0f}, 2},
        {{1.0f, 1 / 60.0f}, 5},  // the long frame's time beyond four steps is dropped
        {{0, -1, std::numeric_limits<float>::quiet_NaN()}, 0},
    };
    for (const auto& c : cases) {
        startPhysicsScene();
        // Starting the scene already runs a frame, so only the difference is counted.
        const unsigned long before = world()->getStepCount();
        // Called directly to choose the frame times. Three frames of 1/120 s make one step and
        // leave half a step over; the 1 s frame gives four, and the next frame just one because no
        // backlog is kept.
        for (float dt : c.frames) world()->update(dt);
        EXPECT_EQ(world()->getStepCount() - before, c.steps) << c.frames.size() << " frames from " << c.frames[0];
    }
}

TEST_F(PhysicsFollowTest, ABounceTakesTheProductOfBothShapesRestitutionSetBeforeOrAfterTheyMeet) {
    const struct {
        float ball, floor;
        bool setAfterJoining;
    } cases[] = {{1.0f, 0.5f, false}, {0.5f, 1.0f, false}, {0.8f, 0.8f, true}, {1.1f, 0.8f, true}};
    constexpr float kDrop = 200;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ball << " on " << c.floor);
        startPhysicsScene();
        PhysicsBody* floorBody = staticBox(Size(300, 20));
        // The ball's underside starts at 610 over a floor top of 410, a drop of exactly 200. Rows
        // that set restitution later start the ball at 0, so a value fixed on joining would show
        // as no bounce.
        Node* dropped = ball(10, Vec2(360, 410 + 10 + kDrop), c.setAfterJoining ? 0.0f : c.ball);
        place(floorBody, Vec2(360, 400));
        PhysicsShape* ballShape = bodyOf(dropped)->getShape(0);
        floorBody->getShape(0)->setRestitution(c.floor);
        if (c.setAfterJoining) ballShape->setRestitution(c.ball);
        bool bounced = false;
        float rebound = 0;
        for (int frame = 0; frame < 120; ++frame) {
            stepFrames(1);
            // Stays true once the ball has first moved upwards. Without it the starting height of
            // 200 would count as the rebound.
            bounced = bounced || bodyOf(dropped)->getVelocity().y > 0;
            if (bounced) rebound = std::max(rebound, bodyOf(dropped)->getPosition().y - 10 - 410);
        }
        const float e = c.ball * c.floor;
        // Speed after the bounce scales with e and height with its square: 1.0 on 0.5 gives 0.25 *
        // 200 = 50 px, and 0.8 on 0.8 about 82 px. The tolerance is 20 px.
        EXPECT_NEAR(rebound, e * e * kDrop, 0.1f * kDrop);
    }
}

}  // namespace
}  // namespace physics_test
