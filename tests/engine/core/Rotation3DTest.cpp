// Turns about x and y: what the 3-D rotate actions do over time and how a turned flat node
// draws.
#include "engine/core/Rotation3D.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vec3;

class Rotation3DTest : public test_support::EngineTest {
protected:
    engine::Node* onStage() {
        engine::Node* node = engine::Node::create();
        scene()->addChild(node);
        return node;
    }
};

// A die thrown to (2160 + x, 1440 + y, 1440 + z) spins through every degree of the way rather
// than taking the short way to an equal angle, and rests on the target exactly.
TEST_F(Rotation3DTest, RotateToInDepthSpinsTheWholeDifferenceAndRotateByWobbles) {
    engine::Node* die = onStage();
    die->setRotation3D(Vec3(230, 60, 96));
    const Vec3 target(2160 + 90, 1440 + 180, 1440 + 45);
    die->runAction(engine::EaseSineOut::create(engine::RotateTo::create(1.4, target)));
    float lastX = die->getRotation3D().x;
    for (int frame = 0; frame < 84; ++frame) {
        stepFrames(1);
        ASSERT_GE(die->getRotation3D().x, lastX) << "frame " << frame;
        lastX = die->getRotation3D().x;
    }
    EXPECT_EQ(die->getRotation3D(), target);

    // A y wobble out and back leaves x and z alone.
    die->runAction(engine::Sequence::create(engine::RotateBy::create(0.25, Vec3(0, 20, 0)),
                                            engine::RotateBy::create(0.5, Vec3(0, -40, 0)),
                                            engine::RotateBy::create(0.25, Vec3(0, 20, 0))));
    step(0.25);
    EXPECT_NEAR(die->getRotation3D().y, target.y + 20, 1e-3);
    step(0.5);
    EXPECT_NEAR(die->getRotation3D().y, target.y - 20, 1e-3);
    step(0.25);
    EXPECT_NEAR(die->getRotation3D().y, target.y, 1e-3);
    EXPECT_EQ(die->getRotation3D().x, target.x);
    EXPECT_EQ(die->getRotation3D().z, target.z);
}

// A flat node turned about x or y draws its plane as seen straight on.
TEST_F(Rotation3DTest, ATurnedFlatNodeDrawsItsPlaneSeenStraightOn) {
    struct Case {
        Vec3 turn;
        float sx, sy;
        float a, b, c, d;
    };
    const float h = std::sqrt(0.5f);
    const Case cases[] = {
        {{0, 180, 0}, 1, 1, -1, 0, 0, 1},      // a mirror about the vertical
        {{180, 0, 0}, 1, 1, 1, 0, 0, -1},      // upside down
        {{90, 0, 0}, 1, 1, 1, 0, 0, 0},        // edge-on: height collapses
        {{0, 90, 0}, 1, 1, 0, 0, 0, 1},        // edge-on: width collapses
        {{0, 60, 0}, 2, 3, 1, 0, 0, 3},        // foreshortened to cos 60 of its width
        {{0, 180, 90}, 1, 1, 0, 1, 1, 0},      // mirrored, then a quarter turn clockwise
        {{45, 0, 0}, 1, 1, 1, 0, 0, h},
    };
    engine::Node* node = onStage();
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "turn " << k.turn.x << "," << k.turn.y << "," << k.turn.z);
        node->setScale(k.sx, k.sy);
        node->setRotation3D(k.turn);
        const engine::AffineTransform& t = node->getNodeToParentTransform();
        EXPECT_NEAR(t.a, k.a, 1e-5);
        EXPECT_NEAR(t.b, k.b, 1e-5);
        EXPECT_NEAR(t.c, k.c, 1e-5);
        EXPECT_NEAR(t.d, k.d, 1e-5);
    }
    // Back to a turn about z alone: the very bits a node never tilted has.
    node->setScale(1.5f, 0.75f);
    node->setRotation3D(Vec3(0, 0, 37));
    engine::Node* flat = onStage();
    flat->setScale(1.5f, 0.75f);
    flat->setRotation(37);
    const engine::AffineTransform& t = node->getNodeToParentTransform();
    const engine::AffineTransform& u = flat->getNodeToParentTransform();
    EXPECT_EQ(t.a, u.a);
    EXPECT_EQ(t.b, u.b);
    EXPECT_EQ(t.c, u.c);
    EXPECT_EQ(t.d, u.d);
    const float r = engine::degreesToRadians(-37);
    EXPECT_EQ(u.a, std::cos(r) * 1.5f);
    EXPECT_EQ(u.c, -std::sin(r) * 0.75f);
}

}  // namespace
