// The falls of a drop check play, bubble by bubble and frame by frame, as each bubble's own
// jump-and-remove action would play them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "game/board/FallingBubbles.h"
#include "game/bubbles/PlainBubbles.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::FallingBubbles;

class FallingBubblesTest : public test_support::EngineTest {};

struct Jump {
    double duration;
    engine::Vec2 end;
    float height;
};

// Where each bubble of a set was after a frame: on or off the stage, and its position.
using Trace = std::vector<std::string>;

std::string placeOf(const engine::Node& node) {
    const engine::Vec2 at = node.getPosition();
    // Printed in full: the falls must be the same bits, not near.
    char text[64];
    std::snprintf(text, sizeof text, "%.9g,%.9g", static_cast<double>(at.x), static_cast<double>(at.y));
    return std::string(node.getParent() ? "on " : "off ") + text;
}

TEST_F(FallingBubblesTest, PlaysFrameByFrameAsEachBubblesOwnJump) {
    struct Case {
        const char* name;
        std::vector<Jump> jumps;
        std::vector<double> frames;  // frame lengths, repeated
        int moveByHandAt = -1;       // a frame after which the first bubble is moved by hand
        int takeOffAt = -1;          // a frame after which the second bubble leaves the scene
    };
    const std::vector<Jump> drop = {{0.8, {10, -100}, 230},
                                    {1.05, {-40, -100}, 180},
                                    {0.85, {300, -100}, 151},
                                    {0.8, {-5, -100}, 399},
                                    {0.95, {77.5f, -100}, 200}};
    const Case cases[] = {
        {"a drop at 60 fps", drop, {1.0 / 60}},
        {"uneven frames", drop, {0.013, 0.041, 0.0071, 0.2, 0.09}},
        {"one long frame", drop, {2.0}},
        {"no time at all", {{0.0, {0, -100}, 200}, {-1.0, {5, -100}, 10}}, {1.0 / 60}},
        {"a bubble moved by hand on its way", drop, {1.0 / 60}, 12},
        {"a bubble taken off the scene on its way", drop, {1.0 / 30}, -1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t n = c.jumps.size();
        std::vector<engine::RefPtr<game::Bubble>> own, grouped;
        engine::RefPtr<engine::Node> carrier(engine::Node::create());
        scene()->addChild(carrier.get());
        engine::RefPtr<FallingBubbles> falls(FallingBubbles::create(n));
        carrier->runAction(falls.get());
        for (size_t i = 0; i < n; ++i) {
            const Jump& j = c.jumps[i];
            for (auto* set : {&own, &grouped}) {
                set->emplace_back(game::EmptyCellBubble::createAwaitingLook());
                game::Bubble* b = set->back().get();
                scene()->addChild(b);
                b->setPosition(100.0f + 20.0f * static_cast<float>(i), 700.0f - 3.0f * static_cast<float>(i));
            }
            own.back()->runAction(engine::JumpToAndRemove::create(j.duration, j.end, j.height, 1));
            ASSERT_TRUE(falls->add(grouped.back().get(), j.duration, j.end, j.height));
        }
        for (int frame = 1; frame <= 150; ++frame) {
            director()->setAnimationInterval(c.frames[static_cast<size_t>(frame - 1) % c.frames.size()]);
            stepFrames(1);
            Trace expected, actual;
            for (size_t i = 0; i < n; ++i) {
                expected.push_back(placeOf(*own[i]));
                actual.push_back(placeOf(*grouped[i]));
            }
            ASSERT_EQ(actual, expected) << "frame " << frame;
            if (frame == c.moveByHandAt)
                for (auto* set : {&own, &grouped})
                    (*set)[0]->setPosition((*set)[0]->getPosition() + engine::Vec2(30, 45));
            if (frame == c.takeOffAt)
                for (auto* set : {&own, &grouped}) (*set)[1]->removeFromParent();
        }
        director()->setAnimationInterval(1.0 / 60);
        EXPECT_EQ(falls->falling(), 0u);
        EXPECT_EQ(carrier->getNumberOfRunningActions(), 0u) << "the falls end with the last landing";
        for (const auto& b : grouped) EXPECT_EQ(b->getReferenceCount(), 1) << "only the test holds a landed bubble";
        carrier->removeFromParent();
    }
}

// Falls cut short with their action, as when the board goes: the bubbles are let go and stop
// where they are.
TEST_F(FallingBubblesTest, StoppedFallsLetTheirBubblesGo) {
    engine::RefPtr<engine::Node> carrier(engine::Node::create());
    scene()->addChild(carrier.get());
    engine::RefPtr<FallingBubbles> falls(FallingBubbles::create(2));
    carrier->runAction(falls.get());
    engine::RefPtr<game::Bubble> b(game::EmptyCellBubble::createAwaitingLook());
    scene()->addChild(b.get());
    b->setPosition(100, 700);
    ASSERT_TRUE(falls->add(b.get(), 0.8, {0, -100}, 200));
    stepFrames(10);
    const engine::Vec2 stopped = b->getPosition();
    carrier->removeFromParent();
    stepFrames(10);
    EXPECT_EQ(b->getPosition(), stopped);
    EXPECT_EQ(b->getParent(), scene());
    EXPECT_EQ(falls->falling(), 0u);
    EXPECT_EQ(b->getReferenceCount(), 2);  // the test and the scene
}

}  // namespace
