// Running, pausing, stopping and removing: what the manager does with actions and their
// nodes, including nodes that remove themselves inside their own callbacks.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/engine/actions/ActionFixture.h"

using namespace engine;
using action_test::Frames;
using action_test::Probe;

namespace {

// Runs actions on nodes in a scene, steps the director's frames and checks what is left: callback
// counts, positions and the number of actions the manager still runs. Tests about lifetime watch a
// flag shared with the node, because the flag can still be read once the node is gone. A typical
// test starts its actions, steps to the frame where something happens, then steps past the time at
// which a leftover action would have shown itself. Frames last 1/60 s, so a delay of 0.1 s ends in
// the sixth.
class ActionManagerTest : public action_test::ActionTest {
protected:
    ActionManager& manager() { return director()->getActionManager(); }
};

TEST_F(ActionManagerTest, RemoveSelfTakesTheNodeOutAndStopsWhatFollows) {
    auto destroyed = Probe::flag();
    Probe* p = Probe::create(destroyed);
    scene()->addChild(p);
    Node* child = Node::create();
    p->addChild(child);
    int after = 0, childCalls = 0;
    // Due at 0.5 s, long after its parent leaves at 0.1 s, so a call here would mean that the
    // removal did not reach the actions of children.
    child->runAction(Sequence::create(DelayTime::create(0.5), count(childCalls)));
    p->runAction(Sequence::create(DelayTime::create(0.1), RemoveSelf::create(), count(after)));
    stepFrames(6);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
    EXPECT_TRUE(*destroyed);  // gone by the end of its frame, not during it
    // Runs past the child's 0.5 s delay; without this step the two zero counts below would prove
    // nothing.
    step(1.0);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(childCalls, 0);
    EXPECT_EQ(manager().getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, ACallbackRemovingItsOwnNodeCanStillUseIt) {
    auto destroyed = Probe::flag();
    Probe* p = Probe::create(destroyed);
    p->setPosition(Vec2(5, 6));
    scene()->addChild(p);
    Vec2 seen;
    p->runAction(Sequence::create(DelayTime::create(0.1), CallFunc::create([&] {
                                      p->removeFromParent();
                                      // Copied out here because the node is destroyed by the time
                                      // the test can compare it.
                                      seen = p->getPosition();  // still alive inside the callback
                                      p->setVisible(false);
                                  }),
                                  MoveBy::create(1, Vec2(100, 0))));
    stepFrames(6);
    EXPECT_EQ(seen, Vec2(5, 6));
    EXPECT_TRUE(*destroyed);
}

TEST_F(ActionManagerTest, ACallbackDroppingTheLastReferenceLeavesTheNodeAliveUntilFrameEnd) {
    auto destroyed = Probe::flag();
    // A second owner beside the scene. The callback gives up both, the scene's hold first and then
    // this one, so neither the tree nor the test keeps the node alive afterwards.
    RefPtr<Probe> owner = Probe::create(destroyed);
    Probe* p = owner.get();
    scene()->addChild(p);
    bool aliveAfterDrop = false;
    p->runAction(Sequence::create(DelayTime::create(0.1), CallFuncN::create([&](Node* self) {
                                      self->removeFromParentAndCleanup(true);
                                      owner.reset();
                                      // Read inside the callback, since the flag is already set
                                      // once the frame has ended.
                                      aliveAfterDrop = !*destroyed;
                                      self->stopAllActions();  // the node's own method, on its last legs
                                  })));
    stepFrames(6);
    EXPECT_TRUE(aliveAfterDrop);
    EXPECT_TRUE(*destroyed);
}

TEST_F(ActionManagerTest, StoppingTheActionsOfANodeHeldOnlyByThemKeepsItForTheFrame) {
    // Taken out of its parent to be moved, then stopped before it is added again: for a moment
    // only its actions hold it.
    auto destroyed = Probe::flag();
    Probe* bubble = Probe::create(destroyed);
    Node* from = addNode();
    Node* to = addNode();
    from->addChild(bubble);
    bubble->runAction(MoveBy::create(1, Vec2(10, 0)));
    stepFrames(1);
    // With false the move stays attached to the node, so its action is what still holds the node
    // after the parent lets go.
    bubble->removeFromParentAndCleanup(false);
    // Takes away that last holder. No frame is stepped before addChild below, so the node has a
    // parent again before the end of a frame could destroy it.
    bubble->stopAllActions();
    EXPECT_FALSE(*destroyed);
    to->addChild(bubble);
    bubble->runAction(JumpBy::create(0.5, Vec2(), 20, 1));
    // The jump ends here as well, which leaves the new parent as the holder that the next check
    // relies on.
    step(0.5);
    EXPECT_FALSE(*destroyed);
    EXPECT_EQ(bubble->getParent(), to);
}

TEST_F(ActionManagerTest, StoppingAllActionsInsideACallbackEndsThemAtOnce) {
    Node* n = addNode();
    Node* other = addNode();
    // One counter serves both the rest of the stopping sequence and the later action due in the
    // same frame, so a zero covers both.
    int after = 0, otherCalls = 0;
    n->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    n->runAction(Sequence::create(DelayTime::create(0.1), CallFunc::create([&] { n->stopAllActions(); }),
                                  count(after)));
    n->runAction(Sequence::create(DelayTime::create(0.1), count(after)));  // due in the same frame, later
    // Runs on another node past the moment of the stop; its single call shows that stopping one
    // node leaves the others' actions alone.
    other->runAction(Sequence::create(DelayTime::create(0.2), count(otherCalls)));
    stepFrames(6);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    // Sampled after the stop and compared half a second later: had the endless rotation survived,
    // it would have turned 180 degrees in between.
    float rotation = n->getRotation();
    step(0.5);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(n->getRotation(), rotation);
    EXPECT_EQ(otherCalls, 1);
}

TEST_F(ActionManagerTest, RemovingOtherNodesFromACallbackIsSafe) {
    // A sibling due later in the same frame, and the parent of the node running the callback.
    auto siblingGone = Probe::flag(), parentGone = Probe::flag();
    Probe* sibling = Probe::create(siblingGone);
    Probe* parent = Probe::create(parentGone);
    Node* child = Node::create();
    Node* grandchild = Node::create();
    scene()->addChild(parent);
    parent->addChild(child);
    child->addChild(grandchild);
    scene()->addChild(sibling);
    int siblingCalls = 0, grandCalls = 0;
    // Started before the sibling's action with the same delay, so in frame 6 this callback runs
    // first and the sibling's call is still pending when its node is removed.
    child->runAction(Sequence::create(DelayTime::create(0.1), CallFunc::create([&] {
                                          sibling->removeFromParent();
                                          parent->removeFromParent();
                                          // Touches the child after the parent above it was
                                          // removed: the node whose callback is running must
                                          // outlast the loss of its whole branch.
                                          child->setPosition(Vec2(1, 1));
                                      })));
    sibling->runAction(Sequence::create(DelayTime::create(0.1), count(siblingCalls)));
    grandchild->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0), count(grandCalls))));
    stepFrames(6);
    EXPECT_EQ(siblingCalls, 0);
    EXPECT_TRUE(*siblingGone);
    EXPECT_TRUE(*parentGone);
    // The grandchild may have been called in the frames before the removal, so the test compares
    // with the count at this point instead of with zero.
    int before = grandCalls;
    step(0.2);
    EXPECT_EQ(grandCalls, before);
    EXPECT_EQ(manager().getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, ActionsWaitWhileTheNodeIsNotRunning) {
    Node* n = Node::create();
    n->runAction(MoveBy::create(0.5, Vec2(60, 0)));
    // Twice the length of the move, yet x stays 0: time that passes while the node is outside a
    // running scene does not count towards the action.
    step(1.0);
    EXPECT_EQ(n->getPositionX(), 0);
    EXPECT_TRUE(manager().isTargetPaused(n));
    scene()->addChild(n);
    stepFrames(1);  // a full first step once it runs
    // 60 units in 0.5 s are 30 frames of 2 units. The second spent waiting is not caught up in one
    // jump.
    EXPECT_FLOAT_EQ(n->getPositionX(), 2);
    n->pause();
    step(0.5);
    EXPECT_FLOAT_EQ(n->getPositionX(), 2);
    n->resume();
    // The one frame stepped before the pause and these 29 make the full 30, so the pause has cost
    // the move nothing.
    stepFrames(29);
    EXPECT_EQ(n->getPositionX(), 60);
}

TEST_F(ActionManagerTest, ReparentingKeepsActionsRunning) {
    Node* from = addNode();
    Node* to = addNode(Vec2(300, 0));
    Node* bubble = Node::create();
    from->addChild(bubble);
    Frames fired;
    bubble->runAction(Sequence::create(MoveBy::create(1.0, Vec2(60, 0)), mark(fired)));
    // Moved into another node from some other node's callback, as a swallowing piece does.
    to->runAction(Sequence::create(DelayTime::create(0.5), CallFunc::create([&] {
                                       // Gives the bubble an owner between leaving one parent and
                                       // joining the other.
                                       RefPtr<Node> keep(bubble);
                                       bubble->removeFromParentAndCleanup(false);
                                       to->addChild(bubble);
                                   })));
    step(1.0);
    EXPECT_EQ(bubble->getParent(), to);
    // The move change of parent falls at about frame 30, and the mark still comes at frame 60: no
    // frame is lost or played twice.
    EXPECT_EQ(fired, Frames{60});
    // Positions are relative to the parent, so the new parent's own x of 300 does not show up
    // here.
    EXPECT_EQ(bubble->getPositionX(), 60);
}

TEST_F(ActionManagerTest, ReplacingTheSceneStopsTheOldScenesActions) {
    Node* n = addNode();
    int calls = 0;
    n->runAction(Sequence::create(DelayTime::create(0.5), count(calls)));
    director()->replaceScene(Scene::create());
    // Passes the 0.5 s at which the old scene's callback was due. The node went with that scene,
    // so from here the test reads its own counter and the manager instead of the node.
    step(1.0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(manager().getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, TagsFindAndStopActions) {
    Node* n = addNode();
    auto tagged = [](int tag) {
        // Repeats forever, so an action leaves the node here by being stopped and not by
        // finishing.
        Action* a = RepeatForever::create(DelayTime::create(1));
        a->setTag(tag);
        return a;
    };
    Action* first = n->runAction(tagged(7));
    n->runAction(tagged(7));
    n->runAction(tagged(8));
    EXPECT_EQ(n->getActionByTag(7), first);
    EXPECT_EQ(n->getActionByTag(9), nullptr);
    // Takes one of the two actions tagged 7, leaving one 7 and the 8. After another 7 is started,
    // stopping by that tag in bulk leaves just the 8.
    n->stopActionByTag(7);
    EXPECT_EQ(n->getNumberOfRunningActions(), 2u);
    EXPECT_NE(n->getActionByTag(7), nullptr);
    n->runAction(tagged(7));
    n->stopAllActionsByTag(7);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    n->stopAction(n->getActionByTag(8));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, BadInputFallsBackInsteadOfFailing) {
    Node* n = addNode();
    EXPECT_EQ(n->runAction(nullptr), nullptr);
    EXPECT_EQ(CallFunc::create(std::function<void()>()), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 3), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(Speed::create(nullptr, 2), nullptr);

    // Negative and NaN durations are zero; a null step of a chain is skipped.
    Frames fired;
    // Every step has zero length, so the whole chain plays in the first frame. The null stands in
    // the middle on purpose: the mark and the move after it show that the chain is not cut off
    // there.
    n->runAction(Sequence::create(DelayTime::create(-1), DelayTime::create(std::numeric_limits<double>::quiet_NaN()),
                                  nullptr, mark(fired), MoveTo::create(-5, Vec2(9, 9))));
    stepFrames(1);
    EXPECT_EQ(fired, Frames{1});
    EXPECT_EQ(n->getPosition(), Vec2(9, 9));

    // The same action object runs once at a time.
    Action* a = MoveBy::create(0.5, Vec2(60, 0));
    n->runAction(a);
    n->runAction(a);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    step(0.5);
    // The node starts at x = 9 from the chain above, and one run adds 60. A second run of the same
    // move would have added another 60.
    EXPECT_EQ(n->getPositionX(), 69);
}

TEST_F(ActionManagerTest, ClonesRunIndependentlyOfTheOriginal) {
    Node* a = addNode();
    Node* b = addNode(Vec2(100, 0));
    int calls = 0;
    Sequence* s = Sequence::create(MoveBy::create(0.5, Vec2(10, 0)), count(calls));
    a->runAction(s);
    stepFrames(15);
    // Cloned 15 frames into the 30-frame move. The copy must still travel its full 10 units from
    // b's own start, 100 to 110, while the original finishes at 10.
    b->runAction(s->clone());  // a fresh copy, not the half-run state
    step(1.0);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(a->getPositionX(), 10);
    EXPECT_EQ(b->getPositionX(), 110);

    Node* c = addNode();
    Sequence* there = Sequence::create(MoveBy::create(0.2, Vec2(30, 0)), ScaleBy::create(0.2, 2.0f), count(calls));
    // Forwards x goes 0 to 30 and the scale 1 to 2; backwards the scale returns first and then the
    // position. The round trip takes 0.8 s, within the second stepped below.
    c->runAction(Sequence::create(there, there->reverse()));
    step(1.0);
    EXPECT_NEAR(c->getPositionX(), 0, 1e-4);
    EXPECT_EQ(c->getScale(), 1.0f);
}

TEST_F(ActionManagerTest, ANewNodeOrActionStartsFreshWhereAGoneOneWas) {
    // What the manager kept for actions and nodes that went is handed to the next ones; none
    // of the old state may come along.
    Node* gone = addNode();
    Action* tagged = RepeatForever::create(DelayTime::create(1));
    tagged->setTag(5);
    gone->runAction(tagged);
    gone->runAction(DelayTime::create(0.1));
    manager().pauseTarget(gone);
    gone->stopAllActions();  // its record goes while paused

    // Held by the test so that the pointer still names the finished action when it is passed to
    // stopAction further down.
    RefPtr<Action> finished = DelayTime::create(0.1);
    Node* fresh = addNode();
    fresh->runAction(finished.get());
    step(0.2);
    // The checks below need the first action to be over; with it still running, the counts would
    // mean something else.
    ASSERT_EQ(fresh->getNumberOfRunningActions(), 0u);
    fresh->runAction(MoveBy::create(0.5, Vec2(10, 0)));
    EXPECT_FALSE(manager().isTargetPaused(fresh));
    EXPECT_EQ(fresh->getActionByTag(5), nullptr);
    fresh->stopAction(finished.get());  // no longer running: the new action is not hit
    EXPECT_EQ(fresh->getNumberOfRunningActions(), 1u);
    step(0.5);
    EXPECT_EQ(fresh->getPositionX(), 10);
    EXPECT_EQ(manager().getNumberOfRunningActions(), 0u);
}

}  // namespace
