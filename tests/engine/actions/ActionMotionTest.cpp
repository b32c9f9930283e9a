// Move, jump, Bezier, scale and rotate: end values and the path on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>

#include "tests/engine/actions/ActionFixture.h"

using namespace engine;

namespace {

// Steps motion actions at 60 frames a second and compares the node with values worked out by hand,
// at the end and at chosen frames on the way. End values are mostly compared exactly, while points
// inside a motion often allow for rounding. Tables of cases hold functions that build the action,
// so every case gets a new action on a new node. A few classes derived here override update or
// step to prove that their versions are called, and the last test plays two equivalent actions
// side by side on twin nodes.
class ActionMotionTest : public action_test::ActionTest {};

// Classes made outside the engine from the kinds the loops step directly: theirs must still
// be called.
class HastyMove : public MoveBy {
public:
    static HastyMove* create(double duration, const Vec2& delta) { return createRef<HastyMove>(duration, delta); }
    // Doubles the progress and caps it at 1, so the move is complete at half its duration. After
    // 0.5 s of a 1 s move by 60 the node stands at 60; if this override were bypassed it would
    // stand at 30.
    void update(float t) override { MoveBy::update(std::min(1.0f, t * 2)); }
};

class HastyMoveTo : public MoveTo {
public:
    static HastyMoveTo* create(double duration, const Vec2& end) { return createRef<HastyMoveTo>(duration, end); }
    // The same doubling for a move to a fixed point, which reaches its end at half time.
    void update(float t) override { MoveTo::update(std::min(1.0f, t * 2)); }
};

class CountingSequence : public Sequence {
public:
    static CountingSequence* create(FiniteTimeAction* a, FiniteTimeAction* b) {
        // The span passed on views this local array, which is gone when the function returns.
        FiniteTimeAction* const list[] = {a, b};
        return createRef<CountingSequence>(std::span<FiniteTimeAction* const>(list));
    }
    void step(double dt) override {
        // Counts and then hands over to the base class, so the sequence still plays as usual and
        // the count equals the frames in which it was stepped.
        ++steps;
        Sequence::step(dt);
    }
    int steps = 0;
};

class CountingRepeat : public RepeatForever {
public:
    static CountingRepeat* create(FiniteTimeAction* a) { return createRef<CountingRepeat>(a); }
    void step(double dt) override {
        ++steps;
        RepeatForever::step(dt);
    }
    int steps = 0;
};

TEST_F(ActionMotionTest, DerivedMovesSequencesAndRepeatsStepThroughTheirOwnOverrides) {
    struct Case {
        const char* name;
        std::function<Action*()> make;
        std::function<void(const Node&)> check;  // after half a second
    };
    // Filled in by the make functions below and read by the check functions, which is why both
    // capture by reference and make has to run first.
    CountingSequence* sequence = nullptr;
    CountingRepeat* repeat = nullptr;
    const Case cases[] = {
        {"a move in a repeated sequence",
         [] {
             return RepeatForever::create(
                 Sequence::create(HastyMove::create(1, Vec2(60, 0)), MoveBy::create(1, Vec2(-60, 0))));
         },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(60, 0)); }},
        {"a move to, alone", [] { return HastyMoveTo::create(1, Vec2(0, 60)); },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(0, 60)); }},
        {"a sequence in a repeat",
         [&] {
             // The assignment inside the argument keeps a pointer to the inner sequence while
             // handing it to the repeat. It lasts 2 s and repeats, so it is still running when its
             // count is read.
             return RepeatForever::create(sequence =
                                              CountingSequence::create(DelayTime::create(1), DelayTime::create(1)));
         },
         [&](const Node&) { EXPECT_EQ(sequence->steps, 30); }},
        {"a repeat", [&] { return repeat = CountingRepeat::create(DelayTime::create(0.25)); },
         [&](const Node&) { EXPECT_EQ(repeat->steps, 30); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = addNode();
        n->runAction(c.make());
        // Half a second: the halved moves have just arrived, and the counters should read one step
        // per frame.
        stepFrames(30);
        c.check(*n);
    }
}

TEST_F(ActionMotionTest, MotionsEndExactlyWhereTheySay) {
    // Floats can't hold these fractions exactly, so a motion that ended wherever its rounded steps
    // led could miss the end by a little and fail the exact comparison.
    const Vec2 start(10.1f, 20.2f);
    struct Case {
        const char* name;
        std::function<ActionInterval*()> make;
        // For the relative motions this is computed as start plus offset in float, the same sum
        // that the node is expected to land on.
        Vec2 end;
    };
    const Case cases[] = {
        {"move to", [] { return MoveTo::create(0.5, Vec2(123.4f, -56.7f)); }, Vec2(123.4f, -56.7f)},
        {"move by", [] { return MoveBy::create(0.5, Vec2(5.5f, -3.25f)); }, start + Vec2(5.5f, -3.25f)},
        {"jump to", [] { return JumpTo::create(0.5, Vec2(300.3f, 40.7f), 80, 2); }, Vec2(300.3f, 40.7f)},
        {"jump by", [] { return JumpBy::create(0.5, Vec2(50, 0), 30, 1); }, start + Vec2(50, 0)},
        {"jump in place", [] { return JumpBy::create(0.5, Vec2(), 0, 1); }, start},
        {"jump to no jumps", [] { return JumpTo::create(0.5, Vec2(1.1f, 2.2f), 40, 0); }, Vec2(1.1f, 2.2f)},
        {"bezier to",
         [] { return BezierTo::create(0.5, BezierConfig{Vec2(0, 300), Vec2(200, 300), Vec2(250.5f, 12.25f)}); },
         Vec2(250.5f, 12.25f)},
        {"bezier by", [] { return BezierBy::create(0.5, BezierConfig{Vec2(0, 100), Vec2(100, 100), Vec2(40, -20)}); },
         start + Vec2(40, -20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = addNode(start);
        n->runAction(c.make());
        step(0.5);
        EXPECT_EQ(n->getPosition(), c.end);
        // Steps beyond the end to catch an action that goes on moving the node or overshoots after
        // finishing.
        step(0.1);
        EXPECT_EQ(n->getPosition(), c.end);  // and stays there
    }
}

TEST_F(ActionMotionTest, JumpsArcAndAZeroJumpNeverLeavesItsPlace) {
    Node* n = addNode(Vec2(100, 200));
    // Two jumps in 1 s take 30 frames each, so the first peaks at frame 15 with y = 200 + 50 and
    // is back on the ground at frame 30.
    n->runAction(JumpBy::create(1.0, Vec2(), 50, 2));
    stepFrames(15);  // a quarter: top of the first jump
    EXPECT_FLOAT_EQ(n->getPositionY(), 250);
    stepFrames(15);  // half: down again between the jumps
    EXPECT_NEAR(n->getPositionY(), 200, 1e-3);
    EXPECT_EQ(n->getPositionX(), 100);

    Node* still = addNode(Vec2(7.3f, 9.9f));
    // Goes to where the node already stands with no height. Every frame is compared exactly,
    // because even a tiny rounding error on the way would make a resting node tremble.
    still->runAction(JumpTo::create(0.5, Vec2(7.3f, 9.9f), 0, 1));
    for (int i = 0; i < 30; ++i) {
        stepFrames(1);
        ASSERT_EQ(still->getPosition(), Vec2(7.3f, 9.9f)) << "frame " << i + 1;
    }
}

TEST_F(ActionMotionTest, BezierFollowsTheCurveAndReversesBack) {
    Node* n = addNode(Vec2(0, 0));
    BezierBy* curve = BezierBy::create(1.0, BezierConfig{Vec2(0, 100), Vec2(100, 100), Vec2(100, 0)});
    n->runAction(Sequence::create(curve, curve->reverse()));
    // At the middle the four points weigh 1/8, 3/8, 3/8 and 1/8. That gives x = 37.5 + 12.5 = 50
    // and y = 37.5 + 37.5 = 75.
    step(0.5);
    EXPECT_FLOAT_EQ(n->getPositionX(), 50);
    EXPECT_FLOAT_EQ(n->getPositionY(), 75);
    // The remaining 0.5 s of the curve and the full second of its reverse.
    step(1.5);
    EXPECT_NEAR(n->getPositionX(), 0, 1e-4);
    EXPECT_NEAR(n->getPositionY(), 0, 1e-4);
}

TEST_F(ActionMotionTest, MotionsRunningTogetherAddUp) {
    // A jump in place while moving left and back: the arc and the sideways moves combine.
    const Vec2 start(200, 300);
    Node* n = addNode(start);
    n->runAction(Spawn::create(JumpTo::create(0.2, start, 20, 1),
                               Sequence::create(MoveBy::create(0.1, Vec2(-10, 0)), MoveBy::create(0.1, Vec2(10, 0)))));
    // Frame 6 is both the top of the 12-frame jump, 20 up, and the end of the first sideways move,
    // 10 to the left. Neither motion may overwrite what the other added.
    stepFrames(6);
    EXPECT_FLOAT_EQ(n->getPositionX(), start.x - 10);
    EXPECT_FLOAT_EQ(n->getPositionY(), start.y + 20);
    stepFrames(6);
    EXPECT_EQ(n->getPosition(), start);

    // Separate runs on one node add up too, and a node moved from outside keeps the offset.
    Node* m = addNode();
    m->runAction(MoveBy::create(0.5, Vec2(100, 0)));
    m->runAction(MoveBy::create(0.5, Vec2(0, 50)));
    stepFrames(15);
    // Halfway the two moves have brought the node to (50, 25). The push makes it (1050, 25), and
    // the second half adds another (50, 25), ending at (1100, 50).
    m->setPosition(m->getPosition() + Vec2(1000, 0));
    stepFrames(15);
    EXPECT_EQ(m->getPosition(), Vec2(1100, 50));
}

TEST_F(ActionMotionTest, ScaleToAndByReachTheirValues) {
    Node* n = addNode();
    // Pauses between the steps: the next scale starts in the frame the last one ends.
    n->runAction(Sequence::create(ScaleTo::create(0.1, 0.98f, 1.02f), DelayTime::create(0.1),
                                  ScaleTo::create(0.1, 1.0f), DelayTime::create(0.1), ScaleTo::create(0.1, -1.0f, 1.0f)));
    stepFrames(6);
    EXPECT_EQ(n->getScaleX(), 0.98f);
    EXPECT_EQ(n->getScaleY(), 1.02f);
    // Six frames of pause and then the six of the next scale, so the check again falls on the
    // frame where a scale ends.
    stepFrames(12);
    EXPECT_EQ(n->getScaleX(), 1.0f);
    EXPECT_EQ(n->getScaleY(), 1.0f);
    stepFrames(12);
    EXPECT_EQ(n->getScaleX(), -1.0f);
    EXPECT_EQ(n->getScaleY(), 1.0f);

    Node* m = addNode();
    m->setScale(1.5f);
    ScaleBy* grow = ScaleBy::create(0.2, 2.0f);
    // 1.5 doubles to 3, and the reverse halves it again to 1.5.
    m->runAction(Sequence::create(grow, grow->reverse()));
    stepFrames(12);
    EXPECT_EQ(m->getScale(), 3.0f);
    stepFrames(12);
    EXPECT_EQ(m->getScale(), 1.5f);
    // No factor can undo a scale by zero, so there is no reverse and the caller gets null.
    EXPECT_EQ(ScaleBy::create(0.2, 0.0f)->reverse(), nullptr);
}

TEST_F(ActionMotionTest, RotateToTakesTheShortWayInTwoDimensions) {
    struct Case {
        float from, to, halfway;
    };
    // The way is the difference brought within half a turn. From 720 to 60 it is -660, which is
    // the same as +60, so halfway reads 750. From 0 to 300 it is -60, so halfway reads -30.
    const Case cases[] = {
        {300, 0, 330},    // a rotator stepping past 360 turns on, not back
        {0, 300, -30},
        {10, 350, 0},
        {350, 10, 360},
        {720, 60, 750},   // rotation wound up by earlier turns
        {-300, 0, -330},  // signed steps
        {0, 180, 90},     // half a turn goes the way the difference points
        {45, 45, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        Node* n = addNode();
        n->setRotation(c.from);
        n->runAction(RotateTo::create(0.5, c.to));
        stepFrames(15);
        EXPECT_NEAR(n->getRotation(), c.halfway, 1e-3);
        stepFrames(15);
        // The end is the angle asked for and not the equal one the turn was heading to: 720 to 60
        // travels towards 780 but must finish reading 60.
        EXPECT_EQ(n->getRotation(), c.to);
    }
}

TEST_F(ActionMotionTest, RotateToIn3DTurnsTheFullDifference) {
    Node* die = addNode();
    die->setRotation3D(Vec3(10, 20, 30));
    // Whole turns are part of the target: x is six turns and 90 degrees. Taking the short way as
    // in two dimensions would lose the spin, so x must pass 1130 halfway from 10 to 2250.
    const Vec3 target(2160 + 90, 1440 + 0, 1440 + 180);
    die->runAction(RotateTo::create(1.0, target));
    step(0.5);
    EXPECT_NEAR(die->getRotation3D().x, 10 + (2250 - 10) / 2.0, 1e-2);
    EXPECT_NEAR(die->getRotation3D().y, 20 + (1440 - 20) / 2.0, 1e-2);
    EXPECT_NEAR(die->getRotation3D().z, 30 + (1620 - 30) / 2.0, 1e-2);
    step(0.5);
    EXPECT_EQ(die->getRotation3D(), target);
}

TEST_F(ActionMotionTest, RotateByTurnsFromTheCurrentAngle) {
    Node* n = addNode();
    n->setRotation(30);
    // Held by the test because its reverse is taken further down, after the sequence that ran it
    // has finished.
    RefPtr<RotateBy> turn = RotateBy::create(0.5, 450);
    n->runAction(Sequence::create(turn.get(), DelayTime::create(0.1)));
    step(0.5);
    EXPECT_EQ(n->getRotation(), 480);
    // The plain angle is the z of the 3D rotation: 30 + 450 = 480, and this turn brings z to 450.
    // The reverse below takes off 450 and ends at 0.
    n->runAction(RotateBy::create(0.2, Vec3(0, 90, -30)));
    step(0.2);
    EXPECT_EQ(n->getRotation3D(), Vec3(0, 90, 450));
    n->runAction(turn->reverse());
    step(0.5);
    EXPECT_EQ(n->getRotation(), 0);

    // Rays: a full turn per 10 s, forever; rounds join without losing or gaining a frame.
    Node* rays = addNode();
    rays->runAction(RepeatForever::create(RotateBy::create(10, 360)));
    // Two and a half rounds of 360 give 900; the angle keeps growing from round to round and is
    // not wrapped.
    step(25);
    EXPECT_NEAR(rays->getRotation(), 900, 1e-3);
}


// A jump that removes its node plays frame by frame like the sequence of a jump and a removal:
// the same positions, the same frame the node leaves, stepped or eased, moved from outside or
// not, on frames that land on the end or inside it.
TEST_F(ActionMotionTest, AJumpThatRemovesItsNodeMatchesAJumpThenARemoval) {
    struct Case {
        const char* name;
        double duration;
        bool eased;
        bool nudged;  // moved from outside on the way down
    };
    const Case cases[] = {
        {"ends on a frame", 0.8, false, false},   {"ends inside a frame", 0.85, false, false},
        {"odd length", 0.95000001, false, false}, {"moved on the way", 0.9, false, true},
        {"eased", 0.85, true, false},             {"no time", 0.0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec2 start(212.5f, 640.25f), end(150.75f, -100.0f);
        Node* expected = addNode(start);
        Node* actual = addNode(start);
        ActionInterval* old = Sequence::create(JumpTo::create(c.duration, end, start.y / 5 + 170, 1), RemoveSelf::create());
        ActionInterval* fast = JumpToAndRemove::create(c.duration, end, start.y / 5 + 170, 1);
        expected->runAction(c.eased ? EaseSineIn::create(old) : old);
        actual->runAction(c.eased ? EaseSineIn::create(fast) : fast);
        // Both nodes leave the scene during the loop, and their positions and parents are still
        // read afterwards, so the test has to hold them.
        RefPtr<Node> keepExpected(expected), keepActual(actual);
        // 70 frames are about 1.17 s, longer than the longest case of 0.95 s, so the removal and
        // some frames after it are compared too.
        for (int frame = 1; frame <= 70; ++frame) {
            // Shifts both nodes by the same amount before frame 20 is stepped. The two must go on
            // from the shifted place alike instead of returning to their planned path.
            if (c.nudged && frame == 20) {
                expected->setPosition(expected->getPosition() + Vec2(3, -4));
                actual->setPosition(actual->getPosition() + Vec2(3, -4));
            }
            stepFrames(1);
            // Asserts stop at the first frame that differs and name it; later frames would merely
            // repeat the same difference.
            ASSERT_EQ(actual->getPosition(), expected->getPosition()) << "frame " << frame;
            ASSERT_EQ(actual->getParent(), expected->getParent()) << "frame " << frame;
            ASSERT_EQ(actual->getNumberOfRunningActions(), expected->getNumberOfRunningActions()) << "frame " << frame;
        }
        // The loop has shown both parents to be equal, so this one check proves that both nodes
        // were really removed and did not just agree on staying.
        EXPECT_EQ(actual->getParent(), nullptr);
    }
}

}  // namespace
