// When things happen: the frame each callback of a composite fires in under Director::step.
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/actions/ActionFixture.h"

using namespace engine;
using action_test::Frames;

namespace {

class ActionTimingTest : public action_test::ActionTest {};

// One row of the table: an action, the frames its callbacks must fire in, and how long to step it.
// Frames count from 1, so something due at time t belongs to frame ceil(t * 60): 0.5 s is frame
// 30, while 0.51 s (30.6 frames) is frame 31.
struct TimingCase {
    const char* name;
    // Builds the action; `m()` makes a callback that records its frame.
    std::function<Action*(const std::function<CallFunc*()>& m)> build;
    // One entry per firing, so two callbacks due in the same frame list it twice, as in {33, 33}.
    Frames expected;
    // Simulated seconds to step. Actions that never end need a shorter run to give a finite list:
    // 2.0 s is 120 frames, enough for four rounds of 0.5 s.
    double run = 3.0;
};

TEST_F(ActionTimingTest, CallbacksFireInTheFrameTheirTimeFallsIn) {
    // Several rows tell carried leftovers from dropped ones. For 0.51 + 0.255 the sum is 45.9
    // frames, so frame 46; if the second delay started afresh at the end of frame 31, its 15.3
    // frames would end in frame 47.
    const TimingCase cases[] = {
        {"delay then call", [](auto& m) { return Sequence::create(DelayTime::create(0.5), m()); }, {30}},
        {"0.51 + 0.25 = 0.76 lies in frame 46",
         [](auto& m) { return Sequence::create(DelayTime::create(0.51), DelayTime::create(0.25), m()); }, {46}},
        {"0.51 + 0.255 = 0.765: the first delay's leftover decides the frame",
         [](auto& m) { return Sequence::create(DelayTime::create(0.51), DelayTime::create(0.255), m()); }, {46}},
        {"a call between two odd delays",
         [](auto& m) { return Sequence::create(DelayTime::create(0.51), m(), DelayTime::create(0.25), m()); },
         {31, 46}},
        {"nested sequences add up",
         [](auto& m) {
             // 0.1 + 0.2 + 0.25 = 0.55 s is frame 33 for the inner callback, and the outer one
             // follows with no time between, so it shares the frame.
             return Sequence::create(Sequence::create(DelayTime::create(0.1), DelayTime::create(0.2)),
                                     Sequence::create(DelayTime::create(0.25), m()), m());
         },
         {33, 33}},
        {"single-precision thirds",
         [](auto& m) {
             // As a float, a third is slightly more than 1/3, so a strict comparison would find
             // each delay unfinished at frames 20, 40 and 60 and fire one frame late. Timing has
             // to forgive an error of that size.
             return Sequence::create(DelayTime::create(0.33333334f), m(), DelayTime::create(1 / 3.0f), m(),
                                     DelayTime::create(1 / 3.0f), m());
         },
         {20, 40, 60}},
        {"three tenths and 1.1666666",
         [](auto& m) {
             // The sum 1.4666666 s is 87.999996 frames, just inside frame 88.
             return Sequence::create(DelayTime::create(0.1), DelayTime::create(0.1), DelayTime::create(0.1),
                                     DelayTime::create(1.1666666), m());
         },
         {88}},
        {"more steps than a sequence keeps inline",
         [](auto& m) {
             return Sequence::create(DelayTime::create(0.5), m(), DelayTime::create(0.5), m(), DelayTime::create(0.5),
                                     m(), DelayTime::create(0.5), m());
         },
         {30, 60, 90, 120}},
        {"the same reversed",
         [](auto& m) {
             // Reversed, the list starts with a callback at time 0, which fires in the first frame
             // stepped, frame 1. The last delay now ends at frame 120 with nothing behind it,
             // hence four entries and not five.
             return Sequence::create(DelayTime::create(0.5), m(), DelayTime::create(0.5), m(), DelayTime::create(0.5),
                                     m(), DelayTime::create(0.5), m())
                 ->reverse();
         },
         {1, 30, 60, 90}},
        {"a spawn waits for its longest child",
         [](auto& m) {
             // The inner callback fires at 0.2 s (frame 12), but the outer one waits for the 0.5 s
             // child.
             return Sequence::create(
                 Spawn::create(DelayTime::create(0.5), Sequence::create(DelayTime::create(0.2), m())), m());
         },
         {12, 30}},
        {"a spawn hands on its leftover",
         [](auto& m) {
             // The leftover must be measured from the 0.51 s child, the last to end: 0.51 + 0.255
             // = 0.765 s, frame 46.
             return Sequence::create(Spawn::create(DelayTime::create(0.51), DelayTime::create(0.3)),
                                     DelayTime::create(0.255), m());
         },
         {46}},
        {"a repeat hands on its leftover",
         [](auto& m) { return Sequence::create(Repeat::create(DelayTime::create(0.51), 2), DelayTime::create(0.255), m()); },
         {77}},
        {"repeat rounds then what follows",
         [](auto& m) { return Sequence::create(Repeat::create(Sequence::create(DelayTime::create(0.25), m()), 4), m()); },
         {15, 30, 45, 60, 60}},
        {"repeat of an odd length keeps exact sums",
         [](auto& m) { return Repeat::create(Sequence::create(DelayTime::create(0.51), m()), 3); }, {31, 62, 92}},
        {"twenty rounds of 1/21 s",
         [](auto& m) { return Sequence::create(Repeat::create(DelayTime::create(1 / 21.0), 20), m()); }, {58}},
        {"repeat forever", [](auto& m) { return RepeatForever::create(Sequence::create(DelayTime::create(0.5), m())); },
         {30, 60, 90, 120}, 2.0},
        {"speed 2 halves the time", [](auto& m) { return Speed::create(Sequence::create(DelayTime::create(1.0), m()), 2); },
         {30}},
        {"zero-length steps happen in the first frame",
         [](auto& m) { return Sequence::create(m(), DelayTime::create(0), m()); }, {1, 1}},
        {"a callback run on its own", [](auto& m) { return m(); }, {1}},
        {"repeated callbacks all happen at once", [](auto& m) { return Repeat::create(m(), 3); }, {1, 1, 1}},
        {"a callback repeated forever runs once per frame", [](auto& m) { return RepeatForever::create(m()); },
         {1, 2, 3, 4, 5}, 5 / 60.0},
        {"an eased delay ends on time",
         [](auto& m) { return Sequence::create(EaseSineOut::create(DelayTime::create(0.5)), m()); }, {30}},
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Expected frames are counted from the start of a case, so each one needs an engine of its
        // own.
        test_support::resetEngine();
        director()->runWithScene(Scene::create());
        Frames fired;
        Node* n = addNode();
        // The callbacks write to `fired` by reference, so it must outlive the step below.
        n->runAction(c.build([&] { return mark(fired); }));
        step(c.run);
        EXPECT_EQ(fired, c.expected);
    }
}

TEST_F(ActionTimingTest, LeftoverTimeCarriesIntoTheNextIntervalsProgress) {
    Node* n = addNode();
    n->runAction(Sequence::create(DelayTime::create(0.51), MoveBy::create(0.25, Vec2(0, 100))));
    // 30 frames are 0.5 s, 0.01 s short of the delay's end, so the move has not begun.
    stepFrames(30);
    EXPECT_EQ(n->getPositionY(), 0);
    stepFrames(1);  // the delay ends 0.00667 s into frame 31; the move gets that much
    // About 2.67. A dropped leftover would give 0, and a full frame's step 6.67.
    EXPECT_NEAR(n->getPositionY(), 100 * (31 / 60.0 - 0.51) / 0.25, 1e-3);
    // Frame 46 is at 0.7667 s, past the total of 0.76 s: the move must land on exactly 100 and be
    // gone in that same frame.
    stepFrames(15);
    EXPECT_EQ(n->getPositionY(), 100);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, ActionsStartedByACallbackBeginInTheNextFrameWithAFullStep) {
    Node* n = addNode();
    Frames fired;
    // Both new actions are started while frame 30 is being stepped. Had they been stepped in that
    // frame too, the mark would already be in `fired` and the node at 30 after the first
    // stepFrames.
    n->runAction(Sequence::create(DelayTime::create(0.5), CallFunc::create([&] {
                                      n->runAction(Sequence::create(DelayTime::create(1 / 60.0), mark(fired)));
                                      n->runAction(MoveBy::create(2 / 60.0, Vec2(60, 0)));
                                  })));
    stepFrames(30);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(n->getPositionX(), 0);
    // In frame 31 the one-frame delay ends and the two-frame move covers half its way.
    stepFrames(1);
    EXPECT_EQ(fired, Frames{31});
    EXPECT_FLOAT_EQ(n->getPositionX(), 30);
    stepFrames(1);
    EXPECT_EQ(n->getPositionX(), 60);
}

TEST_F(ActionTimingTest, AnActionStartedBetweenFramesGetsAFullFirstStep) {
    Node* n = addNode();
    // Idle frames before the start must not count towards the move: its first step is one frame of
    // three, 30 of 90.
    stepFrames(7);
    n->runAction(MoveBy::create(3 / 60.0, Vec2(90, 0)));
    stepFrames(1);
    EXPECT_FLOAT_EQ(n->getPositionX(), 30);
    stepFrames(2);
    EXPECT_EQ(n->getPositionX(), 90);
}

TEST_F(ActionTimingTest, ActionsDueInOneFrameRunInTheOrderTheyWereStarted) {
    Node* a = addNode();
    Node* b = addNode();
    std::string order;
    auto note = [&](char c) { return CallFunc::create([&order, c] { order += c; }); };
    // The starts alternate between the nodes, so an order grouped by node, such as "1324", would
    // show up here. The third action splits its 0.1 s into two delays and must still keep its
    // place.
    b->runAction(Sequence::create(DelayTime::create(0.1), note('1')));
    a->runAction(Sequence::create(DelayTime::create(0.1), note('2')));
    b->runAction(Sequence::create(DelayTime::create(0.05), DelayTime::create(0.05), note('3')));
    a->runAction(Sequence::create(DelayTime::create(0.1), note('4')));
    stepFrames(6);
    EXPECT_EQ(order, "1234");
}

TEST_F(ActionTimingTest, ARepeatOfManyInstantRoundsDoesNotStallAFrame) {
    Node* n = addNode();
    int calls = 0;
    // Rounds without length use up no time, so only a limit on rounds per frame lets this step
    // return. The limit itself is not pinned: some rounds must run in frame 1 and all within 201
    // frames, about 498 a frame on average.
    n->runAction(Repeat::create(count(calls), 100000));
    stepFrames(1);  // returns: the rounds are spread over frames once there are too many
    EXPECT_GT(calls, 0);
    stepFrames(200);
    // Spreading the rounds must neither lose nor repeat one.
    EXPECT_EQ(calls, 100000);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);

    // Forever with no time per round: once a frame, never a hang.
    calls = 0;
    // The earlier repeat has ended, so only this action adds to `calls`.
    n->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0), count(calls))));
    stepFrames(10);
    EXPECT_EQ(calls, 10);
}

TEST_F(ActionTimingTest, RepeatCountsRoundsAndRestartsRelativeMotions) {
    Node* n = addNode();
    // Each round has to start from where the last one ended: two rounds in 0.2 s give 20, whereas
    // reusing the first starting place would leave the node at 10. The long step after that shows
    // that it stops after three.
    n->runAction(Repeat::create(MoveBy::create(0.1, Vec2(10, 0)), 3));
    step(0.2);
    EXPECT_FLOAT_EQ(n->getPositionX(), 20);
    step(1.0);
    EXPECT_FLOAT_EQ(n->getPositionX(), 30);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);

    int calls = 0;
    // Both callbacks share the counter, so 2 would mean that the empty repeat ran a round.
    n->runAction(Sequence::create(Repeat::create(count(calls), 0), count(calls)));
    stepFrames(1);
    EXPECT_EQ(calls, 1);  // zero rounds: only what follows
}

}  // namespace
