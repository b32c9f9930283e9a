// A touch from began to its end: who hears the rest of it, one finger at a time, transitions.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Transition.h"
#include "engine/input/EventDispatcher.h"
#include "tests/engine/input/InputTest.h"

namespace {

using engine::Node;
using engine::Vec2;
using input_test::InputTest;
using Calls = std::vector<std::string>;

class TouchSequenceTest : public InputTest {};

TEST_F(TouchSequenceTest, MovedAndEndedReachOnlyTheClaimers) {
    listen(addNode(scene(), "back", 0), "back");
    // Middle declines, so it hears each began and nothing after it, while back behind it is still
    // asked.
    listen(addNode(scene(), "middle", 1), "middle", false);
    listen(addNode(scene(), "front", 2), "front");
    dispatcher().dispatchTouchBegan(0, {1, 1});
    dispatcher().dispatchTouchMoved(0, {2, 2});
    dispatcher().dispatchTouchEnded(0, {3, 3});
    // The id is free again after the end. This second touch shows that a cancel goes to the same
    // claimers, in the same order, as an end would.
    dispatcher().dispatchTouchBegan(0, {1, 1});
    dispatcher().dispatchTouchCancelled(0, {1, 1});
    EXPECT_EQ(calls, (Calls{"front:began", "middle:began", "back:began", "front:moved", "back:moved", "front:ended",
                            "back:ended", "front:began", "middle:began", "back:began", "front:cancelled",
                            "back:cancelled"}));
}

TEST_F(TouchSequenceTest, TouchKeepsItsStartPreviousAndCurrentLocation) {
    std::vector<std::pair<Vec2, Vec2>> seen;  // location, delta
    auto* listener = listen(addNode(scene(), "n"), "n");
    // Must return void, because a failing ASSERT_EQ leaves the function with a plain return. The
    // began callback wraps it to give its own claim.
    auto record = [&](engine::Touch* t, engine::Event* e) {
        seen.emplace_back(t->getLocation(), t->getDelta());
        EXPECT_EQ(t->getStartLocation(), Vec2(100, 200));
        auto* touchEvent = static_cast<engine::EventTouch*>(e);
        ASSERT_EQ(touchEvent->getTouches().size(), 1u);
        EXPECT_EQ(touchEvent->getTouches()[0], t);
    };
    listener->onTouchBegan = [&](engine::Touch* t, engine::Event* e) { record(t, e); return true; };
    listener->onTouchMoved = record;
    listener->onTouchEnded = [&](engine::Touch* t, engine::Event* e) {
        record(t, e);
        // At the end, previous means the last move and not the start: (131, 161) minus (130, 160)
        // gives the delta (1, 1).
        EXPECT_EQ(t->getPreviousLocation(), Vec2(130, 160));
    };
    dispatcher().dispatchTouchBegan(4, {100, 200});
    dispatcher().dispatchTouchMoved(4, {110, 190});
    dispatcher().dispatchTouchMoved(4, {130, 160});
    dispatcher().dispatchTouchEnded(4, {131, 161});
    // Each delta is taken from the step before. The second move goes from (110, 190) to (130,
    // 160), which gives (20, -30).
    const std::vector<std::pair<Vec2, Vec2>> expected = {
        {{100, 200}, {0, 0}}, {{110, 190}, {10, -10}}, {{130, 160}, {20, -30}}, {{131, 161}, {1, 1}}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(dispatcher().getActiveTouch(), nullptr);
}

TEST_F(TouchSequenceTest, ASecondFingerIsIgnoredWhileTheFirstIsDown) {
    listen(addNode(scene(), "n"), "n");
    dispatcher().dispatchTouchEnded(3, {1, 1});  // never began: ignored
    dispatcher().dispatchTouchBegan(0, {1, 1});
    // The whole life of finger 1, from began to cancelled, falls within the touch of finger 0.
    // None of it may reach n or end the touch that n holds.
    dispatcher().dispatchTouchBegan(1, {5, 5});
    dispatcher().dispatchTouchMoved(1, {6, 6});
    dispatcher().dispatchTouchEnded(1, {6, 6});
    dispatcher().dispatchTouchCancelled(1, {6, 6});
    EXPECT_EQ(calls, (Calls{"n:began"}));
    dispatcher().dispatchTouchEnded(0, {1, 1});
    dispatcher().dispatchTouchEnded(0, {1, 1});  // already over
    tap({5, 5}, 1);                              // the next finger is free to start
    EXPECT_EQ(calls, (Calls{"n:began", "n:ended", "n:began", "n:ended"}));
}

TEST_F(TouchSequenceTest, BeganAgainForTheSameIdCancelsTheLostTouch) {
    listen(addNode(scene(), "n"), "n");
    dispatcher().dispatchTouchBegan(0, {1, 1});
    // The first touch never got its end. Its claimer must hear n:cancelled before the new n:began,
    // so that began and end stay paired.
    dispatcher().dispatchTouchBegan(0, {2, 2});
    dispatcher().dispatchTouchEnded(0, {2, 2});
    EXPECT_EQ(calls, (Calls{"n:began", "n:cancelled", "n:began", "n:ended"}));
}

TEST_F(TouchSequenceTest, NonFinitePointsAreRefusedButStillEndATouch) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    Vec2 endedAt;
    auto* listener = listen(addNode(scene(), "n"), "n");
    listener->onTouchEnded = [&](engine::Touch* t, engine::Event*) { endedAt = t->getLocation(); };
    // A bad began starts no touch at all, which leaves id 0 free for the proper one below.
    dispatcher().dispatchTouchBegan(0, {nan, 1});
    EXPECT_EQ(dispatcher().getActiveTouch(), nullptr);
    dispatcher().dispatchTouchBegan(0, {7, 8});
    dispatcher().dispatchTouchMoved(0, {inf, 1});
    // The end counts although its point does not. The infinite move was dropped as well, so the
    // listener sees the last good location, (7, 8).
    dispatcher().dispatchTouchEnded(0, {1, nan});
    EXPECT_EQ(endedAt, Vec2(7, 8));
    EXPECT_EQ(dispatcher().getActiveTouch(), nullptr);
}

TEST_F(TouchSequenceTest, TransitionsTakeNoInputAndCancelATouchLiftedDuringThem) {
    // Held here so that the claimer's scene outlives the hand-over whatever the transition does.
    engine::RefPtr<engine::Scene> oldScene = scene();
    listen(addNode(scene(), "old"), "old");
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode, engine::Event*) { calls.push_back("key"); };
    // A fixed priority binds the listener to neither scene, so it can hear keys again once the
    // transition is over.
    dispatcher().addEventListenerWithFixedPriority(keys, 1);
    // Declines, so touches go on to the scenes. Its absence from the calls during the transition
    // shows that fixed listeners are shut out too.
    listenFixed(-1, "fixed", false);

    engine::Scene* next = engine::Scene::create();
    listen(addNode(next, "new"), "new");
    dispatcher().dispatchTouchBegan(0, {1, 1});
    director()->replaceScene(engine::TransitionFade::create(1.0, next));
    // One frame is enough to make the transition the running scene, as checked next, and leaves
    // most of its 1.0 second still to run.
    stepFrames(1);
    ASSERT_NE(dynamic_cast<engine::TransitionScene*>(director()->getRunningScene()), nullptr);

    dispatcher().dispatchTouchMoved(0, {2, 2});
    // The move is dropped and the lift reaches old as a cancel, so the claimer is not left waiting
    // and does not act on a finished tap.
    dispatcher().dispatchTouchEnded(0, {2, 2});
    tap();
    dispatcher().dispatchKey(engine::KeyCode::Back, false);
    EXPECT_EQ(calls, (Calls{"fixed:began", "old:began", "old:cancelled"}));

    calls.clear();
    // Longer than the 1.0 second fade, so next has taken over by the check below.
    step(1.1);
    ASSERT_EQ(director()->getRunningScene(), next);
    tap();
    dispatcher().dispatchKey(engine::KeyCode::Back, false);
    // The same tap and key release that were lost during the fade now arrive, and old hears
    // nothing more.
    EXPECT_EQ(calls, (Calls{"fixed:began", "new:began", "new:ended", "key"}));
}

}  // namespace
