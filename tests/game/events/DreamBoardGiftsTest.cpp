// The dream board's gifts as a player sees them: the timed gift's icon stands on its stored
// square with the window's countdown only while it is placed, not taken and its window runs,
// and showing the board never starts a window; a throw that takes the gift leaves it standing
// until the marker lands, a throw that places one shows it only from the landing. A throw onto
// the random gift opens its popup once, after the marker has landed, showing what the throw paid;
// its claim, tapped twice, and the board's close pay nothing more.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/base/RandomPool.h"
#include "game/economy/CoinCounter.h"
#include "game/events/dream_board/LayerDreamGiftPopup.h"
#include "game/events/dream_board/DreamBoardGifts.h"
#include "game/events/dream_board/DreamBoardRules.h"
#include "game/events/dream_board/LayerDreamBoard.h"
#include "tests/game/events/DreamBoardFixture.h"

namespace {

using Rules = game::DreamBoardRules;
using game::DreamBoardGifts;
using game::LayerDreamBoard;
using game::LayerDreamGiftPopup;

// Gift state goes into storage first and the board is opened after it. The parameterless openBoard
// below hides the base fixture's openBoard(int), so tests here always get three dice and 0.2 s of
// frames. board_ keeps a reference of its own, so a test that wants a fresh board has to detach
// the old one and also reset board_.
class DreamBoardGiftsTest : public dreamtest::DreamBoardTest {
protected:
    // A gift stored as the rules store it: placed (or not), taken (or not), its window ending
    // `endIn` seconds from now.
    void storeGift(bool placed, bool taken, int square, int endIn) {
        setStored(Rules::kTimedGiftPlacedKey, placed ? 1 : 0);
        setStored(Rules::kTimedGiftTakenKey, taken ? 1 : 0);
        setStored(Rules::kTimedGiftSquareKey, square);
        // The end is stored as an absolute time, so endIn 0 ends the window at this very moment
        // and -300 puts its end five minutes in the past.
        setStored(Rules::kTimedGiftEndKey, static_cast<int>(now()) + endIn);
    }
    LayerDreamBoard* openBoard() {
        setStored(Rules::kDiceKey, 3);
        board_ = LayerDreamBoard::create();
        if (board_) scene_->addChild(board_.get());
        stepFor(0.2);
        return board_.get();
    }
    // Gives an empty string both when there is no icon and when the icon has no Text child, so an
    // empty result alone does not tell the two apart.
    static std::string iconText(const LayerDreamBoard* board) {
        const engine::Node* icon = board->gifts().icon();
        const auto* label = icon ? dynamic_cast<const engine::Text*>(icon->getChildByName("Text")) : nullptr;
        return label ? label->getString() : "";
    }
    engine::RefPtr<LayerDreamBoard> board_;
};

TEST_F(DreamBoardGiftsTest, TheTimedGiftIconFollowsTheStoredGift) {
    struct Case {
        const char* name;
        bool placed;
        bool taken;
        int square;
        int endIn;
        bool shown;
        int shownSquare;
        const char* countdown;
    };
    // Countdowns are minutes and seconds: 125 s is 2 * 60 + 5, hence 02:05. The rows with 1 and 0
    // seconds left fix the boundary: one second still shows, zero does not. For hidden rows the
    // square and countdown are fillers that the loop does not compare.
    const Case cases[] = {
        {"running", true, false, 8, 125, true, 8, "02:05"},
        {"just placed", true, false, 21, 600, true, 21, "10:00"},
        {"last second", true, false, 3, 1, true, 3, "00:01"},
        {"expired", true, false, 8, 0, false, 0, ""},
        {"in the pause after its window", true, false, 8, -300, false, 0, ""},
        {"taken", true, true, 8, 300, false, 0, ""},
        {"never placed", false, false, 8, 300, false, 0, ""},
        {"a damaged square reads as the first gift square", true, false, 12, 300, true, 3, "05:00"},
        {"a window end far ahead counts as none", true, false, 8, 5000, false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeGift(c.placed, c.taken, c.square, c.endIn);
        LayerDreamBoard* board = openBoard();
        ASSERT_NE(board, nullptr);
        const DreamBoardGifts::TimedGiftLook& look = board->gifts().shown();
        EXPECT_EQ(look.shown, c.shown);
        ASSERT_NE(board->gifts().icon(), nullptr);
        EXPECT_EQ(board->gifts().icon()->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(look.square, c.shownSquare);
            EXPECT_EQ(iconText(board), c.countdown);
            const engine::Vec2 at = board->square(c.shownSquare)->getPosition();
            EXPECT_FLOAT_EQ(board->gifts().icon()->getPositionX(), at.x);
        }
        // The next row needs a board built from its own stored values. After the reset neither the
        // raw board pointer nor the look reference taken from it may be used.
        board->removeFromParent();
        board_.reset();
    }
}

TEST_F(DreamBoardGiftsTest, TheCountdownRunsDownAndTheIconGoesWhenTheWindowEnds) {
    storeGift(true, false, 10, 3);
    LayerDreamBoard* board = openBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(iconText(board), "00:03");
    // The clock the countdown reads is moved by hand: 3 - 2 leaves one second, and the frames that
    // follow only give the board time to refresh its text. One more second brings the remainder to
    // 0, which hides the icon.
    advanceClock(2);
    stepFor(1.1);
    EXPECT_EQ(iconText(board), "00:01");
    EXPECT_TRUE(board->gifts().icon()->isVisible());
    advanceClock(1);
    stepFor(1.1);
    EXPECT_FALSE(board->gifts().icon()->isVisible());
}

TEST_F(DreamBoardGiftsTest, ShowingTheBoardNeverStartsAWindow) {
    setStored(Rules::kTimedGiftEndKey, 0);
    LayerDreamBoard* board = openBoard();
    ASSERT_NE(board, nullptr);
    // More than two seconds of frames pass, so a window started by a periodic refresh would be
    // caught as well as one started on opening.
    stepFor(2.5);
    EXPECT_EQ(stored(Rules::kTimedGiftEndKey), 0);
    EXPECT_FALSE(board->gifts().icon()->isVisible());
}

TEST_F(DreamBoardGiftsTest, DuringAThrowTheGiftShowsAsAtTheTap) {
    storeGift(true, true, 8, 300);  // the throw below took it
    Rules::Throw takes;
    takes.landing = Rules::Landing::timedGift;
    takes.landingSquare = 8;
    // Storage already says taken, yet passing the throw gives back the look from before it, with
    // the gift on its landing square 8. Passing null reads storage alone, so the same gift is
    // hidden.
    const auto kept = DreamBoardGifts::timedGiftLook(&takes);
    EXPECT_TRUE(kept.shown);
    EXPECT_EQ(kept.square, 8);
    EXPECT_FALSE(DreamBoardGifts::timedGiftLook(nullptr).shown);

    storeGift(true, false, 15, 600);  // the throw below placed it
    Rules::Throw places;
    places.timedGiftPlaced = 15;
    // The reverse case: storage already holds the new gift on 15, but the throw that placed it
    // keeps it hidden until null is passed.
    EXPECT_FALSE(DreamBoardGifts::timedGiftLook(&places).shown);
    EXPECT_TRUE(DreamBoardGifts::timedGiftLook(nullptr).shown);
}

TEST_F(DreamBoardGiftsTest, TheRandomGiftOpensItsPopupOnceAndItsClaimPaysNothingMore) {
    setStored(Rules::kFirstThrowKey, 1);
    LayerDreamBoard* board = openBoard();
    ASSERT_NE(board, nullptr);
    int giftSquare = Rules::kNoSquare;
    for (const Rules::Tool& tool : Rules::storedTools())
        if (tool.item == game::GameItem::dreamRandomGift) giftSquare = tool.square;
    // Stops the test before the no-square value can enter the marker sum below.
    ASSERT_NE(giftSquare, Rules::kNoSquare);
    // Every draw 11: two sixes from twelve squares before the gift, and the gift's coins.
    setStored(Rules::kMarkerKey, (giftSquare - 12 + Rules::kSquares) % Rules::kSquares);
    // Set after the board is open and right before the tap, so the throw finds the prepared
    // numbers. The marker sum above adds kSquares before the remainder because C++ keeps a
    // negative sign: a gift on 5 gives -7, which becomes kSquares - 7.
    game::RandomPool::numbers.assign(64, 11);
    const int coinsBefore = game::CoinCounter::count();
    board->onButtonTouch(board->throwButton(), engine::TouchEventType::Began);
    board->onButtonTouch(board->throwButton(), engine::TouchEventType::Ended);
    ASSERT_EQ(board->lastThrow().landing, Rules::Landing::randomGift);
    const Rules::Reward paid = board->lastThrow().reward;
    EXPECT_EQ(paid.item, game::GameItem::coins);
    EXPECT_EQ(paid.amount, 3100);
    // The coins are counted right after the tap, before any frame runs, which shows that the throw
    // itself pays. This total is the one the claim and the close must leave unchanged.
    const int coinsPaid = game::CoinCounter::count();
    EXPECT_EQ(coinsPaid, coinsBefore + 3100);

    stepFor(1.0);
    EXPECT_EQ(board->giftPopup(), nullptr) << "opened before the marker landed";
    stepFor(3.0);
    // The reference keeps the popup alive after it leaves the scene, so its parent can still be
    // checked at the end.
    engine::RefPtr<LayerDreamGiftPopup> popup(dynamic_cast<LayerDreamGiftPopup*>(board->giftPopup()));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->shownReward().amount, 3100);
    EXPECT_EQ(LayerDreamGiftPopup::open(*board, paid, nullptr), nullptr) << "a second popup over the first";

    popup->onButtonTouch(popup->claimButton(), engine::TouchEventType::Began);
    popup->onButtonTouch(popup->claimButton(), engine::TouchEventType::Ended);
    popup->onButtonTouch(popup->claimButton(), engine::TouchEventType::Began);
    popup->onButtonTouch(popup->claimButton(), engine::TouchEventType::Ended);
    EXPECT_TRUE(popup->isClaimed());
    stepFor(3.0);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(board->giftPopup(), nullptr);
    EXPECT_EQ(game::CoinCounter::count(), coinsPaid);
}

TEST_F(DreamBoardGiftsTest, TheGiftPopupsClaimFliesOnceAndAnUnclaimedCloseWritesNothing) {
    LayerDreamBoard* board = openBoard();
    ASSERT_NE(board, nullptr);
    int flights = 0;
    // This reward is handed straight to the popup without a throw, so no payment precedes it.
    const Rules::Reward reward{game::GameItem::dreamGoldStars, 2400};
    engine::RefPtr<LayerDreamGiftPopup> popup(
        LayerDreamGiftPopup::open(*board, reward, [&flights](const engine::Vec2&) { ++flights; }));
    ASSERT_TRUE(popup);
    stepFor(0.5);
    // Three full taps with no frames between them: only the first may call the flight callback.
    for (int k = 0; k < 3; ++k) {
        popup->onButtonTouch(popup->claimButton(), engine::TouchEventType::Began);
        popup->onButtonTouch(popup->claimButton(), engine::TouchEventType::Ended);
    }
    EXPECT_EQ(flights, 1);
    stepFor(2.0);
    EXPECT_EQ(popup->getParent(), nullptr);

    // The baseline is read after the first popup has gone, so the comparison at the end covers
    // only the popup that closes unclaimed.
    const int stars = stored(Rules::keyOf(Rules::kGoldStarsKeyFormat, Rules::board()));
    engine::RefPtr<LayerDreamGiftPopup> unclaimed(
        LayerDreamGiftPopup::open(*board, reward, [&flights](const engine::Vec2&) { ++flights; }));
    ASSERT_TRUE(unclaimed);
    // The board goes while its popup is still open and untapped; flights must stay at the 1 from
    // the first popup.
    board->removeFromParent();
    board_.reset();
    stepFor(0.5);
    EXPECT_EQ(flights, 1);
    EXPECT_EQ(stored(Rules::keyOf(Rules::kGoldStarsKeyFormat, Rules::board())), stars);
}

}  // namespace
