// A popped bubble's exit plays as the sequence of a delay, a hide, a callback, a delay and a
// removal it stands for.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/actions/Actions.h"
#include "game/board/HideThenLeave.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::HideThenLeave;

class HideThenLeaveTest : public test_support::EngineTest {};

// What a node went through, frame by frame.
struct Trace {
    std::vector<bool> visible;
    std::vector<bool> onStage;
    // Frame numbers rather than a count, so comparing two traces also shows a callback that came
    // in the wrong frame.
    std::vector<unsigned long> calls;
    bool operator==(const Trace&) const = default;
};

TEST_F(HideThenLeaveTest, PlaysFrameByFrameAsTheSequenceItStandsFor) {
    struct Case {
        const char* name;
        double hideAfter;
        double leaveAfter;
        std::vector<double> frames;  // frame lengths, repeated
        bool callbackStops;          // the callback stops the node's actions
    };
    // The lengths 0.013, 0.041 and 0.0071 add up to 0.0611, and the 0.2 after them passes 0.23
    // partway through that frame. In the single-frame case both delays, 0.3 together, fit into one
    // frame of 0.5.
    const Case cases[] = {
        {"at once", 0.0, 0.41666666, {1.0 / 60}, false},
        {"a negative delay counts as none", -0.3, 0.41666666, {1.0 / 60}, false},
        {"delays that end inside frames", 0.23, 0.41666666, {0.013, 0.041, 0.0071, 0.2, 0.09}, false},
        {"everything in one frame", 0.1, 0.2, {0.5}, false},
        {"no wait before leaving", 0.05, 0.0, {1.0 / 30}, false},
        {"the callback stops the exit", 0.1, 0.41666666, {1.0 / 60}, true},
        {"the callback stops an exit with no wait left", 0.1, 0.0, {1.0 / 60}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These references keep both nodes alive after their actions take them off the scene, so
        // visibility and parent can still be read.
        engine::RefPtr<engine::Node> expected(engine::Node::create());
        engine::RefPtr<engine::Node> actual(engine::Node::create());
        Trace traces[2];
        engine::Node* nodes[2] = {expected.get(), actual.get()};
        for (int i = 0; i < 2; ++i) {
            scene()->addChild(nodes[i]);
            engine::Node* node = nodes[i];
            Trace* trace = &traces[i];
            std::function<void()> call = [this, node, trace, &c] {
                trace->calls.push_back(director()->getTotalFrames());
                // This stops the very action that is making the call, so the removal due after it
                // must not happen, even with a leave delay of zero.
                if (c.callbackStops) node->stopAllActions();
            };
            // Node 0 plays the plain sequence as the reference, with a negative delay raised to
            // zero here. Node 1 gets the raw value, so -0.3 tests how HideThenLeave itself treats
            // it.
            if (i == 0)
                node->runAction(engine::Sequence::create(engine::DelayTime::create(c.hideAfter > 0 ? c.hideAfter : 0),
                                                         engine::Hide::create(), engine::CallFunc::create(call),
                                                         engine::DelayTime::create(c.leaveAfter),
                                                         engine::RemoveSelf::create()));
            else
                node->runAction(HideThenLeave::create(c.hideAfter, call, c.leaveAfter));
        }
        // Sixty frames outlast each exit: at 1/60 they make one second, against at most 0.1 +
        // 0.41666666.
        for (int frame = 1; frame <= 60; ++frame) {
            director()->setAnimationInterval(c.frames[static_cast<size_t>(frame - 1) % c.frames.size()]);
            stepFrames(1);
            for (int i = 0; i < 2; ++i) {
                traces[i].visible.push_back(nodes[i]->isVisible());
                traces[i].onStage.push_back(nodes[i]->getParent() != nullptr);
            }
            // Checked every frame, so a failure names the first frame where the two differ.
            ASSERT_EQ(traces[1], traces[0]) << "frame " << frame;
            ASSERT_EQ(actual->getNumberOfRunningActions(), expected->getNumberOfRunningActions()) << "frame " << frame;
        }
        director()->setAnimationInterval(1.0 / 60);
        EXPECT_EQ(traces[1].calls.size(), 1u);
        // A stopped exit never reaches its removal, so that node is still on the scene.
        EXPECT_EQ(traces[1].onStage.back(), c.callbackStops);
        for (engine::Node* n : nodes) n->removeFromParent();
    }
}

}  // namespace
