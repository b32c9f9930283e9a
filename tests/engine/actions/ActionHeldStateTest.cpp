// The action manager keeps what a frame changes of a repeat of moves in its own records and
// hands it back to the actions whenever something else reads or changes them. Nothing of that
// may show: each case builds the same actions twice, once run by the manager and once stepped
// by hand in the manager's order through the actions' own steps, and compares every node's
// position each frame and, in the frames a case looks, everything the actions tell of
// themselves (elapsed times, ends, leftovers, targets), bit for bit.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tests/engine/actions/ActionFixture.h"

using namespace engine;

namespace {

// Plays a case in two Worlds that differ only in whether they have a manager. The play method
// builds both, applies the case's change to both ahead of each frame, steps them by the same time
// and compares them. Positions are compared after each frame, but the actions' own values only at
// the looks, because a look itself makes the manager hand its records back. Cases with few looks
// therefore leave it to their change function to be the first to touch held values.
constexpr double kFrame = 1.0 / 60.0;

// Nodes and the actions run on them, either by the manager or by hand.
class World {
public:
    // A null manager selects stepping by hand; run, stop, pause and step all branch on it.
    World(Scene* scene, ActionManager* manager) : scene_(scene), manager_(manager) {}

    // Creates the nodes up to k on first use. A node's place depends only on its number, with node
    // 2 at (120, 200), so node k starts at the same position in both worlds.
    Node* node(size_t k) {
        while (nodes_.size() <= k) {
            Node* n = Node::create();
            n->setPosition(Vec2(100.0f + 10.0f * static_cast<float>(nodes_.size()), 200));
            scene_->addChild(n);
            nodes_.emplace_back(n);
        }
        return nodes_[k].get();
    }
    size_t nodes() const { return nodes_.size(); }
    // Keeps a reference to the action, so it can still be looked at after the manager has dropped
    // it. The order of these calls is the order in which step runs the actions by hand.
    void run(size_t k, Action* action) {
        Node* n = node(k);
        runs_.push_back(Run{action, n, k});
        if (manager_)
            manager_->addAction(action, n, false);
        else
            action->startWithTarget(n);
    }
    // Here k counts the calls of run, not the nodes: four actions run on node 0 have the numbers 0
    // to 3.
    Action* action(size_t k) const { return runs_[k].action.get(); }
    // An action inside others whose own values a look compares too.
    template <class A>
    A* watch(A* action) {
        // Hands the action back so that a case can wrap it in the middle of building a sequence.
        watched_.emplace_back(action);
        return action;
    }
    Action* watched(size_t k) const { return watched_[k].get(); }
    // A value a change read, compared with the other world's at the next look.
    void note(double value) { notes_.push_back(value); }
    // Everything the actions run and watched tell of themselves.
    std::vector<double> look() const {
        // The notes come first and are never cleared. As vectors compare by length too, a note
        // made in one world alone also shows as a difference.
        std::vector<double> seen = notes_;
        for (const Run& r : runs_) describe(r.action.get(), seen);
        for (const auto& a : watched_) describe(a.get(), seen);
        return seen;
    }
    // The flag makes a second stop do nothing. The entry stays in the list, so the numbers of the
    // other runs do not shift.
    void stop(size_t k) {
        Run& r = runs_[k];
        if (r.stopped) return;
        r.stopped = true;
        if (manager_)
            manager_->removeAction(r.action.get());
        else
            r.action->stop();
    }
    // The manager pauses a node with all its actions, so the by-hand side marks every run on that
    // node and not just one.
    void pause(size_t k, bool paused) {
        if (manager_) {
            if (paused)
                manager_->pauseTarget(node(k));
            else
                manager_->resumeTarget(node(k));
        }
        for (Run& r : runs_)
            if (r.nodeIndex == k) r.paused = paused;
    }
    // One frame: the manager's, or each running action's own step in the order started.
    void step(double dt) {
        // Actions of the by-hand world were never added to the manager, so this update cannot
        // advance them as well.
        if (manager_) {
            manager_->update(dt);
            return;
        }
        for (Run& r : runs_) {
            if (r.stopped || r.paused) continue;
            r.action->step(dt);
            // Finished actions are stopped at once, while the loop is still running. This is
            // possible because stop only sets a flag and removes no entry; the pointer difference
            // gives the number of this run.
            if (r.action->isDone()) stop(static_cast<size_t>(&r - runs_.data()));
        }
    }

private:
    // The two flags steer only the stepping by hand, while nodeIndex lets pause find all runs of a
    // node.
    struct Run {
        RefPtr<Action> action;
        Node* node;
        size_t nodeIndex;
        bool stopped = false;
        bool paused = false;
    };
    // The target as the number of its node here (0: none), then the values.
    void describe(const Action* a, std::vector<double>& out) const {
        // The worlds have different nodes, so pointers cannot be compared, but numbers can: node 0
        // gives 1, no target gives 0, and a target outside this world gives -1.
        double target = a->getTarget() ? -1 : 0;
        for (size_t k = 0; k < nodes_.size(); ++k)
            if (nodes_[k].get() == a->getTarget()) target = static_cast<double>(k + 1);
        out.push_back(target);
        out.push_back(a->isDone());
        // A wrapper tells only its target and whether it is done, then passes on to the action
        // inside it.
        if (const auto* repeat = dynamic_cast<const RepeatForever*>(a)) {
            describe(repeat->getInnerAction(), out);
        } else if (const auto* speed = dynamic_cast<const Speed*>(a)) {
            describe(speed->getInnerAction(), out);
        } else if (const auto* interval = dynamic_cast<const ActionInterval*>(a)) {
            out.push_back(interval->getElapsed());
            out.push_back(interval->leftover());
            out.push_back(interval->getDuration());
            if (const auto* sequence = dynamic_cast<const Sequence*>(a)) {
                // Only the running child is described. The others are seen only if a case watches
                // them, which is why the moves are wrapped in watch.
                out.push_back(static_cast<double>(sequence->size()));
                if (sequence->running()) describe(sequence->running(), out);
            }
        }
    }

    Scene* scene_;
    ActionManager* manager_;
    std::vector<RefPtr<Node>> nodes_;
    std::vector<Run> runs_;
    std::vector<RefPtr<Action>> watched_;
    std::vector<double> notes_;
};

// A scenario given as functions, because it has to be played twice. The build function runs once
// per world and must create new actions each time: an action shared by both worlds would be
// stepped twice.
struct Case {
    std::string name;
    std::function<void(World&)> build;
    // Called on both worlds before the frame's step.
    std::function<void(World&, int frame)> change = [](World&, int) {};
    // A case that leaves this out gets 150 frames, or 2.5 s.
    std::vector<double> frames = std::vector<double>(150, kFrame);
    int lookEvery = 7;  // frames between looks at the actions (each look takes their values back)
};

// Two moves, both watched.
Sequence* thereAndBack(World& w, double first = 0.5, const Vec2& delta = Vec2(36, 8)) {
    // The second move undoes the first, so a round ends where it began. Only the first duration
    // varies: 0.35 gives a round of 0.85 s.
    return Sequence::create(w.watch(MoveBy::create(first, delta)), w.watch(MoveBy::create(0.5, -delta)));
}

// The children a case reaches into: the sequence a repeat repeats and its moves.
Sequence* repeatedSequence(Action* a) {
    // The casts are unchecked, so this may only be given a RepeatForever directly around a
    // Sequence, not one wrapped in a Speed.
    return static_cast<Sequence*>(static_cast<RepeatForever*>(a)->getInnerAction());
}

class ActionHeldStateTest : public action_test::ActionTest {
protected:
    // Steps the manager directly, without running the scene. Passing no manager takes the
    // director's.
    void play(const Case& c, ActionManager* manager = nullptr) {
        if (!manager) manager = &director()->getActionManager();
        World managed(scene(), manager);
        World byHand(scene(), nullptr);
        c.build(managed);
        c.build(byHand);
        for (int f = 0; f < static_cast<int>(c.frames.size()); ++f) {
            // Both worlds are changed before either is stepped, so a change meets them after the
            // same number of frames.
            c.change(managed, f);
            c.change(byHand, f);
            managed.step(c.frames[f]);
            byHand.step(c.frames[f]);
            const std::string when = c.name + ", frame " + std::to_string(f);
            for (size_t k = 0; k < managed.nodes(); ++k) {
                // Equality without a tolerance: a single rounding step of difference fails, and
                // the message names the frame and the node.
                ASSERT_EQ(managed.node(k)->getPosition().x, byHand.node(k)->getPosition().x) << when << ", node " << k;
                ASSERT_EQ(managed.node(k)->getPosition().y, byHand.node(k)->getPosition().y) << when << ", node " << k;
            }
            // With lookEvery at 7 the looks fall on frames 6, 13, 20 and so on. The last frame is
            // looked at in any case, so a run cannot end unchecked.
            if (f % c.lookEvery != c.lookEvery - 1 && f + 1 != static_cast<int>(c.frames.size())) continue;
            ASSERT_EQ(managed.look(), byHand.look()) << when;
        }
        // Empties the manager, so the next case does not step this one's actions along with its
        // own.
        manager->removeAllActions();
    }
};

TEST_F(ActionHeldStateTest, RepeatsOfMovesShowWhatTheirOwnStepsShow) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Twelve rounds of twelve steps, 144 frames. Zero, negative and NaN steps are among them
    // because both ways must treat them alike, and 2.3 s covers more than two whole rounds of 0.85
    // s within one frame.
    std::vector<double> uneven;
    for (int i = 0; i < 12; ++i)
        for (double dt : {kFrame, 0.25, 0.0, 0.7, -0.1, kFrame, nan, 0.5, 2.3, 1e-9, 3 * kFrame, 0.45})
            uneven.push_back(dt);
    const std::vector<Case> cases = {
        {"a move there and back", [](World& w) { w.run(0, RepeatForever::create(thereAndBack(w))); }},
        {"looked at every frame", [](World& w) { w.run(0, RepeatForever::create(thereAndBack(w, 0.3))); }, {}, {}, 1},
        {"looked at rarely", [](World& w) { w.run(0, RepeatForever::create(thereAndBack(w, 0.7))); }, {}, {}, 40},
        {"uneven frames, moves ending within them",
         [](World& w) { w.run(0, RepeatForever::create(thereAndBack(w, 0.35))); }, [](World&, int) {}, uneven},
        {"a single move",
         [](World& w) { w.run(0, RepeatForever::create(Sequence::create(MoveBy::create(0.4, Vec2(3, -2))))); }},
        {"moves shorter than a frame",
         [](World& w) {
             // A round lasts 0.003 s, so one frame holds five whole rounds and part of a sixth.
             w.run(0, RepeatForever::create(
                          Sequence::create(MoveBy::create(0.001, Vec2(1, 0)), MoveBy::create(0.002, Vec2(0, 1)))));
         }},
        {"moves of no length",
         [](World& w) {
             // A round uses up none of the frame's time, so both ways must agree on when a frame
             // is finished.
             w.run(0, RepeatForever::create(
                          Sequence::create(MoveBy::create(0, Vec2(1, 0)), MoveBy::create(0, Vec2(0, 1)))));
         },
         [](World&, int) {}, std::vector<double>(20, kFrame)},
        {"moves to places and three moves",
         [](World& w) {
             // The last move goes to the node's starting place, so the offset of the middle one
             // does not add up over the rounds.
             w.run(0, RepeatForever::create(Sequence::create(MoveTo::create(0.25, Vec2(300, 40)),
                                                             MoveBy::create(0.5, Vec2(-3.3f, 7.1f)),
                                                             MoveTo::create(0.5, Vec2(100, 200)))));
         }},
        {"a long move to a place, its progress rounding to 1 before its end",
         [](World& w) { w.run(0, RepeatForever::create(Sequence::create(MoveTo::create(40.0, Vec2(7, 9))))); },
         [](World&, int) {},
         std::vector<double>{39.999999, 1e-8, 1e-8, 1e-8, 1e-8, 1e-8, 1e-8, 1e-8, 1e-8, 1e-8, 1e-8, kFrame, kFrame}, 1},
        {"nested sequences and repeats (the actions' own path)",
         [](World& w) {
             // Both repeats return to their start. Here the three moves cancel out; on node 1,
             // three times (3, 1) is undone by (-9, -3).
             w.run(0, RepeatForever::create(Sequence::create(
                          MoveBy::create(0.3, Vec2(10, 0)),
                          Sequence::create(MoveBy::create(0.2, Vec2(0, 10)), MoveBy::create(0.1, Vec2(-10, -10))))));
             w.run(1, RepeatForever::create(Sequence::create(Repeat::create(MoveBy::create(0.15, Vec2(3, 1)), 3),
                                                             MoveBy::create(0.3, Vec2(-9, -3)))));
         }},
        {"at a changed speed (the actions' own path)",
         [](World& w) { w.run(0, Speed::create(RepeatForever::create(thereAndBack(w)), 1.7f)); }},
        {"a held repeat beside actions on the old path on the same node",
         [](World& w) {
             // All four write the position of one node, so the order in which they are stepped
             // matters. The jump ends after 2 s, and the repeats go on without it for the last
             // half second.
             w.run(0, JumpBy::create(2.0, Vec2(5, 0), 30, 3));
             w.run(0, RepeatForever::create(thereAndBack(w, 0.4)));
             w.run(0,
                   RepeatForever::create(Sequence::create(
                       MoveBy::create(0.3, Vec2(2, 2)), EasedMoveBy::create(EaseKind::SineInOut, 0.3, Vec2(-2, -2)))));
             w.run(0, RepeatForever::create(thereAndBack(w, 0.6, Vec2(-4, 11))));
         }},
        {"moved from outside between frames", [](World& w) { w.run(0, RepeatForever::create(thereAndBack(w))); },
         [](World& w, int f) {
             // The push comes between frames, so a position remembered from the last frame no
             // longer matches the node.
             if (f % 11 == 5) w.node(0)->setPosition(w.node(0)->getPosition() + Vec2(2.5f, -1));
         }},
        {"paused and resumed",
         [](World& w) {
             w.run(0, RepeatForever::create(thereAndBack(w)));
             w.run(1, RepeatForever::create(thereAndBack(w, 0.2)));
         },
         [](World& w, int f) {
             // Node 0 rests for 30 frames while the repeat on node 1 runs on, so the two get out
             // of step.
             if (f == 20) w.pause(0, true);
             if (f == 50) w.pause(0, false);
         }},
        {"stopped, then looked at",
         [](World& w) {
             w.run(0, RepeatForever::create(thereAndBack(w, 0.3)));
             w.run(1, RepeatForever::create(thereAndBack(w, 0.3)));
         },
         [](World& w, int f) {
             // The looks after this still describe the removed action, so its values must have
             // been handed back when it was taken out.
             if (f == 47) w.stop(0);
         }},
        {"its running move's duration changed", [](World& w) { w.run(0, RepeatForever::create(thereAndBack(w))); },
         [](World& w, int f) {
             // Frame 10 is in the middle of the first move, whose progress from then on counts
             // against the new length.
             if (f == 10 || f == 70) repeatedSequence(w.action(0))->running()->setDuration(0.9);
         }},
        {"its running move's target taken away", [](World& w) { w.run(0, RepeatForever::create(thereAndBack(w))); },
         [](World& w, int f) {
             // The move loses its node while the repeat around it keeps running, and later looks
             // see whatever target the move then has.
             if (f == 12) repeatedSequence(w.action(0))->running()->setTarget(nullptr);
         }},
        {"its sequence stepped and driven from outside",
         [](World& w) { w.run(0, RepeatForever::create(thereAndBack(w, 0.4))); },
         [](World& w, int f) {
             // With a look only every 50 frames, the first one is at frame 49. The calls at frames
             // 9 and 33 come before it, so they are what makes the manager hand back its values.
             if (f == 9) repeatedSequence(w.action(0))->step(0.05);
             if (f == 33) repeatedSequence(w.action(0))->update(0.75f);
             if (f == 61) repeatedSequence(w.action(0))->running()->update(0.5f);
         },
         std::vector<double>(150, kFrame), 50},
        {"its moves cloned and reversed while held",
         [](World& w) { w.run(0, RepeatForever::create(thereAndBack(w, 0.4))); },
         [](World& w, int f) {
             if (f == 25) {
                 // A copy of a move started on another node tells nothing of the original's time.
                 w.run(1, repeatedSequence(w.action(0))->clone());
                 // Neither copy repeats: each plays one round of 0.9 s on a node created at this
                 // frame and then ends while the original goes on.
                 w.run(2, repeatedSequence(w.action(0))->reverse());
             }
         }},
        {"asked first whether its moves are done, or which one runs",
         [](World& w) { w.run(0, RepeatForever::create(thereAndBack(w, 0.3))); },
         [](World& w, int f) {
             // Frames 2, 7 and 12 ask the watched moves 0, 1 and 0 in turn. The answers become
             // notes, as a wrong one might leave no trace in the positions.
             if (f % 5 == 2) {
                 w.note(w.watched(f % 2)->isDone());
                 w.note(static_cast<double>(f % 2));
             }
             if (f % 5 == 4) w.note(repeatedSequence(w.action(0))->running() == w.watched(1));
         },
         std::vector<double>(150, kFrame), 50},
        {"its sequence stopped by hand, then run again",
         [](World& w) { w.run(0, RepeatForever::create(thereAndBack(w, 0.3))); },
         [](World& w, int f) {
             // These calls go to the actions themselves and not through the World, so the manager
             // is not told and keeps stepping the repeat in between.
             if (f == 44) repeatedSequence(w.action(0))->stop();
             if (f == 45) w.action(0)->stop();
             if (f == 46) w.action(0)->startWithTarget(w.node(0));
         },
         std::vector<double>(150, kFrame), 50},
        {"the time its ended move left over, read first",
         [](World& w) { w.run(0, RepeatForever::create(thereAndBack(w, 0.31))); },
         [](World& w, int f) {
             // Both reads fall between looks, which are at frames 49, 99 and 149, so nothing else
             // has just fetched the values.
             if (f == 25 || f == 70) w.note(static_cast<ActionInterval*>(w.watched(0))->leftover());
         },
         std::vector<double>(150, kFrame), 50},
        {"one move in two repeats",
         [](World& w) {
             // Both sequences contain the same object, which has only one elapsed time and one
             // target. Each start on one node therefore changes what the other repeat finds.
             MoveBy* shared = w.watch(MoveBy::create(0.3, Vec2(4, 4)));
             w.run(0, RepeatForever::create(Sequence::create(shared, MoveBy::create(0.2, Vec2(-4, -4)))));
             w.run(1, RepeatForever::create(Sequence::create(shared, MoveBy::create(0.25, Vec2(-1, 2)))));
         }},
        {"one sequence repeated on two nodes",
         [](World& w) {
             // Two repeats drive one sequence, which is stepped twice in a frame and can have only
             // one target at a time.
             Sequence* shared = thereAndBack(w, 0.3);
             w.run(0, RepeatForever::create(shared));
             w.run(1, RepeatForever::create(shared));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play(c);
        // A failed ASSERT leaves only play, so without this check the loop would go on to the next
        // case.
        if (HasFatalFailure()) return;
    }
}

// Records stay right when the list they sit in is compacted under them (a burst of short actions
// on other nodes ends), and when their actions are asked from inside another action's step.
TEST_F(ActionHeldStateTest, HeldValuesFollowTheirEntriesWhenTheListIsCompacted) {
    const Case c{"a burst of short actions ending around held repeats",
                 [](World& w) {
                     // Started first: once they end, the repeats move up the list.
                     for (int i = 0; i < 100; ++i) w.run(3, DelayTime::create(0.05 + 0.01 * (i % 5)));
                     for (size_t k = 0; k < 3; ++k) w.run(k, RepeatForever::create(thereAndBack(w, 0.3 + 0.1 * k)));
                 },
                 [](World& w, int f) {
                     // Started behind the repeats and lasting at most 0.02 s, these make the list
                     // grow and shrink again every 20 frames. The 100 delays above last 0.05 to
                     // 0.09 s, so they are gone within the first frames.
                     if (f % 20 == 3)
                         for (int i = 0; i < 300; ++i) w.run(3, DelayTime::create(0.01 * (i % 3)));
                 },
                 std::vector<double>(120, kFrame), 5};
    play(c);
}

// A manager made beside the director's, both holding repeats, hands back what it holds.
TEST_F(ActionHeldStateTest, ASecondManagerHandsBackWhatItHolds) {
    // Only play updates this manager. The repeat on the node below belongs to the director's, so
    // both managers have something to hold at the same time.
    ActionManager other;
    Node* elsewhere = addNode();
    elsewhere->runAction(
        RepeatForever::create(Sequence::create(MoveBy::create(0.2, Vec2(1, 1)), MoveBy::create(0.2, Vec2(-1, -1)))));
    // The change function runs once for each world, so the director's manager advances two frames
    // for every frame of the second one. The results do not depend on it, as its node is not
    // compared.
    play({"held by a second manager",
          [](World& w) {
              w.run(0, RepeatForever::create(thereAndBack(w, 0.3)));
              w.run(1, RepeatForever::create(thereAndBack(w, 0.25)));
          },
          [this](World&, int) { director()->getActionManager().update(kFrame); }, std::vector<double>(100, kFrame), 3},
         &other);
}

}  // namespace
