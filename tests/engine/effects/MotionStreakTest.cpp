/*
 * Checks the ribbon a moving MotionStreak leaves: when points are taken, how they fade and what is
 * drawn from them. Tests move the node and step frames, 60 to the second, then read the points or
 * the commands of a scene visit. Positions are set before the step because it is the step that
 * samples them.
 */
#include "engine/effects/MotionStreak.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/effects/EffectsFixture.h"

namespace {

using engine::MotionStreak;
using engine::Vec2;

class MotionStreakTest : public effects_test::EffectsTest {
protected:
    // Fades in 0.5 s (30 frames), takes points 5 apart, 20 wide.
    MotionStreak* streak(engine::Node* parent = nullptr) {
        MotionStreak* s = MotionStreak::create(0.5f, 5, 20, engine::Color3B(255, 200, 100), "images/dot_16.png");
        (parent ? parent : scene())->addChild(s);
        return s;
    }
    // Visits the scene as a frame would, with a renderer of its own, so the commands returned come
    // from this one visit.
    std::vector<engine::DrawCommand> drawn() {
        engine::Renderer renderer;
        renderer.enabled = true;
        scene()->visit(renderer, engine::AffineTransform::identity(), 255, engine::Color3B::white());
        return renderer.commands();
    }
};

TEST_F(MotionStreakTest, TakesAPointOnlyAfterMovingTheMinimumSegment) {
    MotionStreak* s = streak();
    s->setPosition(100, 100);
    stepFrames(1);
    ASSERT_EQ(s->getPointCount(), 1u);
    // Offsets of 3 and 4 give a distance of 5, so this pins the limit as inclusive.
    s->setPosition(103, 104);  // exactly 5 away
    stepFrames(1);
    EXPECT_EQ(s->getPointCount(), 2u);
    s->setPosition(106, 104);  // 3 away from the last point
    stepFrames(1);
    EXPECT_EQ(s->getPointCount(), 2u);
    s->setVisible(false);      // hidden streaks keep their ribbon going
    // The distance counts from the last point taken, (103, 104), not from the last position: 7 is
    // enough, though the step from 106 is only 4.
    s->setPosition(110, 104);
    stepFrames(1);
    EXPECT_EQ(s->getPointCount(), 3u);
    EXPECT_EQ(s->getPoints().back().pos, Vec2(110, 104));
}

TEST_F(MotionStreakTest, PointsFadeOverTheFadeTimeAndAreThenDropped) {
    MotionStreak* s = streak();
    stepFrames(1);                 // the first point, at full strength
    s->setPosition(50, 0);
    stepFrames(1);
    stepFrames(14);
    ASSERT_EQ(s->getPointCount(), 2u);
    // The first point is one frame older than the second: 15 of 30 frames leave 0.5, 14 leave
    // about 0.533.
    EXPECT_NEAR(s->getPoints()[0].alpha, 1 - 15.0f / 30, 1e-4);
    EXPECT_NEAR(s->getPoints()[1].alpha, 1 - 14.0f / 30, 1e-4);
    stepFrames(14);
    EXPECT_EQ(s->getPointCount(), 2u);
    stepFrames(1);                 // 30 frames after it was taken
    ASSERT_EQ(s->getPointCount(), 1u);
    EXPECT_EQ(s->getPoints()[0].pos, Vec2(50, 0));
    stepFrames(1);                 // the last one goes; standing still starts a fresh ribbon
    ASSERT_EQ(s->getPointCount(), 1u);
    EXPECT_FLOAT_EQ(s->getPoints()[0].alpha, 1);
}

TEST_F(MotionStreakTest, PointsNeverExceedWhatTheFadeTimeHolds) {
    MotionStreak* s = streak();
    for (int i = 0; i < 200; ++i) {
        s->setPosition(static_cast<float>(i * 10), 0);
        stepFrames(1);
        // Each step moves 10, twice the minimum, so every frame takes a point and only fading
        // keeps the count down.
        ASSERT_LE(s->getPointCount(), s->getMaxPoints());
    }
    EXPECT_GE(s->getPointCount(), 29u);
}

TEST_F(MotionStreakTest, RibbonIsDrawnInTheParentsSpaceAcrossItsWidth) {
    engine::Node* parent = engine::Node::create();
    parent->setPosition(1000, 0);
    scene()->addChild(parent);
    MotionStreak* s = streak(parent);
    s->setBlendAdditive(true);
    // Eleven positions give 11 points and 10 segments of two triangles, 60 vertices. Eleven frames
    // are well within the fade time, so the tail at x = 0 is still there.
    for (int x = 0; x <= 100; x += 10) {
        s->setPosition(static_cast<float>(x), 50);
        stepFrames(1);
    }
    std::vector<engine::DrawCommand> commands = drawn();
    ASSERT_EQ(commands.size(), 1u);
    const engine::DrawCommand& cmd = commands[0];
    EXPECT_EQ(cmd.blend, engine::BlendMode::Additive);
    EXPECT_EQ(cmd.texture.get(), s->getTexture());
    ASSERT_EQ(cmd.vertices().size(), (s->getPointCount() - 1) * 6);
    float minX = 1e9f, maxX = -1e9f;
    for (const engine::Vertex& v : cmd.vertices()) {
        minX = std::min(minX, v.pos.x);
        maxX = std::max(maxX, v.pos.x);
        EXPECT_NEAR(std::abs(v.pos.y - 50), 10, 1e-3);  // half the width either side
        EXPECT_EQ(v.color.r, 255);
        EXPECT_EQ(v.color.g, 200);
    }
    // Only the parent's offset applies: the streak's own position is the head, not a shift.
    EXPECT_FLOAT_EQ(minX, 1000);
    // Adding the streak's own x of 100 as well would give 1100 to 1200.
    EXPECT_FLOAT_EQ(maxX, 1100);
    // The head is strongest, the tail faded.
    EXPECT_GT(cmd.vertices().back().color.a, cmd.vertices().front().color.a);
}

TEST_F(MotionStreakTest, BadArgumentsFallBackToSaneOnes) {
    MotionStreak* s = MotionStreak::create(-1, -1, 0, engine::Color3B::white(), "images/none.png");
    ASSERT_NE(s, nullptr);
    EXPECT_GT(s->getFadeTime(), 0);
    EXPECT_GT(s->getStrokeWidth(), 0);
    // A bad segment length is derived from the stroke width, which itself had to be replaced here,
    // so the two must be settled in that order.
    EXPECT_FLOAT_EQ(s->getMinSegment(), s->getStrokeWidth() / 5);
    EXPECT_EQ(s->getTexture(), nullptr);
    scene()->addChild(s);
    s->setPosition(10, 10);
    stepFrames(3);
    EXPECT_NO_FATAL_FAILURE(drawn());
}

}  // namespace
