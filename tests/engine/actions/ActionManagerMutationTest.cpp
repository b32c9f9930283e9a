// What is stepped and stopped, and in which order, when actions change the manager in the
// middle of a frame: starting, stopping and pausing actions of this frame's pass.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/engine/actions/ActionFixture.h"

using namespace engine;

namespace {

// Logs its name when stepped and "~name" when stopped; runs `onStep` with the frame number
// after logging. Finishes after `steps` steps (0: never).
class LogAction : public ActionInterval {
public:
    using Hook = std::function<void(int)>;
    static LogAction* create(std::string* log, const int* frame, std::string name, Hook onStep = {},
                             int steps = 0) {
        auto* a = createRef<LogAction>();
        if (!a) return nullptr;
        a->log_ = log;
        a->frame_ = frame;
        a->name_ = std::move(name);
        a->onStep_ = std::move(onStep);
        a->steps_ = steps;
        return a;
    }
    bool init() { return initWithDuration(1e9); }
    LogAction* clone() const override { return create(log_, frame_, name_, onStep_, steps_); }
    void step(double) override {
        ++taken_;
        *log_ += name_;
        if (onStep_) onStep_(*frame_);
    }
    bool isDone() const override { return steps_ > 0 && taken_ >= steps_; }
    void stop() override {
        *log_ += "~" + name_;
        ActionInterval::stop();
    }

private:
    std::string* log_ = nullptr;
    const int* frame_ = nullptr;
    std::string name_;
    Hook onStep_;
    int steps_ = 0;
    int taken_ = 0;
};

class ActionManagerMutationTest : public action_test::ActionTest {
protected:
    std::string log;
    int frameNo = 0;

    ActionManager& manager() { return director()->getActionManager(); }
    LogAction* run(Node* n, const std::string& name, LogAction::Hook hook = {}, int steps = 0) {
        LogAction* a = LogAction::create(&log, &frameNo, name, std::move(hook), steps);
        n->runAction(a);
        return a;
    }
    std::string frames(int count) {
        for (int i = 0; i < count; ++i) {
            ++frameNo;
            stepFrames(1);
            log += '|';
        }
        return log;
    }
    void TearDown() override {
        manager().removeAllActions();  // while `log` is alive
        ActionTest::TearDown();
    }
};

TEST_F(ActionManagerMutationTest, StartingDuringTheFrameStepsNextFrameAtTheEnd) {
    Node* a = addNode();
    Node* b = addNode();
    run(a, "A", [&](int f) {
        if (f == 1) run(b, "N");
        if (f == 1) run(a, "M");
    });
    run(b, "B");
    EXPECT_EQ(frames(3), "AB|ABNM|ABNM|");
}

TEST_F(ActionManagerMutationTest, StoppingOneNotYetSteppedSkipsIt) {
    Node* a = addNode();
    Node* b = addNode();
    LogAction* later = nullptr;
    run(a, "A", [&](int f) {
        if (f == 1) b->stopAction(later);
    });
    later = run(b, "B");
    run(b, "C");
    EXPECT_EQ(frames(3), "A~BC|AC|AC|");
}

TEST_F(ActionManagerMutationTest, StoppingOneAlreadySteppedStopsItFromNextFrame) {
    Node* a = addNode();
    Node* b = addNode();
    LogAction* first = run(a, "A");
    run(b, "B", [&](int f) {
        if (f == 1) a->stopAction(first);
    });
    EXPECT_EQ(frames(3), "AB~A|B|B|");
}

TEST_F(ActionManagerMutationTest, StoppingItselfOrFinishing) {
    Node* a = addNode();
    LogAction* self = nullptr;
    self = run(a, "S", [&](int) { a->stopAction(self); });
    run(a, "F", {}, 2);
    run(a, "K");
    EXPECT_EQ(frames(3), "S~SFK|F~FK|K|");
}

TEST_F(ActionManagerMutationTest, StoppingAllOfANodeStopsThemInTheOrderStarted) {
    Node* a = addNode();
    Node* b = addNode();
    Node* c = addNode();
    run(b, "B1");
    run(a, "A", [&](int f) {
        if (f == 2) b->stopAllActions();
        if (f == 2) a->stopAllActions();
    });
    run(c, "C");
    run(b, "B2");
    run(a, "A2");
    run(b, "B3");
    EXPECT_EQ(frames(3), "B1ACB2A2B3|B1A~B1~B2~B3~A~A2C|C|");
}

TEST_F(ActionManagerMutationTest, StoppingByTagTakesTheFirstStarted) {
    Node* a = addNode();
    Node* b = addNode();
    run(a, "A", [&](int f) {
        if (f == 1) b->stopActionByTag(5);
        if (f == 2) b->stopAllActionsByTag(5);
    });
    run(b, "X")->setTag(5);
    run(b, "Y")->setTag(6);
    run(b, "Z")->setTag(5);
    run(b, "W")->setTag(5);
    EXPECT_EQ(frames(3), "A~XYZW|A~Z~WY|AY|");
}

TEST_F(ActionManagerMutationTest, PausingAndResumingTargetsDuringTheFrame) {
    Node* a = addNode();
    Node* b = addNode();
    Node* c = addNode();
    run(c, "C");
    run(a, "A", [&](int f) {
        if (f == 1) b->pause();
        if (f == 1) c->pause();
        if (f == 3) b->resume();
        if (f == 3) c->resume();
    });
    run(b, "B");
    EXPECT_EQ(frames(4), "CA|A|AB|CAB|");
}

TEST_F(ActionManagerMutationTest, ARestartedActionGoesToTheEnd) {
    Node* a = addNode();
    Node* b = addNode();
    LogAction* moved = nullptr;
    run(a, "A", [&](int f) {
        if (f != 1) return;
        b->stopAction(moved);
        b->runAction(moved);
    });
    moved = run(b, "M");
    run(b, "B");
    EXPECT_EQ(frames(3), "A~MB|ABM|ABM|");
}

TEST_F(ActionManagerMutationTest, StoppingEverythingFromAnAction) {
    Node* a = addNode();
    Node* b = addNode();
    run(b, "B");
    run(a, "A", [&](int) { manager().removeAllActions(); });
    run(b, "C");
    EXPECT_EQ(frames(3), "BA~B~A~C|||");
    EXPECT_EQ(manager().getNumberOfRunningActions(), 0u);
}

// Many actions stopped one by one, across nodes and within one node, leave exactly the others,
// still in the order they were started.
TEST_F(ActionManagerMutationTest, MassStoppingLeavesTheRestInOrder) {
    constexpr int kNodes = 7, kActions = 600;
    std::vector<Node*> nodes;
    std::vector<LogAction*> actions;
    for (int i = 0; i < kNodes; ++i) nodes.push_back(addNode());
    auto nodeOf = [&](int i) { return nodes[static_cast<size_t>(i % kNodes)]; };
    for (int i = 0; i < kActions; ++i) actions.push_back(run(nodeOf(i), std::to_string(i) + ","));
    for (int i = 0; i < kActions; i += 3) nodeOf(i)->stopAction(actions[static_cast<size_t>(i)]);
    for (int n = 0; n < kNodes; n += 4) nodes[static_cast<size_t>(n)]->stopAllActions();
    log.clear();
    frames(1);
    std::string expected;
    std::vector<size_t> perNode(kNodes, 0);
    for (int i = 0; i < kActions; ++i) {
        if (i % 3 == 0 || (i % kNodes) % 4 == 0) continue;
        expected += std::to_string(i) + ",";
        ++perNode[static_cast<size_t>(i % kNodes)];
    }
    EXPECT_EQ(log, expected + "|");
    size_t running = 0;
    for (int n = 0; n < kNodes; ++n) {
        EXPECT_EQ(nodes[static_cast<size_t>(n)]->getNumberOfRunningActions(), perNode[static_cast<size_t>(n)]);
        running += perNode[static_cast<size_t>(n)];
    }
    EXPECT_EQ(manager().getNumberOfRunningActions(), running);

    // The survivors are still found by their node.
    nodes[1]->stopAllActions();
    log.clear();
    frames(1);
    expected.clear();
    for (int i = 0; i < kActions; ++i)
        if (i % 3 != 0 && (i % kNodes) % 4 != 0 && i % kNodes != 1) expected += std::to_string(i) + ",";
    EXPECT_EQ(log, expected + "|");
    EXPECT_EQ(manager().getNumberOfRunningActions(), running - perNode[1]);
}

TEST_F(ActionManagerMutationTest, APausedNodeWaitsWhileOtherPausedNodesComeAndGo) {
    Node* a = addNode();
    Node* b = addNode();
    Node* c = addNode();
    run(c, "C");
    c->pause();
    run(b, "B");
    b->pause();
    b->resume();
    b->pause();
    b->stopAllActions();  // gone while paused
    run(b, "N");          // starts afresh, not paused
    run(a, "A");
    EXPECT_EQ(frames(2), "~BNA|NA|");
    c->resume();
    EXPECT_EQ(frames(1), "~BNA|NA|CNA|");
}

// A running action knows its place in the list and a node its record. Both must follow the
// list when it is compacted and the records when one goes from the middle of them.
TEST_F(ActionManagerMutationTest, ActionsAndNodesAreFoundAfterTheListIsCompacted) {
    Node* crowd = addNode();
    Node* a = addNode();
    Node* b = addNode();
    Node* c = addNode();
    for (int i = 0; i < 100; ++i) run(crowd, "x");
    RefPtr<LogAction> first = run(a, "A");  // run again after it was let go
    LogAction* second = run(b, "B");
    run(b, "b");
    run(c, "C");
    crowd->stopAllActions();  // enough tombstones ahead of the others to close the gaps
    log.clear();

    a->runAction(first.get());  // still running: ignored
    EXPECT_EQ(a->getNumberOfRunningActions(), 1u);
    b->stopAction(second);
    EXPECT_EQ(log, "~B");
    a->stopAllActions();
    c->pause();
    EXPECT_EQ(frames(1), "~B~A" "b|");
    EXPECT_EQ(manager().getNumberOfRunningActions(), 2u);

    a->runAction(first.get());  // stopped: runs again, at the end
    run(crowd, "X");
    c->resume();
    log.clear();
    EXPECT_EQ(frames(1), "bCAX|");
    EXPECT_EQ(crowd->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(b->getNumberOfRunningActions(), 1u);
}

// Repeating moves are stepped with the objects of entries ahead fetched early: past the
// tombstones of actions stopped before the frame and the entries of nodes stopped or removed by
// an action earlier in the same frame. Each node moves as its twin, started just after it with
// the same action and treated the same way.
TEST_F(ActionManagerMutationTest, RepeatedMovesStepAlikePastTombstonesAndStopsDuringTheFrame) {
    constexpr int kPairs = 30;
    enum Fate { kRuns, kStoppedBefore, kStoppedDuring, kRemovedDuring, kFates };
    auto fateOf = [](int k) { return static_cast<Fate>(k % kFates); };
    auto repeat = [](int k) {
        const float dx = static_cast<float>(k % 9 + 1) * 4;
        return RepeatForever::create(
            Sequence::create(MoveBy::create(0.5 + (k % 5) * 0.1, Vec2(dx, 8)), MoveBy::create(0.5, Vec2(-dx, -8))));
    };
    std::vector<RefPtr<Node>> nodes;  // pairs: a node, then its twin
    std::vector<Vec2> stoppedAt(2 * kPairs);
    run(addNode(), "s", [&](int frame) {
        if (frame != 20) return;
        for (size_t i = 0; i < nodes.size(); ++i) {
            stoppedAt[i] = nodes[i]->getPosition();
            if (fateOf(static_cast<int>(i / 2)) == kStoppedDuring) nodes[i]->stopAllActions();
            if (fateOf(static_cast<int>(i / 2)) == kRemovedDuring) nodes[i]->removeFromParentAndCleanup(true);
        }
    });
    for (int k = 0; k < 2 * kPairs; ++k) {
        nodes.emplace_back(addNode(Vec2(static_cast<float>(k / 2 * 7), static_cast<float>(k / 2 * 13))));
        nodes.back()->runAction(repeat(k / 2));
    }
    for (size_t i = 0; i < nodes.size(); ++i)
        if (fateOf(static_cast<int>(i / 2)) == kStoppedBefore) nodes[i]->stopAllActions();
    frames(45);
    size_t running = 1;
    for (int k = 0; k < kPairs; ++k) {
        SCOPED_TRACE(k);
        const Node& node = *nodes[static_cast<size_t>(2 * k)];
        const Node& twin = *nodes[static_cast<size_t>(2 * k + 1)];
        EXPECT_EQ(node.getPosition(), twin.getPosition());
        switch (fateOf(k)) {
            case kRuns:
                EXPECT_NE(node.getPosition(), stoppedAt[static_cast<size_t>(2 * k)]);
                running += 2;
                break;
            case kStoppedBefore:
                EXPECT_EQ(node.getPosition(), Vec2(static_cast<float>(k * 7), static_cast<float>(k * 13)));
                break;
            case kStoppedDuring:
            case kRemovedDuring: EXPECT_EQ(node.getPosition(), stoppedAt[static_cast<size_t>(2 * k)]); break;
            case kFates: break;
        }
    }
    EXPECT_EQ(manager().getNumberOfRunningActions(), running);
}

}  // namespace
