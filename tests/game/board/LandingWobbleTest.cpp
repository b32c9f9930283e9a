// The landing wobble plays as the sequence of four eased moves and a redraw it stands for.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/actions/Actions.h"
#include "game/board/LandingWobble.h"
#include "game/bubbles/PlainBubbles.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::EaseKind;
using engine::Vec2;
using game::LandingWobble;

class LandingWobbleTest : public test_support::EngineTest {};

// A cell that writes down the frame of each redraw.
class RedrawLog : public game::EmptyCellBubble {
public:
    static RedrawLog* make(const Vec2& at) {
        RedrawLog* b = engine::createRef<RedrawLog>();
        if (b) b->setPosition(at);
        return b;
    }
    void refreshView() override { frames.push_back(engine::Director::getInstance()->getTotalFrames()); }
    std::vector<unsigned long> frames;
};

// The four factors add up to 1 - 1.15 + 0.2 - 0.05 = 0, so the bubble ends where it started, and
// the durations add up to about 0.883 seconds. Each delta is relative to where the previous move
// ended.
std::array<LandingWobble::Move, LandingWobble::kMoves> moves(const Vec2& v) {
    return {{{EaseKind::SineOut, 1.0 / 6.0, v},
             {EaseKind::SineIn, 0.31666666, v * -1.15f},
             {EaseKind::SineOut, 0.26666668, v * 0.2f},
             {EaseKind::SineIn, 0.13333334, v * -0.05f}}};
}

// The sequence the wobble replaces.
engine::Action* asSequence(RedrawLog* b, const Vec2& v) {
    std::vector<engine::FiniteTimeAction*> steps;
    for (const LandingWobble::Move& m : moves(v))
        steps.push_back(engine::EasedMoveBy::create(m.ease, m.duration, m.delta));
    // Runs last, so a sequence that is stopped early does not reach it. The lambda holds a raw
    // pointer, so the bubble has to outlive the action.
    steps.push_back(engine::CallFunc::create([b] { b->refreshView(); }));
    return engine::Sequence::createWithActions(steps);
}

TEST_F(LandingWobbleTest, PlaysFrameByFrameAsTheSequenceOfItsMovesAndTheRedraw) {
    struct Case {
        const char* name;
        std::vector<double> frames;  // the frame lengths, repeated to the end
        int nudgeFrame;              // a frame before which something else moves the bubble (0: none)
        int stopFrame;               // a frame after which the wobble is stopped (0: never)
        bool cloned;
    };
    // At 0.1 seconds a frame the first move, 1/6 second long, ends within a frame and leaves about
    // 0.033 seconds for the second. A stop after frame 20 at 1/60 comes at about 0.33 seconds,
    // inside the second move and well before the redraw.
    const Case cases[] = {
        {"60 frames a second", {1.0 / 60}, 0, 0, false},
        {"uneven frames", {0.013, 0.041, 0.0071, 0.2, 0.0071, 0.09}, 0, 0, false},
        {"a move ends within a frame and the next starts with what is left", {0.1}, 0, 0, false},
        {"everything in one long frame", {2.0}, 0, 0, false},
        {"moved by something else meanwhile", {1.0 / 60}, 7, 0, false},
        {"stopped in the middle: no redraw", {1.0 / 60}, 0, 20, false},
        {"a clone", {1.0 / 30}, 0, 0, true},
    };
    const Vec2 v(13.7f, -9.3f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RedrawLog* expected = RedrawLog::make({301.25f, 522.5f});
        RedrawLog* actual = RedrawLog::make({301.25f, 522.5f});
        scene()->addChild(expected);
        scene()->addChild(actual);
        expected->runAction(asSequence(expected, v));
        LandingWobble* wobble = LandingWobble::create(actual, moves(v));
        actual->runAction(c.cloned ? wobble->clone() : wobble);
        // 90 frames of 1/60 second make 1.5 seconds, longer than the wobble, so the frames after
        // its end are compared too.
        for (int frame = 1; frame <= 90; ++frame) {
            if (frame == c.nudgeFrame)
                for (RedrawLog* b : {expected, actual}) b->setPosition(b->getPosition() + Vec2(-2, 5));
            // Frame 1 takes entry 0; with six lengths, frame 7 starts over at entry 0. The
            // interval is set before the step so that it applies to that frame.
            director()->setAnimationInterval(c.frames[static_cast<size_t>(frame - 1) % c.frames.size()]);
            stepFrames(1);
            ASSERT_EQ(actual->getPosition(), expected->getPosition()) << "frame " << frame;
            ASSERT_EQ(actual->getNumberOfRunningActions(), expected->getNumberOfRunningActions()) << "frame " << frame;
            ASSERT_EQ(actual->frames, expected->frames) << "frame " << frame;
            // The stop follows the checks of its frame and hits both bubbles, so the remaining
            // frames compare two bubbles that should stay at rest.
            if (frame == c.stopFrame)
                for (RedrawLog* b : {expected, actual}) b->stopAllActions();
        }
        director()->setAnimationInterval(1.0 / 60);
        EXPECT_EQ(actual->frames.size(), c.stopFrame ? 0u : 1u);
        expected->removeFromParent();
        actual->removeFromParent();
    }
}

}  // namespace
