// Repeats of moves, the most common running action, are stepped by the manager without going
// through the repeat. Whatever path a repeat takes, the manager must move its node exactly as
// the repeat's own step does: each case runs a repeat through the manager beside a clone
// stepped by hand, and compares the node and the sequence every frame, bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tests/engine/actions/ActionFixture.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A node that says when it is let go.
class Mover : public Node {
public:
    static Mover* create() { return createRef<Mover>(); }
    bool init() override { return true; }
    ~Mover() override {
        if (destroyed) *destroyed = true;
    }
    action_test::Probe::Flag destroyed;
};

// A repeat run by the manager on one node and a clone of it stepped by hand on another, both
// starting at the same place.
struct Twins {
    Mover* managed = nullptr;
    Node* byHand = nullptr;
    RepeatForever* action = nullptr;
    RefPtr<RepeatForever> clone;

    const ActionInterval& sequenceOf(const RepeatForever& r) const {
        return *static_cast<const ActionInterval*>(r.getInnerAction());
    }
    void expectSame(const std::string& when) const {
        EXPECT_EQ(managed->getPosition().x, byHand->getPosition().x) << when;
        EXPECT_EQ(managed->getPosition().y, byHand->getPosition().y) << when;
        EXPECT_EQ(sequenceOf(*action).getElapsed(), sequenceOf(*clone).getElapsed()) << when;
    }
};

class ActionRepeatedMovesTest : public action_test::ActionTest {
protected:
    ActionManager& manager() { return director()->getActionManager(); }

    Twins start(FiniteTimeAction* repeated, const Vec2& at = Vec2(100, 200)) {
        Twins t;
        t.managed = Mover::create();
        t.managed->setPosition(at);
        scene()->addChild(t.managed);
        t.byHand = addNode(at);
        t.action = RepeatForever::create(repeated);
        t.clone = t.action->clone();
        t.managed->runAction(t.action);
        t.clone->startWithTarget(t.byHand);
        return t;
    }
};

using Make = std::function<FiniteTimeAction*()>;

TEST_F(ActionRepeatedMovesTest, EveryShapeAndFrameTimeMovesAsTheRepeatsOwnStep) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> steady(150, kFrame);
    // Frames that end moves exactly, several moves and rounds in one frame, and times that count
    // as nothing.
    const std::vector<double> uneven = {kFrame, 0.25,  0.0,  0.7, -0.1,       kFrame, nan,    0.5,  2.3, kFrame,
                                        0.125,  0.375, 1e-9, 0.1, 3 * kFrame, 1.0,    kFrame, 0.05, 0.2, 0.45};
    struct Case {
        std::string name;
        Make make;
    };
    const std::vector<Case> cases = {
        {"a move there and back",
         [] { return Sequence::create(MoveBy::create(0.7, Vec2(36, 8)), MoveBy::create(0.5, Vec2(-36, -8))); }},
        {"moves to fixed places",
         [] {
             return Sequence::create(MoveTo::create(0.25, Vec2(300, 40)), MoveBy::create(0.5, Vec2(-3.3f, 7.1f)),
                                     MoveTo::create(0.5, Vec2(100, 200)));
         }},
        {"a move of no length between",
         [] {
             return Sequence::create(MoveBy::create(0.3, Vec2(5, 5)), MoveBy::create(0, Vec2(40, 0)),
                                     MoveBy::create(0.2, Vec2(-45, -5)));
         }},
        {"a single move", [] { return Sequence::create(MoveBy::create(1.0 / 3.0, Vec2(0.1f, -0.7f))); }},
        {"moves too short for one frame",
         [] { return Sequence::create(MoveBy::create(0.001, Vec2(1, 0)), MoveBy::create(0.002, Vec2(0, 1))); }},
        // Shapes stepped through the repeat itself.
        {"an eased move",
         [] {
             return Sequence::create(MoveBy::create(0.4, Vec2(10, 0)),
                                     EasedMoveBy::create(EaseKind::SineInOut, 0.4, Vec2(-10, 0)));
         }},
        {"a sequence inside",
         [] {
             return Sequence::create(
                 MoveBy::create(0.3, Vec2(10, 0)),
                 Sequence::create(MoveBy::create(0.2, Vec2(0, 10)), MoveBy::create(0.1, Vec2(-10, -10))));
         }},
        {"a repeat inside",
         [] {
             return Sequence::create(Repeat::create(MoveBy::create(0.15, Vec2(3, 1)), 3),
                                     MoveBy::create(0.3, Vec2(-9, -3)));
         }},
        {"a move alone", [] { return MoveBy::create(0.35, Vec2(4, -4)); }},
        {"a pause between moves",
         [] {
             return Sequence::create(MoveBy::create(0.2, Vec2(6, 0)), DelayTime::create(0.1),
                                     MoveBy::create(0.2, Vec2(-6, 0)));
         }},
    };
    for (const Case& c : cases) {
        for (const std::vector<double>* frames : {&steady, &uneven}) {
            Twins t = start(c.make());
            for (size_t f = 0; f < frames->size(); ++f) {
                const double dt = (*frames)[f];
                manager().update(dt);
                t.clone->step(dt);
                t.expectSame(c.name + ", frame " + std::to_string(f) +
                             (frames == &steady ? " of steady" : " of uneven"));
                if (f == 40) {
                    // Moved from outside: both paths carry the offset.
                    t.managed->setPosition(t.managed->getPosition() + Vec2(2.5f, -1));
                    t.byHand->setPosition(t.byHand->getPosition() + Vec2(2.5f, -1));
                }
            }
            manager().removeAllActions();
        }
    }
}

// Runs a function at each of its steps, never ending.
class EveryStep : public ActionInterval {
public:
    static EveryStep* create(std::function<void()> run) {
        auto* a = createRef<EveryStep>();
        if (a) a->run_ = std::move(run);
        return a;
    }
    bool init() { return initWithDuration(1e9); }
    EveryStep* clone() const override { return create(run_); }
    void step(double) override { run_(); }
    bool isDone() const override { return false; }

private:
    std::function<void()> run_;
};

// What happens to a repeat of moves during a frame: `change` runs in frame 3 of 12 from an
// action stepped just before the repeat, just after it or from the node's own action started
// after the repeat (a move runs no code of the node's: setPosition is not virtual); the repeat
// must have moved
// its node in the frames `stepped` lists and in every frame from `steppedFrom` on (0: none).
TEST_F(ActionRepeatedMovesTest, ChangesDuringAFrameTakeEffectWhereTheManagerIsInItsPass) {
    constexpr int kTag = 7;
    struct Case {
        std::string name;
        enum When { kEarlier, kLater, kByItsNode } when;
        std::function<void(Twins&)> change;
        std::vector<int> stepped;
        int steppedFrom = 0;
        bool startsAgain = false;
    };
    const std::vector<Case> cases = {
        {"stopped before its turn", Case::kEarlier, [](Twins& t) { t.managed->stopAction(t.action); }, {1, 2}},
        {"stopped after its turn", Case::kLater, [](Twins& t) { t.managed->stopAction(t.action); }, {1, 2, 3}},
        {"stopped by tag", Case::kEarlier, [](Twins& t) { t.managed->stopActionByTag(kTag); }, {1, 2}},
        {"paused, resumed in frame 5", Case::kEarlier, [](Twins& t) { t.managed->pause(); }, {1, 2}, 5},
        {"its node taken out", Case::kEarlier, [](Twins& t) { t.managed->removeFromParentAndCleanup(true); }, {1, 2}},
        {"its node taken out after its turn",
         Case::kLater,
         [](Twins& t) { t.managed->removeFromParentAndCleanup(true); },
         {1, 2, 3}},
        {"stopped and started again",
         Case::kEarlier,
         [](Twins& t) {
             t.managed->stopAction(t.action);
             t.managed->runAction(t.action);
         },
         {1, 2},
         4,
         true},
        {"stopped by its node's next action",
         Case::kByItsNode,
         [](Twins& t) { t.managed->stopAction(t.action); },
         {1, 2, 3}},
        {"its node taken out by its own next action",
         Case::kByItsNode,
         [](Twins& t) { t.managed->removeFromParentAndCleanup(true); },
         {1, 2, 3}},
        {"stopped by hand outside the manager", Case::kEarlier, [](Twins& t) { t.action->stop(); }, {1, 2}},
    };
    for (const Case& c : cases) {
        int f = 0;
        Twins t;
        Node* other = addNode();
        const auto change = [&] {
            if (f == 3) c.change(t);
            if (f == 5 && t.managed->getParent()) t.managed->resume();
        };
        if (c.when == Case::kEarlier) other->runAction(EveryStep::create(change));
        // Its moves end within frames 6 and 9: the frames after a change see both ends.
        t = start(Sequence::create(MoveBy::create(0.1, Vec2(12, 3)), MoveTo::create(0.05, Vec2(0, 0))));
        t.action->setTag(kTag);
        if (c.when == Case::kLater) other->runAction(EveryStep::create(change));
        if (c.when == Case::kByItsNode) t.managed->runAction(EveryStep::create(change));
        const RefPtr<Node> managed(t.managed);  // read after it is taken out
        for (f = 1; f <= 12; ++f) {
            if ((c.steppedFrom != 0 && f >= c.steppedFrom) ||
                std::find(c.stepped.begin(), c.stepped.end(), f) != c.stepped.end())
                t.clone->step(kFrame);
            stepFrames(1);
            if (f == 3 && c.startsAgain) t.clone->startWithTarget(t.byHand);
            EXPECT_EQ(managed->getPosition().x, t.byHand->getPosition().x) << c.name << ", frame " << f;
            EXPECT_EQ(managed->getPosition().y, t.byHand->getPosition().y) << c.name << ", frame " << f;
        }
        EXPECT_NE(managed->getPosition().x, 100) << c.name;  // it did move
        manager().removeAllActions();
        managed->removeFromParent();
        other->removeFromParent();
        t.byHand->removeFromParent();
    }
}

// A node nothing else holds takes itself out from its own action, stepped right after its
// repeat of moves: it is let go at the end of the frame, and the repeats of moves around it, before and after it in the
// manager's list, go on as their own steps would.
TEST_F(ActionRepeatedMovesTest, ANodeTakingItselfOutAfterItsMoveGoesAndTheOthersMoveOn) {
    const auto moves = [] {
        return Sequence::create(MoveBy::create(0.1, Vec2(12, 3)), MoveBy::create(0.05, Vec2(-12, -3)));
    };
    Twins before = start(moves());
    int f = 0;
    const action_test::Probe::Flag gone = action_test::Probe::flag();
    Mover* doomed = Mover::create();
    doomed->destroyed = gone;
    scene()->addChild(doomed);
    doomed->runAction(RepeatForever::create(moves()));
    doomed->runAction(EveryStep::create([&f, doomed] {
        if (f == 3) doomed->removeFromParentAndCleanup(true);
    }));
    Twins after = start(moves());
    for (f = 1; f <= 12; ++f) {
        stepFrames(1);
        for (Twins* t : {&before, &after}) {
            t->clone->step(kFrame);
            t->expectSame("frame " + std::to_string(f));
        }
        EXPECT_EQ(*gone, f >= 3) << "frame " << f;
    }
}

}  // namespace
