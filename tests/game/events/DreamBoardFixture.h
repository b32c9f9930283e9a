#pragma once
// A level-40 player with a dream board run of 100000 s left, on an empty scene that the
// dream board's layers and popups are added to; frames of 1/60 s.
#include "engine/layout/LayoutDiagnostics.h"
#include "game/base/TimedEventEnd.h"
#include "game/events/dream_board/DreamBoardRules.h"
#include "game/events/dream_board/LayerDreamBoard.h"
#include "game/scene/SceneBase.h"
#include "tests/game/app/EconomyFixture.h"

namespace dreamtest {

class DreamBoardTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        setLevel(40);
        game::TimedEventEnd::forgetAll();
        game::DreamBoardRules::runEnd.store(now() + 100000);
        scene_ = game::SceneBase::createScene();
        run(scene_);
        engine::LayoutDiagnostics::instance().clear();
    }
    void stepFor(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) step(kFrame);
    }
    // The board with `dice` stored, added to the scene and come in.
    game::LayerDreamBoard* openBoard(int dice) {
        setStored(game::DreamBoardRules::kDiceKey, dice);
        auto* board = game::LayerDreamBoard::create();
        if (board) scene_->addChild(board);
        stepFor(0.5);
        return board;
    }
    static constexpr double kFrame = 1.0 / 60.0;
    game::SceneBase* scene_ = nullptr;
};

}  // namespace dreamtest
