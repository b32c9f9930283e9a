// Listeners and nodes that come and go while input is being dispatched. These are the cases
// AddressSanitizer watches: nothing may be touched after it was freed.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "tests/engine/input/InputTest.h"

namespace {

using engine::EventListener;
using engine::EventListenerTouchOneByOne;
using engine::Node;
using engine::RefPtr;
using input_test::InputTest;
using Calls = std::vector<std::string>;

// Records its own destruction, so a test can tell "released" from "leaked".
class TrackedNode : public Node {
public:
    // The flag is kept by pointer, so the caller's bool has to outlive the node. The returned
    // pointer carries no reference for the caller, who must hand the node to a parent or a RefPtr
    // before the next frame steps.
    static TrackedNode* create(bool* destroyed) {
        auto* node = engine::createRef<TrackedNode>();
        node->destroyed_ = destroyed;
        return node;
    }
    // Writes through destroyed_ without a null check, so these nodes have to be made by create().
    ~TrackedNode() override { *destroyed_ = true; }

private:
    bool* destroyed_ = nullptr;
};

class ListenerLifetimeTest : public InputTest {};

TEST_F(ListenerLifetimeTest, ListenerRemovedDuringDispatchIsNotCalledAgain) {
    auto* back = listen(addNode(scene(), "back", 0), "back");
    auto* middle = listen(addNode(scene(), "middle", 1), "middle");
    auto* front = listen(addNode(scene(), "front", 2), "front");
    front->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        calls.push_back("front:began");
        // Front has the highest z and is asked first, so back is removed before its turn in this
        // same began and must not appear in the calls at all.
        dispatcher().removeEventListener(back);
        return true;
    };
    front->onTouchMoved = [&](engine::Touch*, engine::Event*) {
        calls.push_back("front:moved");
        dispatcher().removeEventListener(middle);  // a claimer: gone for the rest of the touch
    };
    dispatcher().dispatchTouchBegan(0, {1, 1});
    dispatcher().dispatchTouchMoved(0, {1, 1});
    dispatcher().dispatchTouchEnded(0, {1, 1});
    // Middle claimed the touch but is removed by front's move, so it hears neither the move nor
    // the end; front hears both.
    EXPECT_EQ(calls, (Calls{"front:began", "middle:began", "front:moved", "front:ended"}));
}

TEST_F(ListenerLifetimeTest, ListenerAddedDuringDispatchWaitsForTheNextTouch) {
    Node* late = addNode(scene(), "late", 5);
    auto* adder = listen(addNode(scene(), "adder", 1), "adder");
    adder->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        calls.push_back("adder:began");
        // The guard registers late once: at adder's second began calls already holds four entries.
        // Late has the higher z, so it misses the first touch entirely, its end included, and
        // comes first in the second.
        if (calls.size() == 1) listen(late, "late");
        return true;
    };
    tap();
    tap();
    EXPECT_EQ(calls, (Calls{"adder:began", "adder:ended", "late:began", "adder:began", "late:ended", "adder:ended"}));
}

TEST_F(ListenerLifetimeTest, NodeRemovingItselfInItsOwnCallbackIsReleasedAfterIt) {
    struct Case {
        std::string phase;
        Calls expected;
    };
    // Self lies in front of behind and both claim. Whichever phase removes self, that phase is the
    // last one self hears, while behind still gets the whole touch.
    const Case cases[] = {
        {"began", {"self:began", "self:after removal", "behind:began", "behind:moved", "behind:ended"}},
        {"moved", {"self:began", "behind:began", "self:moved", "self:after removal", "behind:moved", "behind:ended"}},
        {"ended",
         {"self:began", "behind:began", "self:moved", "behind:moved", "self:ended", "self:after removal",
          "behind:ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        calls.clear();
        listen(addNode(scene(), "behind", 0), "behind");
        bool destroyed = false;
        TrackedNode* self = TrackedNode::create(&destroyed);
        self->setName("self");
        scene()->addChild(self, 1);
        stepFrames(1);  // the pool lets go: the parent holds the only reference
        // This reference keeps the listener alive after its node is gone, so its state can still
        // be asked for at the end of the round.
        RefPtr<EventListener> listener = listen(self, "self");
        // Each callback gets its own copy of this closure. It refers to the locals of the current
        // round, so the listeners must be dropped before the round ends.
        auto removeSelf = [&, phase = c.phase](const std::string& now, engine::Event* event) {
            calls.push_back("self:" + now);
            if (now != phase) return;
            EXPECT_EQ(event->getCurrentTarget(), self);
            // Gives up the parent's reference, the last one the test knows of. The dispatcher has
            // to keep the node alive until the callback returns, or the getName() below would read
            // freed memory.
            self->removeFromParent();
            EXPECT_FALSE(destroyed) << "alive for the rest of its own callback";
            calls.push_back(self->getName() + ":after removal");
        };
        auto* own = static_cast<EventListenerTouchOneByOne*>(listener.get());
        own->onTouchBegan = [removeSelf](engine::Touch*, engine::Event* e) { removeSelf("began", e); return true; };
        own->onTouchMoved = [removeSelf](engine::Touch*, engine::Event* e) { removeSelf("moved", e); };
        own->onTouchEnded = [removeSelf](engine::Touch*, engine::Event* e) { removeSelf("ended", e); };

        dispatcher().dispatchTouchBegan(0, {1, 1});
        dispatcher().dispatchTouchMoved(0, {1, 1});
        dispatcher().dispatchTouchEnded(0, {1, 1});
        EXPECT_TRUE(destroyed);
        EXPECT_FALSE(listener->isRegistered());
        // The link to the node must be cleared and not left dangling, since the listener outlives
        // the node here.
        EXPECT_EQ(listener->getAssociatedNode(), nullptr);
        EXPECT_EQ(calls, c.expected);
        dispatcher().removeAllEventListeners();
        scene()->removeAllChildren();
    }
}

TEST_F(ListenerLifetimeTest, DestroyedNodeTakesItsListenersAlong) {
    bool destroyed = false;
    TrackedNode* node = TrackedNode::create(&destroyed);
    // The node is never given a parent, so the pool's reference is all that holds it. The two
    // RefPtrs hold the listeners, not the node.
    RefPtr<EventListener> touch = listen(node, "node");
    RefPtr<EventListener> keys = engine::EventListenerKeyboard::create();
    dispatcher().addEventListenerWithSceneGraphPriority(keys.get(), node);
    stepFrames(1);  // nothing else holds the node
    // Everything below assumes the node is gone, so the test stops here if it is not.
    ASSERT_TRUE(destroyed);
    EXPECT_FALSE(touch->isRegistered());
    EXPECT_FALSE(keys->isRegistered());
    tap();
    dispatcher().dispatchKey(engine::KeyCode::A, true);
    EXPECT_TRUE(calls.empty());

    // A removed listener can be registered again elsewhere.
    dispatcher().addEventListenerWithSceneGraphPriority(touch.get(), scene());
    // The listener kept its callbacks and its "node" label, though it now sits on the scene
    // itself.
    tap();
    EXPECT_EQ(calls, (Calls{"node:began", "node:ended"}));
}

TEST_F(ListenerLifetimeTest, RemovingTargetsRecursivelyTakesDescendantsOnly) {
    Node* panel = addNode(scene(), "panel");
    Node* child = addNode(panel, "child");
    RefPtr<EventListener> onPanel = listen(panel, "panel", false);
    RefPtr<EventListener> onChild = listen(child, "child", false);
    listen(addNode(scene(), "sibling"), "sibling", false);
    // Without the second argument just the panel's own listener goes, and the child's stays
    // registered.
    dispatcher().removeEventListenersForTarget(panel);
    EXPECT_FALSE(onPanel->isRegistered());
    EXPECT_TRUE(onChild->isRegistered());
    // The panel has no listener left by now, yet the recursive call must still go down to the
    // child.
    dispatcher().removeEventListenersForTarget(panel, true);
    EXPECT_FALSE(onChild->isRegistered());
    tap();
    EXPECT_EQ(calls, (Calls{"sibling:began"}));
}

TEST_F(ListenerLifetimeTest, ReleasingListenersMayDestroyNodesThatCallBackIn) {
    // The listener's capture owns the last reference to a node that has listeners of its own:
    // dropping the listener destroys that node, whose destructor comes back to the dispatcher.
    for (int viaReset = 0; viaReset < 2; ++viaReset) {
        SCOPED_TRACE(viaReset ? "Director::reset" : "removeEventListener");
        bool destroyed = false;
        RefPtr<Node> captured(TrackedNode::create(&destroyed));
        listen(captured.get(), "captured");
        // A fixed priority ties the holder to no node, so its closure lives until the listener
        // itself is removed or the director is reset.
        auto* holder = listenFixed(-1, "holder");
        holder->onTouchCancelled = [captured](engine::Touch*, engine::Event*) {};
        // With the local reference gone and the pool emptied by the next frame, the copy inside
        // the closure is the sole owner. The assertion after it proves that the node lives through
        // that copy.
        captured.reset();
        stepFrames(1);
        ASSERT_FALSE(destroyed);
        if (viaReset) {
            director()->reset();
            director()->runWithScene(engine::Scene::create());
        } else {
            dispatcher().removeEventListener(holder);
        }
        EXPECT_TRUE(destroyed);
        dispatcher().removeAllEventListeners();
    }
}

TEST_F(ListenerLifetimeTest, CallbackMayReplaceItselfWhileRunning) {
    auto* listener = listen(addNode(scene(), "n"), "n");
    std::string payload(64, 'x');  // a capture big enough to live on the heap
    // The listener is captured as a plain pointer because it owns this closure; a counted
    // reference would form a cycle and leak both.
    listener->onTouchBegan = [this, listener, payload](engine::Touch*, engine::Event*) {
        // Assigning to the std::function gives up the closure that is running at this moment.
        // Reading payload afterwards works just as long as the dispatcher keeps that closure alive
        // for the call.
        listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return false; };
        calls.push_back(payload.substr(0, 1));  // the old closure's capture, after replacement
        return true;
    };
    tap();
    tap();
    // The first tap runs the old closure, which claims and so hears the end. The second runs the
    // new one, which declines and records nothing.
    EXPECT_EQ(calls, (Calls{"x", "n:ended"}));
}

}  // namespace
