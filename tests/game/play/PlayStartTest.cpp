// The wait between Play and the first shot: the shooter takes a tap once the chosen pre-level
// boosters have run one after another, and no later.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/input/EventDispatcher.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/ShotCycle.h"
#include "game/economy/ItemInventory.h"
#include "game/economy/LayerLives.h"
#include "game/play/LayerLevelStart.h"
#include "tests/game/play/PlayTestFixture.h"

namespace {

using game::GameItem;

class PlayStartTest : public playtest::PlayTest {
protected:
    // From the tap on Play, taps the board above the shooter every frame until the scene's
    // shooter fires; the number of frames that took, or -1 when no shot went within `frames`.
    long framesUntilAShotIsTaken(const engine::Scene* lobby, long frames) {
        engine::EventDispatcher& dispatcher = director()->getEventDispatcher();
        const engine::Vec2 aim(360, 900);
        for (long frame = 0; frame < frames; ++frame) {
            game::ScenePlay* scene = playScene();
            game::LayerBoardPlay* board = scene && scene != lobby ? scene->board() : nullptr;
            if (game::ShotCycle* cycle = board ? game::ShotCycle::of(board) : nullptr) {
                dispatcher.dispatchTouchBegan(0, aim);
                dispatcher.dispatchTouchEnded(0, aim);
                if (cycle->isResolving()) return frame;
            }
            step(1.0 / 60.0);
        }
        return -1;
    }
};

TEST_F(PlayStartTest, ShooterTakesATapOnceTheChosenBoostersHaveRun) {
    // Seconds from Play. The level starts under the 0.6 s fade into it, so the fade adds
    // nothing: the shooter comes 1.5 s in, then the chain runs each chosen booster for its own
    // effect's time (specials 2.08 s, overlays 1.5 s, shots 2.67 s, lightning 2.22 s), with one
    // 0.1 s step before each link and before the end.
    constexpr double kShooter = 1.5, kStep = 0.1;
    struct Case {
        const char* what;
        std::array<bool, 4> chosen;  // slots 1..4: A lightning, B shots, C overlays, D specials
        double readyAt;
    };
    const Case cases[] = {
        {"none", {false, false, false, false}, kShooter + kStep},
        {"shots only", {false, true, false, false}, kShooter + kStep + 2.6666667 + kStep},
        {"all four",
         {true, true, true, true},
         kShooter + kStep + 2.0833333 + kStep + 1.5 + kStep + 2.6666667 + kStep + 2.2166667 + kStep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setStored(game::LayerLives::kLivesKey, 5);
        for (int i = 0; i < 4; ++i) {
            const auto item = static_cast<GameItem>(static_cast<int>(GameItem::preLevelBoosterA) + i);
            game::ItemInventory::addCount(item, 2 - game::ItemInventory::itemCount(item));
        }
        setLevel(30);
        game::LayerLevelStart* popup = game::LayerLevelStart::create();
        ASSERT_NE(popup, nullptr);
        runningScene()->addChild(popup);
        step(0.5);
        for (size_t i = 0; i < 4; ++i) {
            if (!c.chosen[i]) continue;
            engine::Node* slot = engine::findChild(popup->content(), "start_slot_" + std::to_string(i + 1));
            tap(button(slot, "btn_use"));
        }
        for (size_t i = 0; i < 4; ++i) ASSERT_EQ(game::LayerLevelStart::isSelect[i], c.chosen[i]) << "slot " << i + 1;
        const engine::Scene* before = runningScene();
        tap(button(popup->content(), "btn_play"));
        const long frame = framesUntilAShotIsTaken(before, 1200);
        ASSERT_GE(frame, 0) << "no tap was taken";
        EXPECT_NEAR(static_cast<double>(frame) / 60.0, c.readyAt, 0.1);
    }
}

}  // namespace
