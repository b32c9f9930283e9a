// The dream board's layer as a player meets it: it opens on the stored board (its sky, the marker
// on its square, the tools, the counters and the meter), with no dice it shows the no-dice panel
// and its play button instead of the throw button, and its close opens the map once.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Ref.h"
#include "engine/services/NotificationCenter.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/NotificationNames.h"
#include "game/base/TimedEventEnd.h"
#include "game/events/dream_board/DreamBoardRules.h"
#include "game/events/dream_board/LayerDreamBoard.h"
#include "game/scene/SceneBase.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using Rules = game::DreamBoardRules;
using game::LayerDreamBoard;

class DreamBoardLayerTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        setLevel(40);
        game::TimedEventEnd::forgetAll();
        Rules::runEnd.store(now() + 100000);
        LayerDreamBoard::runEnd.store(now() + 100000);
        scene_ = game::SceneBase::createScene();
        run(scene_);
    }
    LayerDreamBoard* openBoard(int dice) {
        setStored(Rules::kDiceKey, dice);
        auto* board = LayerDreamBoard::create();
        if (board) scene_->addChild(board);
        stepFor(0.5);
        return board;
    }
    void stepFor(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) step(kFrame);
    }
    static void tap(LayerDreamBoard* board, engine::Node* button) {
        board->onButtonTouch(button, engine::TouchEventType::Began);
        board->onButtonTouch(button, engine::TouchEventType::Ended);
    }
    static std::string label(const engine::Text* text) { return text ? text->getString() : "(none)"; }
    static constexpr double kFrame = 1.0 / 60.0;
    game::SceneBase* scene_ = nullptr;
};

TEST_F(DreamBoardLayerTest, OpensOnTheStoredBoardWithItsSkyMarkerAndCounters) {
    LayerDreamBoard* board = openBoard(4);
    ASSERT_NE(board, nullptr);
    const int look = Rules::board();
    for (int k = 0; k < LayerDreamBoard::kLooks; ++k) {
        ASSERT_NE(board->background(k), nullptr) << k;
        EXPECT_EQ(board->background(k)->isVisible(), k == look) << k;
    }
    for (int s = 1; s <= LayerDreamBoard::kSquares; ++s) EXPECT_NE(board->square(s), nullptr) << s;
    ASSERT_NE(board->marker(), nullptr);
    // The marker bobs over its square: never more than the bob's rise away.
    EXPECT_LE(board->marker()->getPosition().distance(board->markerPosition(Rules::marker())), 10.5f);
    EXPECT_EQ(label(board->diceLabel()), "4");
    ASSERT_NE(board->meterBar(), nullptr);
    EXPECT_NE(label(board->countdownLabel()), "");
}

TEST_F(DreamBoardLayerTest, MarkerIndexZeroIsTheStartSquareAndIndicesWrapAroundTheTrack) {
    LayerDreamBoard* board = openBoard(1);
    ASSERT_NE(board, nullptr);
    const engine::Vec2 lift(0, LayerDreamBoard::kMarkerLift);
    EXPECT_EQ(board->markerPosition(0), board->square(30)->getPosition() + lift);
    EXPECT_EQ(board->markerPosition(1), board->square(1)->getPosition() + lift);
    EXPECT_EQ(board->markerPosition(29), board->square(29)->getPosition() + lift);
    // Out-of-range indexes stand on the track, never off it.
    EXPECT_EQ(board->markerPosition(30), board->markerPosition(0));
    EXPECT_EQ(board->markerPosition(-1), board->markerPosition(29));
    EXPECT_EQ(board->square(0), nullptr);
    EXPECT_EQ(board->square(31), nullptr);
}

TEST_F(DreamBoardLayerTest, WithoutDiceTheNoDicePanelStandsInThePlaceOfTheThrowButton) {
    struct Case {
        int dice;
        bool throwShown;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{7, true}}) {
        LayerDreamBoard* board = openBoard(c.dice);
        ASSERT_NE(board, nullptr);
        ASSERT_NE(board->throwButton(), nullptr);
        ASSERT_NE(board->noDicePanel(), nullptr);
        EXPECT_EQ(board->throwButton()->isVisible(), c.throwShown) << c.dice;
        EXPECT_EQ(board->noDicePanel()->isVisible(), !c.throwShown) << c.dice;
        board->removeFromParent();
    }
}

TEST_F(DreamBoardLayerTest, TheNoDicePanelsPlayButtonOpensTheLevelStart) {
    LayerDreamBoard* board = openBoard(0);
    ASSERT_NE(board, nullptr);
    engine::Node* play = board->noDicePanel()->getChildByName("btn_play");
    ASSERT_NE(play, nullptr);
    tap(board, play);
    EXPECT_EQ(game::requestedLobbyPanel(), static_cast<int>(game::ELayers::levelStart));
}

TEST_F(DreamBoardLayerTest, CloseOpensTheMapOnceAndRemovesTheBoard) {
    engine::RefPtr<LayerDreamBoard> board(openBoard(2));
    ASSERT_NE(board.get(), nullptr);
    engine::Node* close = board->content()->getChildByName("top_bar")->getChildByName("btn_close");
    ASSERT_NE(close, nullptr);
    int requests = 0;
    const int watcher = 0;
    engine::NotificationCenter::instance().addObserver(&watcher, game::notify::kShowLayer,
                                                       [&requests] { ++requests; });
    tap(board.get(), close);
    tap(board.get(), close);
    stepFor(1.0);
    engine::NotificationCenter::instance().removeAllObservers(&watcher);
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(game::requestedLobbyPanel(), static_cast<int>(game::ELayers::dreamBoardMap));
    EXPECT_EQ(board->getParent(), nullptr);
}

}  // namespace
