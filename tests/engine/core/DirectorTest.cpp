/*
 * Checks the director's scene changes, its frame counting and its mapping from window to design
 * coordinates. A scene change is only requested by replaceScene(); the tests step frames to let it
 * happen and read the result from getRunningScene() and from counters that the scenes raise on
 * entering and exiting.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Transition.h"
#include "tests/support/EngineFixture.h"

using engine::Scene;

namespace {

class DirectorTest : public test_support::EngineTest {};

// Counts its entries and exits in the caller's variables; a null pointer means that event is not
// counted.
struct TrackedScene : Scene {
    int* entered = nullptr;
    int* exited = nullptr;
    void onEnter() override { Scene::onEnter(); if (entered) ++*entered; }
    void onExit() override { Scene::onExit(); if (exited) ++*exited; }
};

TrackedScene* tracked(int* entered, int* exited) {
    auto* s = new TrackedScene;
    s->init();
    s->autorelease();
    s->entered = entered;
    s->exited = exited;
    return s;
}

TEST_F(DirectorTest, ReplacingWithNullKeepsTheRunningScene) {
    Scene* before = director()->getRunningScene();
    director()->replaceScene(nullptr);
    stepFrames(1);
    EXPECT_EQ(director()->getRunningScene(), before);
}

TEST_F(DirectorTest, ReplaceTakesEffectWithinTheFrameAndExitsTheOldScene) {
    int oldEntered = 0, oldExited = 0, newEntered = 0;
    director()->replaceScene(tracked(&oldEntered, &oldExited));
    stepFrames(1);
    Scene* next = tracked(&newEntered, nullptr);
    director()->replaceScene(next);
    // The request alone changes nothing: the old scene runs until the next frame is stepped.
    EXPECT_NE(director()->getRunningScene(), next);
    stepFrames(1);
    EXPECT_EQ(director()->getRunningScene(), next);
    EXPECT_EQ(oldExited, 1);
    EXPECT_EQ(newEntered, 1);
}

TEST_F(DirectorTest, FadeTransitionHandsOverAfterItsDuration) {
    int entered = 0, exited = 0, oldExited = 0;
    director()->replaceScene(tracked(nullptr, &oldExited));
    stepFrames(1);
    Scene* next = tracked(&entered, &exited);
    director()->replaceScene(engine::TransitionFade::create(0.6, next));
    stepFrames(1);
    EXPECT_EQ(entered, 1);  // the new scene runs during the fade
    EXPECT_EQ(oldExited, 0);
    // At 60 frames a second 0.6 s is 36 frames. One is already stepped, so after 35 more the
    // transition is still the running scene, and the 37th hands over.
    stepFrames(35);
    EXPECT_NE(director()->getRunningScene(), next);
    stepFrames(1);
    EXPECT_EQ(director()->getRunningScene(), next);
    // The handover does not enter the new scene a second time.
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(oldExited, 1);
    EXPECT_EQ(exited, 0);
}

TEST_F(DirectorTest, StoppedAnimationHoldsTime) {
    director()->stopAnimation();
    step(1.0);
    EXPECT_EQ(director()->getTotalFrames(), 0u);
    director()->startAnimation();
    step(1.0);
    EXPECT_EQ(director()->getTotalFrames(), 60u);
}

TEST_F(DirectorTest, ViewMapsWindowPixelsToDesignPointsWithExactFit) {
    engine::View* view = engine::View::createWithRect("t", engine::Rect(0, 0, 720, 1440));
    view->setFrameSize(360, 1280);
    view->setDesignResolutionSize(720, 1440, engine::ResolutionPolicy::ExactFit);
    director()->setOpenGLView(view);
    EXPECT_FLOAT_EQ(view->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(view->getScaleY(), 1280.0f / 1440.0f);
    // Undoing the 0.5 scale turns x 180 into 360. Window y counts down from the top and design y
    // up from the bottom, so 0 becomes 1440.
    engine::Vec2 p = view->windowToDesign(engine::Vec2(180, 0));
    EXPECT_FLOAT_EQ(p.x, 360);
    EXPECT_FLOAT_EQ(p.y, 1440);
    EXPECT_EQ(director()->getVisibleSize(), engine::Size(720, 1440));
    // This only flips y within the design height, 1440 - 40 = 1400, with no window scale applied.
    engine::Vec2 gl = director()->convertToGL(engine::Vec2(10, 40));
    EXPECT_FLOAT_EQ(gl.y, 1400);
}

}  // namespace
