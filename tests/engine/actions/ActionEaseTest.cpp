// Easing curves and eased actions.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/actions/ActionFixture.h"

using namespace engine;

namespace {

// Checks the easing functions first as plain numbers and then as actions that move, scale, rotate
// and fade nodes. One table of curves feeds both the numeric test and the test that eased moves
// land on their end, so a row added there is covered by both. The later tests wrap composites in
// eases, where progress can pass the end and return, and compare EasedMoveBy with an ease around a
// MoveBy.
class ActionEaseTest : public action_test::ActionTest {};

// Ties a kind to the factory of its action class, so the same row can be checked through easeValue
// and by running the action that make returns.
struct Curve {
    EaseKind kind;
    const char* name;
    ActionEase* (*make)(ActionInterval*);
    float t;         // a point inside
    float expected;  // the curve there
};

// The expected values follow from the formulas: sine in at 0.5 is 1 - cos(pi/4) = 0.2929, and
// cubic in-out at 0.75 is 1 - 4 * 0.25^3 = 0.9375. The back curves leave the range 0 to 1, so
// their values may be negative or above 1.
const Curve kCurves[] = {
    {EaseKind::SineIn, "sine in", &EaseSineIn::create, 0.5f, 0.2928932f},
    {EaseKind::SineOut, "sine out", &EaseSineOut::create, 0.5f, 0.7071068f},
    {EaseKind::SineInOut, "sine in-out", &EaseSineInOut::create, 0.25f, 0.1464466f},
    {EaseKind::CubicIn, "cubic in", &EaseCubicIn::create, 0.5f, 0.125f},
    {EaseKind::CubicOut, "cubic out", &EaseCubicOut::create, 0.5f, 0.875f},
    {EaseKind::CubicInOut, "cubic in-out", &EaseCubicInOut::create, 0.75f, 0.9375f},
    {EaseKind::BackIn, "back in", &EaseBackIn::create, 0.5f, -0.0876975f},
    {EaseKind::BackOut, "back out", &EaseBackOut::create, 0.5f, 1.0876975f},
    {EaseKind::BackInOut, "back in-out", &EaseBackInOut::create, 0.5f, 0.5f},
};

TEST(EaseCurveTest, EveryCurveStartsAtZeroEndsAtOneAndBendsTheRightWay) {
    for (const Curve& c : kCurves) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(easeValue(c.kind, 0.0f), 0.0f);
        EXPECT_EQ(easeValue(c.kind, 1.0f), 1.0f);
        EXPECT_NEAR(easeValue(c.kind, c.t), c.expected, 1e-6);
        // The reversed curve plays the same motion backwards.
        EaseKind r = reversedEase(c.kind);
        // For cubic in at t = 0.1 the right side is 1 - 0.9^3 = 0.271, which the reversed curve
        // has to give at 0.1.
        for (float t : {0.1f, 0.3f, 0.6f, 0.9f})
            EXPECT_NEAR(easeValue(r, t), 1.0f - easeValue(c.kind, 1.0f - t), 1e-6) << "t=" << t;
    }
}

TEST_F(ActionEaseTest, EveryEasedMoveLandsExactlyOnItsEnd) {
    const Vec2 start(10.1f, 20.2f), end(123.4f, -56.7f);
    for (const Curve& c : kCurves) {
        SCOPED_TRACE(c.name);
        Node* n = addNode(start);
        n->runAction(c.make(MoveTo::create(0.5, end)));
        // The move lasts 30 frames. Checking that frame 29 is still short of the end proves that
        // the exact landing happens in the last frame and not earlier.
        stepFrames(29);
        EXPECT_NE(n->getPosition(), end);
        stepFrames(1);
        EXPECT_EQ(n->getPosition(), end);
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionEaseTest, BackOutOvershootsAndComesBack) {
    Node* n = addNode();
    n->runAction(EaseBackOut::create(ScaleTo::create(0.5, 2.0f)));
    float highest = 0;
    for (int i = 0; i < 30; ++i) {
        stepFrames(1);
        // The peak has to be collected frame by frame, since the final scale tells nothing of it.
        // Halfway, the curve's 1.088 puts a scale going from 1 to 2 at about 2.088, above the 2.05
        // asked for.
        highest = std::max(highest, n->getScale());
    }
    EXPECT_GT(highest, 2.05f);
    EXPECT_EQ(n->getScale(), 2.0f);
}

TEST_F(ActionEaseTest, NestedEasesOfAFullTurnEndOnTheTarget) {
    Node* n = addNode();
    // Six and four full turns plus a remainder: the angles must be kept whole, as 2190, 1485 and
    // 1530, and not reduced to within one turn.
    const Vec3 target(2160 + 30, 1440 + 45, 1440 + 90);
    n->runAction(EaseSineOut::create(EaseSineOut::create(RotateTo::create(1.4, target))));
    step(0.7);
    // Sine-out of sine-out at half time: sin(sin(pi/4) * pi/2), about 0.896 of the way.
    const double half = std::sin(std::sin(M_PI / 4) * M_PI / 2);
    EXPECT_NEAR(n->getRotation3D().x, half * target.x, 0.5);
    step(0.7);
    EXPECT_EQ(n->getRotation3D(), target);
}

TEST_F(ActionEaseTest, EasedCompositesFinishEveryChildAndFireCallbacksOnce) {
    Node* label = addNode(Vec2(0, 0));
    int calls = 0;
    label->runAction(EaseCubicOut::create(Spawn::create(MoveBy::create(0.5, Vec2(0, 100)), FadeOut::create(0.25),
                                                        Sequence::create(DelayTime::create(0.25), count(calls)))));
    // After 0.1 of 0.5 s the cubic curve is at 1 - 0.8^3 = 0.488, which is 0.244 s into the spawn,
    // just short of the callback at 0.25 s.
    step(0.1);
    EXPECT_EQ(calls, 0);
    step(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(label->getPositionY(), 100);
    EXPECT_EQ(label->getOpacity(), 0);

    // The overshoot passes the end of the sequence and returns; its callback still runs once.
    Node* bubble = addNode();
    int ends = 0;
    bubble->runAction(EaseBackOut::create(Sequence::create(MoveBy::create(0.2, Vec2(50, 0)),
                                                           MoveBy::create(0.2, Vec2(50, 0)), count(ends))));
    step(1.0);
    EXPECT_EQ(ends, 1);
    // Both moves end at exactly 50 each, so nothing of the overshoot stays in the position.
    EXPECT_EQ(bubble->getPositionX(), 100);

    // A repeat driven through an ease restarts its relative round each time.
    Node* wobble = addNode();
    wobble->runAction(EaseSineInOut::create(Repeat::create(MoveBy::create(0.25, Vec2(10, 0)), 4)));
    step(1.0);
    EXPECT_EQ(wobble->getPositionX(), 40);

    int rounds = 0;
    // A repeat of callbacks has no length of its own, so all three rounds have to run although the
    // ease has no time to spread them over.
    wobble->runAction(EaseSineIn::create(Repeat::create(count(rounds), 3)));
    step(0.1);
    EXPECT_EQ(rounds, 3);
}

TEST_F(ActionEaseTest, AReversedEaseRunsTheMotionBack) {
    Node* n = addNode(Vec2(5, 5));
    ActionEase* there = EaseSineIn::create(MoveBy::create(0.5, Vec2(100, 0)));
    // Reversing turns both parts round: the move becomes -100 and sine in becomes sine out, so the
    // node goes from 5 to 105 and back to 5.
    ActionEase* back = there->reverse();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getKind(), EaseKind::SineOut);
    n->runAction(Sequence::create(there, back));
    step(0.5);
    EXPECT_FLOAT_EQ(n->getPositionX(), 105);
    step(0.5);
    EXPECT_FLOAT_EQ(n->getPositionX(), 5);
    // Without an inner action there is nothing to ease, and create answers null.
    EXPECT_EQ(EaseSineIn::create(nullptr), nullptr);
}


// An eased move made as one action plays like an ease around a move, frame by frame: alone,
// chained in a sequence (a landing's shake), reversed, cloned and moved from outside.
TEST_F(ActionEaseTest, AnEasedMoveMatchesAnEaseAroundAMove) {
    struct Leg {
        EaseKind kind;
        double duration;
        float scale;
    };
    // The scales 1, -1.15, 0.2 and -0.05 add up to 0, so the shake ends where it began. The
    // durations add up to about 0.883 s, so the 60 frames compared below run past the end.
    const Leg shake[] = {{EaseKind::SineOut, 1.0 / 6.0, 1.0f},
                         {EaseKind::SineIn, 0.31666666, -1.15f},
                         {EaseKind::SineOut, 0.26666668, 0.2f},
                         {EaseKind::BackInOut, 0.13333334, -0.05f}};
    // Builds the same legs either way. The cast gives both branches of the conditional a common
    // type, as the two classes' pointers differ.
    auto build = [&](bool oneAction, const Vec2& v) {
        std::vector<FiniteTimeAction*> legs;
        for (const Leg& leg : shake)
            legs.push_back(oneAction ? static_cast<ActionInterval*>(EasedMoveBy::create(leg.kind, leg.duration, v * leg.scale))
                                     : ActionEase::create(leg.kind, MoveBy::create(leg.duration, v * leg.scale)));
        return Sequence::createWithActions(legs);
    };
    struct Case {
        const char* name;
        // Called once with false and once with true, so that each node runs actions of its own.
        std::function<Action*(bool)> make;
    };
    const Vec2 v(13.7f, -9.3f);
    const Case cases[] = {
        {"shake", [&](bool one) { return build(one, v); }},
        {"reversed", [&](bool one) { return build(one, v)->reverse(); }},
        {"cloned", [&](bool one) { return build(one, v)->clone(); }},
        {"one leg", [&](bool one) -> Action* {
             if (one) return EasedMoveBy::create(EaseKind::CubicInOut, 0.55, v);
             return ActionEase::create(EaseKind::CubicInOut, MoveBy::create(0.55, v));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* expected = addNode(Vec2(301.25f, 522.5f));
        Node* actual = addNode(Vec2(301.25f, 522.5f));
        expected->runAction(c.make(false));
        actual->runAction(c.make(true));
        for (int frame = 1; frame <= 60; ++frame) {
            // Frame 7 lies inside the first leg, which lasts ten frames, so the push hits a move
            // in progress and both forms have to carry it the same way.
            if (frame == 7) {
                expected->setPosition(expected->getPosition() + Vec2(-2, 5));
                actual->setPosition(actual->getPosition() + Vec2(-2, 5));
            }
            stepFrames(1);
            // Positions are compared without a tolerance, and the counts of running actions catch
            // a form that ends a frame sooner or later than the other.
            ASSERT_EQ(actual->getPosition(), expected->getPosition()) << "frame " << frame;
            ASSERT_EQ(actual->getNumberOfRunningActions(), expected->getNumberOfRunningActions()) << "frame " << frame;
        }
    }
}

}  // namespace
