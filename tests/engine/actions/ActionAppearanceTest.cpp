// Fades, tints, the percent tween and the instant actions.
#include <gtest/gtest.h>

#include "engine/core/Sprite.h"
#include "tests/engine/actions/ActionFixture.h"

using namespace engine;

namespace {

// Runs each action on a node of a live scene, advances time by seconds or by frames, and reads the
// node's state back at moments picked from the actions' durations. A frame is 1/60 s, so half of a
// 0.3 s tween is nine frames. Bar stands in for a widget with a fill level, while plain nodes show
// what an action does to a target it cannot change.
class ActionAppearanceTest : public action_test::ActionTest {};

// A fill level, as the loading bar widget has one.
class Bar : public Node, public PercentTarget {
public:
    ENGINE_CREATE_FUNC(Bar)
    bool init() override { return true; }
    // The tween reads its starting level here, so ProgressTo needs no start value of its own.
    float getPercent() const override { return percent; }
    void setPercent(float p) override { percent = p; }
    float percent = 0;
};

TEST_F(ActionAppearanceTest, FadesAndTintsReachTheirValues) {
    Node* n = addNode();
    n->runAction(Sequence::create(FadeTo::create(0.3, 128), FadeOut::create(0.2), FadeIn::create(0.2),
                                  FadeTo::create(0.1, 300)));
    step(0.3);
    EXPECT_EQ(n->getOpacity(), 128);
    step(0.2);
    EXPECT_EQ(n->getOpacity(), 0);
    step(0.1);
    // Halfway through the 0.2 s fade the opacity is 127.5, which is no whole value, hence the
    // tolerance of 1.
    EXPECT_NEAR(n->getOpacity(), 128, 1);
    step(0.1);
    EXPECT_EQ(n->getOpacity(), 255);
    step(0.1);
    EXPECT_EQ(n->getOpacity(), 255);  // 300 clamps

    Node* button = addNode();
    button->runAction(TintTo::create(0.2, Color3B(180, 180, 180)));
    step(0.2);
    EXPECT_EQ(button->getColor(), Color3B(180, 180, 180));
    button->setColor(Color3B(200, 100, 50));
    TintBy* shift = TintBy::create(0.2, 100, -300, 0);
    button->runAction(shift);
    step(0.2);
    // Each channel clamps on its own: 200 + 100 stops at 255, 100 - 300 stops at 0, and 50 + 0
    // stays.
    EXPECT_EQ(button->getColor(), Color3B(255, 0, 50));
}

TEST_F(ActionAppearanceTest, AnOvershootingEaseSaturatesInsteadOfWrapping) {
    Node* n = addNode();
    // Starting from 0 makes the overshoot visible: at half time the curve gives about 1.088, so
    // the fade asks for about 277, which would read as 21 if it wrapped in a byte.
    n->setOpacity(0);
    n->runAction(EaseBackOut::create(FadeIn::create(0.5)));
    for (int i = 0; i < 30; ++i) {
        stepFrames(1);
        if (i > 10) {
            ASSERT_GT(n->getOpacity(), 200) << "frame " << i + 1;
        }
    }
    EXPECT_EQ(n->getOpacity(), 255);
}

TEST_F(ActionAppearanceTest, ProgressTweensAFillLevelAndIgnoresNodesWithout) {
    Bar* bar = Bar::create();
    scene()->addChild(bar);
    bar->percent = 20;
    std::vector<float> seen;
    bar->runAction(Sequence::create(ProgressTo::create(0.3, 80), CallFunc::create([&] { seen.push_back(bar->percent); }),
                                    ProgressFromTo::create(0.5, 100, 0)));
    stepFrames(9);
    EXPECT_FLOAT_EQ(bar->percent, 50);
    stepFrames(9);
    EXPECT_EQ(seen, std::vector<float>{80});  // the callback sees the bar full to its mark
    step(0.5);
    EXPECT_EQ(bar->percent, 0);

    Node* plain = addNode();
    // A plain node has no percent, yet the action must still take its 0.2 s and let the sequence
    // go on to the callback.
    int calls = 0;
    plain->runAction(Sequence::create(ProgressTo::create(0.2, 100), count(calls)));
    step(0.2);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionAppearanceTest, InstantActionsActInTheirFrame) {
    Sprite* s = Sprite::create();
    scene()->addChild(s);
    Node* seenTarget = nullptr;
    s->runAction(Sequence::create(Hide::create(), DelayTime::create(0.1), Show::create(), ToggleVisibility::create(),
                                  Place::create(Vec2(3, 4)), FlipX::create(true), FlipY::create(true),
                                  CallFuncN::create([&](Node* n) { seenTarget = n; })));
    stepFrames(1);
    EXPECT_FALSE(s->isVisible());
    // The delay of 0.1 s is six frames, so all the actions after it run in the last of these.
    stepFrames(5);
    EXPECT_FALSE(s->isVisible());  // shown, then toggled in the same frame
    EXPECT_EQ(s->getPosition(), Vec2(3, 4));
    EXPECT_TRUE(s->isFlippedX());
    EXPECT_TRUE(s->isFlippedY());
    EXPECT_EQ(seenTarget, s);

    // Reversed: hide <-> show, flips undo.
    s->runAction(Sequence::create(Hide::create(), FlipX::create(true))->reverse());
    stepFrames(1);
    EXPECT_TRUE(s->isVisible());
    EXPECT_FALSE(s->isFlippedX());

    Node* plain = addNode();
    plain->runAction(FlipX::create(true));  // not a sprite: nothing to flip, no harm
    stepFrames(1);
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
}

}  // namespace
