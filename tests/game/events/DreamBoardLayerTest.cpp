// The dream board's layer as a player meets it: it opens on the stored board (its sky, the marker
// on its square, the tools, the counters and the meter), with no dice it shows the no-dice panel
// and its play button instead of the throw button, and its close opens the map once. A throw the
// rules stored whole is shown afterwards: the marker walks square by square (past the start), each
// step's money flies into the meter, which rises only as flights arrive, a money square sends one
// flight more, and no button acts until the last flight has arrived; a board closed mid-walk
// writes nothing. A throw tapped twice throws once and ends on the stored square; owed bonus dice
// open their popup, whose claim pays them once; the tap hint points at the throw button for the
// first presses only. The shop and help buttons open their panels once; a throw that spent the
// last die without a milestone opens the dice shop after its last flight; a milestone the throw
// reached shows its popup only after the last flight, and again at the next opening until claimed.
// The plane crosses the board at an opening, at most once per half hour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dev/bot/PanelAnswer.h"
#include "engine/core/Ref.h"
#include "engine/services/NotificationCenter.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/LocalClock.h"
#include "game/base/NotificationNames.h"
#include "game/base/RandomPool.h"
#include "game/base/TimedEventEnd.h"
#include "game/events/dream_board/DreamBoardEffects.h"
#include "game/events/dream_board/DreamBoardRules.h"
#include "game/events/dream_board/LayerDreamBoard.h"
#include "game/events/dream_board/LayerDreamBoardBonusDice.h"
#include "game/events/dream_board/LayerDreamBoardHelp.h"
#include "game/events/dream_board/LayerDreamDiceShop.h"
#include "game/scene/SceneBase.h"
#include "tests/game/app/EconomyFixture.h"
#include "tests/game/events/DreamBoardFixture.h"

namespace {

using Rules = game::DreamBoardRules;
using game::LayerDreamBoard;

class DreamBoardLayerTest : public dreamtest::DreamBoardTest {
protected:
    static void tap(LayerDreamBoard* board, engine::Node* button) {
        board->onButtonTouch(button, engine::TouchEventType::Began);
        board->onButtonTouch(button, engine::TouchEventType::Ended);
    }
    // A throw as the rules store it: `steps` jumps from marker index `from`, each sending
    // `perStep` money, landing as `landing` with `reward`.
    static Rules::Throw walk(int from, int steps, int perStep, Rules::Landing landing = Rules::Landing::nothing,
                             Rules::Reward reward = {}) {
        Rules::Throw move;
        move.thrown = true;
        move.die1 = steps / 2;
        move.die2 = steps - steps / 2;
        move.fromIndex = from;
        for (int k = 1; k <= steps; ++k) {
            const int index = (from + k) % Rules::kSquares;
            move.squares.push_back(index == 0 ? Rules::kSquares : index);
            move.stepMoney.push_back(perStep);
        }
        move.landingSquare = move.squares.back();
        move.endIndex = move.landingSquare % Rules::kSquares;
        move.landing = landing;
        move.reward = reward;
        move.moneyBefore = 100;
        move.moneyAfter = 100 + steps * perStep + (landing == Rules::Landing::money ? reward.amount : 0);
        return move;
    }
    static int flightsOnScreen(const LayerDreamBoard* board) {
        int n = 0;
        for (const engine::Node* child : board->getChildren())
            if (child->getName() == game::dream_board_effects::kMoneyFlightName) ++n;
        return n;
    }
    static std::string label(const engine::Text* text) { return text ? text->getString() : "(none)"; }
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
    // The run's clock as the scheduler started it.
    EXPECT_EQ(label(board->countdownLabel()), game::formatTimeLeft(Rules::remainingSeconds()));
    EXPECT_NE(label(board->countdownLabel()), game::formatTimeLeft(0));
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

TEST_F(DreamBoardLayerTest, TheMarkerWalksEachSquarePastTheStartAndTheMeterRisesOnlyAsMoneyArrives) {
    LayerDreamBoard* board = openBoard(3);
    ASSERT_NE(board, nullptr);
    // Twelve from index 25: 26, 27, 28, 29, the start (square 30), 1 .. 7.
    const Rules::Throw move = walk(25, 12, 15);
    board->showThrow(move);
    EXPECT_TRUE(board->isBusy());
    EXPECT_EQ(board->shownMarker(), 25);
    EXPECT_EQ(board->shownMoney(), 100);
    EXPECT_FALSE(board->throwButton()->isEnabled());
    stepFor(LayerDreamBoard::kFirstJumpDelay - 0.1);
    EXPECT_EQ(board->shownMarker(), 25) << "the dice roll before the first jump";
    std::vector<int> visited;
    int64_t lastMoney = board->shownMoney();
    bool moneyNeverAhead = true;
    for (int frame = 0; frame < 60 * 6 && board->isBusy(); ++frame) {
        stepFor(1.0 / 60.0);
        if (!board->isBusy()) break;
        if (visited.empty() || visited.back() != board->shownMarker()) visited.push_back(board->shownMarker());
        // The meter shows no more than what the flights that arrived carried.
        const int arrived = static_cast<int>((board->shownMoney() - 100) / 15);
        if (board->shownMoney() < lastMoney || arrived > static_cast<int>(visited.size()) - 1) moneyNeverAhead = false;
        lastMoney = board->shownMoney();
    }
    EXPECT_EQ(visited, (std::vector<int>{25, 26, 27, 28, 29, 0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(lastMoney, move.moneyAfter - 15) << "the last step's money arrives as the throw ends";
    EXPECT_TRUE(moneyNeverAhead);
    EXPECT_FALSE(board->isBusy());
    EXPECT_EQ(board->flightsInAir(), 0);
    EXPECT_EQ(flightsOnScreen(board), 0);
    EXPECT_EQ(board->shownMoney(), Rules::meterMoney()) << "once idle the meter shows what is stored";
    EXPECT_TRUE(board->throwButton()->isEnabled());
    EXPECT_LE(board->marker()->getPosition().distance(board->markerPosition(board->shownMarker())), 10.5f);
}

TEST_F(DreamBoardLayerTest, AMoneySquareSendsOneFlightMoreAndTheThrowEndsOnlyWhenItArrives) {
    LayerDreamBoard* board = openBoard(3);
    ASSERT_NE(board, nullptr);
    board->showThrow(walk(0, 6, 12, Rules::Landing::money, {game::GameItem::dreamMoneySmall, 200}));
    // The six jumps end 1.5 + 6 x 0.2 s in, each flight a second later; the square's money
    // leaves 0.4 s after the landing and takes a second.
    stepFor(LayerDreamBoard::kFirstJumpDelay + 6 * LayerDreamBoard::kJumpSeconds + 1.05);
    EXPECT_TRUE(board->isBusy());
    EXPECT_EQ(board->flightsInAir(), 1);
    EXPECT_EQ(board->shownMoney(), 100 + 6 * 12);
    stepFor(1.0);
    EXPECT_FALSE(board->isBusy());
    EXPECT_EQ(board->flightsInAir(), 0);
}

TEST_F(DreamBoardLayerTest, WhileAThrowIsShownNoButtonActsAndASecondThrowIsNotShown) {
    LayerDreamBoard* board = openBoard(3);
    ASSERT_NE(board, nullptr);
    board->showThrow(walk(0, 4, 11));
    const int before = game::requestedLobbyPanel();
    tap(board, board->content()->getChildByName("top_bar")->getChildByName("btn_close"));
    tap(board, board->noDicePanel()->getChildByName("btn_play"));
    board->showThrow(walk(4, 8, 11));
    EXPECT_EQ(game::requestedLobbyPanel(), before);
    EXPECT_FALSE(board->isClosing());
    EXPECT_EQ(board->lastThrow().fromIndex, 0);
    EXPECT_EQ(board->flightsInAir(), 4);
}

TEST_F(DreamBoardLayerTest, ABoardRemovedMidWalkStopsItsWalkAndWritesNothing) {
    engine::RefPtr<LayerDreamBoard> board(openBoard(3));
    ASSERT_NE(board.get(), nullptr);
    setStored(Rules::kMarkerKey, 9);
    setStored(Rules::kMoneyKey, 321);
    board->showThrow(walk(0, 10, 13));
    stepFor(LayerDreamBoard::kFirstJumpDelay + 0.5);
    board->removeFromParent();
    stepFor(3.0);
    EXPECT_EQ(store().getInt(Rules::kMarkerKey, -1), 9);
    EXPECT_EQ(store().getInt(Rules::kMoneyKey, -1), 321);
    EXPECT_EQ(store().getInt(Rules::kDiceKey, -1), 3);
}

TEST_F(DreamBoardLayerTest, TheBotClosesTheBoardByItsCloseButtonButNotWhileAThrowIsShown) {
    engine::RefPtr<LayerDreamBoard> board(openBoard(3));
    ASSERT_NE(board.get(), nullptr);
    ASSERT_EQ(bot::topPanel(scene_), board.get());
    engine::Widget* button = bot::answerButton(board.get());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button, board->content()->getChildByName("top_bar")->getChildByName("btn_close"));
    board->showThrow(walk(0, 3, 11));
    tap(board.get(), button);
    EXPECT_FALSE(board->isClosing()) << "a throw under way keeps the board open";
    stepFor(LayerDreamBoard::kFirstJumpDelay + 3 * LayerDreamBoard::kJumpSeconds + 1.2);
    ASSERT_FALSE(board->isBusy());
    tap(board.get(), button);
    stepFor(1.0);
    EXPECT_EQ(board->getParent(), nullptr);
}

TEST_F(DreamBoardLayerTest, AThrowTappedTwiceThrowsOnceAndTheBoardEndsOnWhatIsStored) {
    LayerDreamBoard* board = openBoard(3);
    ASSERT_NE(board, nullptr);
    game::RandomPool::numbers = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3, 2, 3, 8, 4};
    tap(board, board->throwButton());
    tap(board, board->throwButton());
    EXPECT_EQ(Rules::diceCount(), 2);
    const Rules::Throw& move = board->lastThrow();
    ASSERT_TRUE(move.thrown);
    EXPECT_EQ(Rules::marker(), move.endIndex);
    EXPECT_EQ(board->shownMarker(), move.fromIndex) << "the marker waits for the dice";
    stepFor(8.0);
    EXPECT_FALSE(board->isBusy());
    EXPECT_EQ(Rules::diceCount(), 2);
    EXPECT_EQ(board->shownMarker(), Rules::marker());
    EXPECT_EQ(board->shownMoney(), Rules::meterMoney());
    EXPECT_EQ(label(board->diceLabel()), "2");
}

TEST_F(DreamBoardLayerTest, OwedBonusDiceOpenTheirPopupWhoseClaimPaysThemOnce) {
    struct Case {
        int owed;
        int row;
    };
    for (const Case& c : {Case{1, game::LayerDreamBoardBonusDice::kComebackRow},
                          Case{5, game::LayerDreamBoardBonusDice::kPurchaseRow}}) {
        setStored(Rules::kBonusDiceKey, c.owed);
        engine::RefPtr<LayerDreamBoard> board(openBoard(2));
        ASSERT_NE(board.get(), nullptr);
        engine::RefPtr<game::LayerDreamBoardBonusDice> popup(
            dynamic_cast<game::LayerDreamBoardBonusDice*>(board->bonusDice()));
        ASSERT_NE(popup.get(), nullptr) << c.owed;
        EXPECT_EQ(popup->shownDice(), c.owed);
        auto* amount = dynamic_cast<engine::Text*>(popup->content()->getChildByName("amount"));
        EXPECT_EQ(label(amount), "x" + std::to_string(c.owed));
        game::LayerPanel* panel = popup.get();
        panel->onButtonTouch(popup->claimButton(), engine::TouchEventType::Began);
        panel->onButtonTouch(popup->claimButton(), engine::TouchEventType::Ended);
        panel->onButtonTouch(popup->claimButton(), engine::TouchEventType::Began);
        panel->onButtonTouch(popup->claimButton(), engine::TouchEventType::Ended);
        EXPECT_EQ(Rules::diceCount(), 2 + c.owed) << c.owed;
        EXPECT_EQ(Rules::bonusDiceOwed(), 0);
        EXPECT_EQ(label(board->diceLabel()), std::to_string(2 + c.owed)) << "the board shows the dice at once";
        stepFor(1.0);
        EXPECT_EQ(popup->getParent(), nullptr);
        EXPECT_EQ(board->bonusDice(), nullptr);
        board->removeFromParent();
        // Reopened, nothing is owed any more.
        engine::RefPtr<LayerDreamBoard> again(openBoard(Rules::diceCount()));
        EXPECT_EQ(again->bonusDice(), nullptr);
        EXPECT_EQ(Rules::diceCount(), 2 + c.owed);
        again->removeFromParent();
    }
}

TEST_F(DreamBoardLayerTest, TheTapHintPointsAtTheThrowButtonForTheFirstPressesOnly) {
    struct Case {
        int presses;
        int dice;
        bool shown;
    };
    for (const Case& c : {Case{0, 3, true}, Case{2, 3, true}, Case{3, 3, false}, Case{0, 0, false}}) {
        setStored(Rules::kThrowPressesKey, c.presses);
        LayerDreamBoard* board = openBoard(c.dice);
        ASSERT_NE(board, nullptr);
        ASSERT_NE(board->tapHint(), nullptr);
        EXPECT_EQ(board->tapHint()->isVisible(), c.shown) << c.presses << " presses, " << c.dice << " dice";
        board->removeFromParent();
    }
}

TEST_F(DreamBoardLayerTest, TheShopAndHelpButtonsOpenTheirPanelsOnceEach) {
    LayerDreamBoard* board = openBoard(3);
    ASSERT_NE(board, nullptr);
    auto count = [board](const char* name) {
        int n = 0;
        for (const engine::Node* child : board->getChildren())
            if (child->getName() == name) ++n;
        return n;
    };
    tap(board, board->shopButton());
    tap(board, board->shopButton());
    EXPECT_EQ(count(game::LayerDreamDiceShop::kNodeName), 1);
    engine::Node* help = board->content()->getChildByName("top_bar")->getChildByName("btn_help");
    tap(board, help);
    tap(board, help);
    EXPECT_EQ(count(game::LayerDreamBoardHelp::kNodeName), 1);
}

TEST_F(DreamBoardLayerTest, AThrowThatSpentTheLastDieOpensTheShopOnlyAfterItsLastFlight) {
    struct Case {
        bool shopDue;
        bool shopAfter;
    };
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        LayerDreamBoard* board = openBoard(0);
        ASSERT_NE(board, nullptr);
        Rules::Throw move = walk(3, 5, 12);
        move.shopDue = c.shopDue;
        board->showThrow(move);
        stepFor(LayerDreamBoard::kFirstJumpDelay + 5 * LayerDreamBoard::kJumpSeconds + 0.5);
        EXPECT_EQ(board->getChildByName(game::LayerDreamDiceShop::kNodeName), nullptr) << "not mid-throw";
        stepFor(1.5);
        EXPECT_FALSE(board->isBusy());
        EXPECT_EQ(board->getChildByName(game::LayerDreamDiceShop::kNodeName) != nullptr, c.shopAfter) << c.shopDue;
        board->removeFromParent();
    }
}

TEST_F(DreamBoardLayerTest, AMilestoneShowsItsPopupAfterTheLastFlightAndAgainAtTheNextOpening) {
    engine::RefPtr<LayerDreamBoard> board(openBoard(3));
    ASSERT_NE(board.get(), nullptr);
    EXPECT_EQ(board->rewardPopup(), nullptr);
    // As the rules store a milestone reached with the throw.
    setStored(Rules::kPopupKey, static_cast<int>(Rules::PopupKind::milestone));
    setStored(game::DreamBoardRules::keyOf(Rules::kPopupSlotKeyFormat, 0), 1);
    board->showThrow(walk(0, 4, 12));
    stepFor(LayerDreamBoard::kFirstJumpDelay + 4 * LayerDreamBoard::kJumpSeconds + 0.5);
    EXPECT_EQ(board->rewardPopup(), nullptr) << "money still in the air";
    stepFor(1.0);
    ASSERT_FALSE(board->isBusy());
    EXPECT_NE(board->rewardPopup(), nullptr);
    board->removeFromParent();
    engine::RefPtr<LayerDreamBoard> again(openBoard(2));
    EXPECT_NE(again->rewardPopup(), nullptr) << "still owed: shown again";
    Rules::clearPendingPopup();
    again->removeFromParent();
    engine::RefPtr<LayerDreamBoard> third(openBoard(2));
    EXPECT_EQ(third->rewardPopup(), nullptr);
}

TEST_F(DreamBoardLayerTest, ThePlaneCrossesAtAnOpeningAndNotAgainWithinHalfAnHour) {
    engine::RefPtr<LayerDreamBoard> board(openBoard(3));
    ASSERT_NE(board.get(), nullptr);
    ASSERT_NE(board->plane(), nullptr);
    // openBoard stepped half a second: the plane waits 0.6 s, then comes in.
    stepFor(0.3);
    EXPECT_TRUE(board->plane()->isVisible());
    stepFor(5.0);
    EXPECT_FALSE(board->plane()->isVisible()) << "gone after its crossing";
    board->removeFromParent();
    engine::RefPtr<LayerDreamBoard> again(openBoard(3));
    stepFor(1.0);
    EXPECT_FALSE(again->plane()->isVisible());
}

}  // namespace
