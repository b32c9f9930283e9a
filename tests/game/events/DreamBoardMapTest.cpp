// The dream board's map as a player meets it: each board in the look its stored progress gives
// (completed, current, locked), the board change after a board was finished, only the current
// board opening the board layer, and the all-boards prize paid once however often the map opens.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/LocalClock.h"
#include "game/economy/CoinCounter.h"
#include "game/events/dream_board/DreamBoardRules.h"
#include "game/events/dream_board/LayerDreamBoardHelp.h"
#include "game/events/dream_board/LayerDreamBoardMap.h"
#include "game/events/dream_board/LayerDreamDiceShop.h"
#include "tests/game/events/DreamBoardFixture.h"

namespace {

using Rules = game::DreamBoardRules;
using game::LayerDreamBoardMap;
using Look = LayerDreamBoardMap::Look;

// Holds the helpers for tests that drive a real map layer in the fixture's scene. Stored progress
// must be written before openMap(), because the looks under test come from what the map finds in
// the store when it opens.
class DreamBoardMapTest : public dreamtest::DreamBoardTest {
protected:
    // The board is stored per cycle: cycle 2 with board 3 writes 3 to dice_level_2, so a board
    // left under another cycle's key has no say in what the map shows.
    void setProgress(int cycle, int board, int oldBoard, bool change) const {
        setStored(Rules::kCycleKey, cycle);
        setStored("dice_level_" + std::to_string(cycle), board);
        setStored(Rules::kOldBoardKey, oldBoard);
        store().setBool(Rules::kBoardChangeKey, change);
    }
    // Returns null if the map could not be created, so callers assert on the result first. The
    // returned reference keeps the map alive after it leaves the scene, which is what lets a test
    // read getParent() on a closed map.
    engine::RefPtr<LayerDreamBoardMap> openMap() {
        engine::RefPtr<LayerDreamBoardMap> map(LayerDreamBoardMap::create());
        if (map) scene_->addChild(map.get());
        stepFor(0.5);
        return map;
    }
    // Hands the touches straight to the map's handler, so a board that must ignore a tap has to be
    // refused there. A failed assertion ends only this helper, and the calling test goes on.
    static void tapBoard(LayerDreamBoardMap* map, int board) {
        engine::Widget* button = map->boardButton(board);
        ASSERT_NE(button, nullptr);
        map->onButtonTouch(button, engine::TouchEventType::Began);
        map->onButtonTouch(button, engine::TouchEventType::Ended);
    }
};

TEST_F(DreamBoardMapTest, EachBoardShowsTheLookItsProgressGivesAndOnlyTheCurrentOneOpens) {
    struct Case {
        int cycle, board;
        Look looks[Rules::kBoards];
    };
    const Case cases[] = {
        {1, 0, {Look::current, Look::locked, Look::locked, Look::locked, Look::locked}},
        {2, 2, {Look::completed, Look::completed, Look::current, Look::locked, Look::locked}},
        {1, 4, {Look::completed, Look::completed, Look::completed, Look::completed, Look::current}},
        {3, 9, {Look::completed, Look::completed, Look::completed, Look::completed, Look::current}},  // damaged: read as the last board
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("cycle " + std::to_string(c.cycle) + " board " + std::to_string(c.board));
        setProgress(c.cycle, c.board, 0, false);
        auto map = openMap();
        ASSERT_NE(map, nullptr);
        EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
        for (int b = 0; b < Rules::kBoards; ++b) {
            EXPECT_EQ(map->shownLook(b), c.looks[b]) << "board " << b;
            ASSERT_NE(map->boardButton(b), nullptr);
            // Completed boards stay enabled like the current one; only locked boards are disabled.
            EXPECT_EQ(map->boardButton(b)->isEnabled(), c.looks[b] != Look::locked) << "board " << b;
        }
        // A completed board answers with the click alone; the current one hands over to the board.
        const int current = Rules::board();
        // Taken before the tap and compared afterwards, because an earlier row may already have
        // left a panel request behind.
        const int requestsBefore = game::requestedLobbyPanel();
        // With board 0 current there is no completed board to tap, so that row goes straight to
        // the current one.
        if (current > 0) {
            tapBoard(map.get(), 0);
            stepFor(1.0);
            EXPECT_EQ(map->getParent(), scene_);
            EXPECT_EQ(game::requestedLobbyPanel(), requestsBefore);
        }
        tapBoard(map.get(), current);
        stepFor(1.0);
        EXPECT_EQ(map->getParent(), nullptr);
        EXPECT_EQ(game::requestedLobbyPanel(), static_cast<int>(game::ELayers::dreamBoard));
    }
}

TEST_F(DreamBoardMapTest, TheNextBoardOpensAfterTheBoardChangeAndTheChangePlaysOnce) {
    struct Case {
        int cycle, board, oldBoard;
        Look looksAfter[Rules::kBoards];
    };
    const Case cases[] = {
        {1, 3, 2, {Look::completed, Look::completed, Look::completed, Look::current, Look::locked}},
        // A cycle just finished: the boards of the old one stay done while the first of the new one opens.
        {2, 0, 4, {Look::current, Look::completed, Look::completed, Look::completed, Look::completed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("board " + std::to_string(c.board));
        setProgress(c.cycle, c.board, c.oldBoard, true);
        auto map = openMap();
        ASSERT_NE(map, nullptr);
        // Locked and deaf to taps until it has opened.
        EXPECT_EQ(map->shownLook(c.board), Look::locked);
        // The default is true, so a missing key fails too: the flag has to be stored as false. It
        // is cleared while the board still looks locked, so the change counts as shown before it
        // has finished playing.
        EXPECT_FALSE(store().getBool(Rules::kBoardChangeKey, true));
        tapBoard(map.get(), c.board);
        stepFor(0.2);
        EXPECT_EQ(map->getParent(), scene_);
        // Steps the full delay and the full unlock on top of the 0.7 s already passed, so the
        // change is over whatever values the two constants have.
        stepFor(LayerDreamBoardMap::kUnlockDelay + LayerDreamBoardMap::kUnlockSeconds);
        for (int b = 0; b < Rules::kBoards; ++b) EXPECT_EQ(map->shownLook(b), c.looksAfter[b]) << "board " << b;
        EXPECT_TRUE(map->boardButton(c.board)->isEnabled());
        // Takes the first map out of the scene so that the second opening is the only map there.
        map->removeFromParent();

        // The next opening shows the boards as they are, with no change to play.
        auto again = openMap();
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->shownLook(c.board), Look::current);
        // In the second row board 4 looked completed right after the change, but cycle 2 has only
        // reached board 0, so without the change flag it reads as locked again.
        EXPECT_EQ(again->shownLook(4), c.board == 4 ? Look::current : Look::locked);
        again->removeFromParent();
    }
}

TEST_F(DreamBoardMapTest, TheAllBoardsPrizeIsPaidOnceAcrossTwoOpenings) {
    setProgress(2, 0, 4, false);
    store().setBool(Rules::kAllBoardsKey, true);
    const int before = game::CoinCounter::count();
    auto first = openMap();
    ASSERT_NE(first, nullptr);
    // prizePaid() tells what this one map paid, so the first map reports the prize and the second
    // reports 0, while the coin balance shows that the total did not grow twice.
    EXPECT_EQ(first->prizePaid(), Rules::kAllBoardsCoins);
    EXPECT_EQ(game::CoinCounter::count(), before + Rules::kAllBoardsCoins);
    EXPECT_FALSE(store().getBool(Rules::kAllBoardsKey, true));
    // Closed at once, before its popup could show: the coins stay paid, and only once.
    first->removeFromParent();
    auto second = openMap();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->prizePaid(), 0);
    EXPECT_EQ(game::CoinCounter::count(), before + Rules::kAllBoardsCoins);
}

TEST_F(DreamBoardMapTest, TheShopAndTheHelpOpenOverTheMapOnceEach) {
    setProgress(1, 0, 0, false);
    auto map = openMap();
    ASSERT_NE(map, nullptr);
    struct Case {
        engine::Widget* button;
        const char* opened;
    };
    for (const Case& c : {Case{map->shopButton(), game::LayerDreamDiceShop::kNodeName},
                          Case{map->helpButton(), game::LayerDreamBoardHelp::kNodeName}}) {
        SCOPED_TRACE(c.opened);
        ASSERT_NE(c.button, nullptr);
        // Both taps arrive before any time is stepped, so the second one comes before the layer
        // opened by the first has had a frame.
        for (int tap = 0; tap < 2; ++tap) {
            map->onButtonTouch(c.button, engine::TouchEventType::Began);
            map->onButtonTouch(c.button, engine::TouchEventType::Ended);
        }
        stepFor(0.5);
        int opened = 0;
        // Counts by node name because the shop from the first round may still be a child of the
        // map when the help is checked.
        for (const engine::Node* child : map->getChildren()) opened += child->getName() == c.opened ? 1 : 0;
        EXPECT_EQ(opened, 1);
    }
    // The map stays open below them.
    EXPECT_EQ(map->getParent(), scene_);
}

TEST_F(DreamBoardMapTest, TheCountdownCountsZeroOnceTheRunHasEndedAndTheMapStaysUsable) {
    setProgress(1, 0, 0, false);
    auto map = openMap();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->countdownLabel(), nullptr);
    const std::string running = map->countdownLabel()->getString();
    // Moves the end 10 s into the past under an open map. Nothing tells the label to refresh; the
    // map has to notice the new end while it is stepped.
    Rules::runEnd.store(now() - 10);
    stepFor(1.1);
    EXPECT_NE(map->countdownLabel()->getString(), running);
    // The time left is negative here, yet the label must read exactly as it does for zero seconds.
    EXPECT_EQ(map->countdownLabel()->getString(), game::formatTimeLeft(0));
    tapBoard(map.get(), 0);
    stepFor(1.0);
    EXPECT_EQ(map->getParent(), nullptr);
}

}  // namespace
