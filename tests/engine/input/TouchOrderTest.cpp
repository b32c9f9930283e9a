// Who is asked about a touch, and in which order.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "tests/engine/input/InputTest.h"

namespace {

using engine::Node;
using input_test::InputTest;
using Calls = std::vector<std::string>;

class TouchOrderTest : public InputTest {};

TEST_F(TouchOrderTest, FrontmostDrawnNodeIsAskedFirst) {
    // Drawn: c (z -1, before the scene), scene, a1 (z -1 under a), a, a2, b, d (z 5).
    Node* a = addNode(scene(), "a", 0);
    // Same z as a but added later, so b is drawn over a and its whole subtree and is asked before
    // all of them.
    Node* b = addNode(scene(), "b", 0);
    Node* c = addNode(scene(), "c", -1);
    Node* d = addNode(scene(), "d", 5);
    Node* a2 = addNode(a, "a2", 0);
    Node* a1 = addNode(a, "a1", -1);
    // Registration order deliberately differs from drawing order.
    for (Node* n : {a1, c, d, a, b, a2}) listen(n, n->getName(), false);
    // The listeners in this test all decline, so a tap goes through the complete list and the
    // calls show the full order. The scene takes a listener like any other node.
    listen(scene(), "scene", false);

    tap();
    EXPECT_EQ(calls, (Calls{"d:began", "b:began", "a2:began", "a:began", "a1:began", "scene:began", "c:began"}));

    // A z change takes effect for the next touch, before anything is drawn again.
    calls.clear();
    // b moves in front of everything. d drops from first to last, since -2 lies below c's -1.
    b->setLocalZOrder(10);
    d->setLocalZOrder(-2);
    tap();
    EXPECT_EQ(calls, (Calls{"b:began", "a2:began", "a:began", "a1:began", "scene:began", "c:began", "d:began"}));
}

TEST_F(TouchOrderTest, ListenersOnOneNodeAreAskedInTheOrderAdded) {
    Node* n = addNode(scene(), "n");
    listen(n, "first", false);
    listen(n, "second", false);
    tap();
    // Siblings are asked last added first, but listeners sharing one node go the other way, first
    // added first.
    EXPECT_EQ(calls, (Calls{"first:began", "second:began"}));
}

TEST_F(TouchOrderTest, SwallowingStopsATouchOnlyWhenTheListenerClaimsIt) {
    struct Case {
        bool frontClaims, frontSwallows;
        Calls expected;
    };
    // In the third row front would swallow but declines, so back still gets the touch and front
    // hears no end. Swallowing counts just in the first row, where front also claims.
    const Case cases[] = {
        {true, true, {"front:began", "front:ended"}},
        {true, false, {"front:began", "back:began", "front:ended", "back:ended"}},
        {false, true, {"front:began", "back:began", "back:ended"}},
        {false, false, {"front:began", "back:began", "back:ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "claims " << c.frontClaims << " swallows " << c.frontSwallows);
        dispatcher().removeAllEventListeners();
        scene()->removeAllChildren();
        calls.clear();
        listen(addNode(scene(), "back", 0), "back");
        listen(addNode(scene(), "front", 1), "front", c.frontClaims, c.frontSwallows);
        tap();
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(TouchOrderTest, StoppedEventReachesNoLaterListener) {
    auto* front = listen(addNode(scene(), "front", 1), "front", false);
    listen(addNode(scene(), "back", 0), "back");
    // Replaces the callback that listen() installed, so it has to record the call itself.
    front->onTouchBegan = [this](engine::Touch*, engine::Event* event) {
        calls.push_back("front:began");
        // Front neither claims nor swallows, and back would claim if asked. The missing back:began
        // is therefore due to this call alone.
        event->stopPropagation();
        return false;
    };
    tap();
    EXPECT_EQ(calls, (Calls{"front:began"}));
}

TEST_F(TouchOrderTest, FixedPrioritiesSurroundTheSceneGraph) {
    listenFixed(3, "+3", false);
    listenFixed(1, "+1 first", false);
    listen(addNode(scene(), "back", 0), "back", false);
    listenFixed(-1, "-1", false);
    listen(addNode(scene(), "front", 1), "front", false);
    listenFixed(-5, "-5", false);
    listenFixed(1, "+1 second", false);
    // The listener comes back unregistered, and zero:began must also be absent from the calls
    // below.
    auto* zero = listenFixed(0, "zero", false);
    EXPECT_FALSE(zero->isRegistered()) << "priority 0 belongs to the scene graph";

    tap();
    // Negative priorities come before the scene graph and positive ones after it, in rising order.
    // The two listeners at 1 keep the order in which they were added.
    EXPECT_EQ(calls,
              (Calls{"-5:began", "-1:began", "front:began", "back:began", "+1 first:began", "+1 second:began", "+3:began"}));
}

TEST_F(TouchOrderTest, OnlyNodesRunningInTheRunningSceneAreAsked) {
    Node* detached = Node::create();
    listen(detached, "detached", false);
    engine::Scene* other = engine::Scene::create();
    listen(addNode(other, "other"), "other", false);
    Node* kept = addNode(scene(), "kept");
    // Holds the node while it has no parent. The matching release() comes after addChild(), when
    // the scene has its own reference again.
    kept->retain();
    listen(kept, "kept", false);
    listen(addNode(scene(), "stays"), "stays", false);

    // Passing false skips the cleanup, and the listener stays registered while the node is away.
    kept->removeFromParentAndCleanup(false);
    tap();
    EXPECT_EQ(calls, (Calls{"stays:began"}));

    // The listener survives the removal and works again once the node is back.
    calls.clear();
    // The node returns with z 5, so kept is now asked before stays.
    scene()->addChild(kept, 5);
    kept->release();
    tap();
    EXPECT_EQ(calls, (Calls{"kept:began", "stays:began"}));

    // A pushed scene covers the old one: only its own nodes take touches until it is popped.
    calls.clear();
    director()->pushScene(other);
    // The push is applied by hand here, so the tap finds the new scene running without a frame
    // being stepped. The pop below works the same way.
    director()->applyPendingScene();
    tap();
    director()->popScene();
    director()->applyPendingScene();
    tap();
    EXPECT_EQ(calls, (Calls{"other:began", "kept:began", "stays:began"}));
}

TEST_F(TouchOrderTest, TransparentAndHiddenNodesStillTakeTouches) {
    // Visibility is the hit test's business (widgets); a bare listener is always asked.
    Node* transparent = addNode(scene(), "transparent", 2);
    transparent->setOpacity(0);
    Node* hidden = addNode(scene(), "hidden", 1);
    hidden->setVisible(false);
    Node* underHidden = addNode(hidden, "underHidden");
    for (Node* n : {transparent, hidden, underHidden}) listen(n, n->getName(), false);
    tap();
    // underHidden is drawn over its parent, so it is asked before hidden although neither would be
    // visible.
    EXPECT_EQ(calls, (Calls{"transparent:began", "underHidden:began", "hidden:began"}));
}

TEST_F(TouchOrderTest, DisabledOrPausedListenersAreSkipped) {
    Node* panel = addNode(scene(), "panel", 1);
    Node* child = addNode(panel, "child");
    auto* disabled = listen(addNode(scene(), "disabled", 2), "disabled", false);
    listen(panel, "panel", false);
    listen(child, "child", false);
    listen(addNode(scene(), "other"), "other", false);

    // Two separate ways to silence a listener: a flag on the listener itself, and a pause applied
    // through the node it belongs to.
    disabled->setEnabled(false);
    dispatcher().pauseEventListenersForTarget(panel, true);
    tap();
    EXPECT_EQ(calls, (Calls{"other:began"}));

    calls.clear();
    disabled->setEnabled(true);
    dispatcher().resumeEventListenersForTarget(panel);  // not recursive: the child stays paused
    tap();
    EXPECT_EQ(calls, (Calls{"disabled:began", "panel:began", "other:began"}));
}

TEST_F(TouchOrderTest, DisabledDispatcherDeliversNothingAndForgetsTheTouchDown) {
    listen(addNode(scene(), "n"), "n");
    dispatcher().dispatchTouchBegan(0, {1, 1});
    // Switched off between began and ended, while n holds the touch. The end that follows is
    // dropped and must not be delivered late.
    dispatcher().setEnabled(false);
    dispatcher().dispatchTouchEnded(0, {1, 1});
    tap();
    dispatcher().setEnabled(true);
    EXPECT_EQ(dispatcher().getActiveTouch(), nullptr);
    tap();
    // The lone n:began is the interrupted touch. Had it been remembered, the last tap, which
    // begins anew, would first have sent n:cancelled.
    EXPECT_EQ(calls, (Calls{"n:began", "n:began", "n:ended"}));
}

}  // namespace
