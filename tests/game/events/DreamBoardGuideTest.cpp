// The dream board's guides as a first visit meets them: which guide an opening shows for the
// stored keys; the welcome moves on to the hand at a tap, stays due when the board is closed
// before the first press and never returns after it; the first-throw tips follow the first throw
// once (closed by a tap or by their time, and due again when the board closed before they were
// seen); the meter tip goes by itself.
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/ui/Widget.h"
#include "game/base/TimedEventEnd.h"
#include "game/events/dream_board/DreamBoardRules.h"
#include "game/events/dream_board/LayerDreamBoard.h"
#include "game/events/dream_board/LayerDreamBoardGuide.h"
#include "game/events/dream_board/LayerDreamRewardPopup.h"
#include "game/scene/SceneBase.h"
#include "tests/game/app/EconomyFixture.h"
#include "tests/game/events/DreamBoardFixture.h"

namespace {

using Rules = game::DreamBoardRules;
using game::LayerDreamBoard;
using Guide = game::LayerDreamBoardGuide;
using Step = Guide::Step;

class DreamBoardGuideTest : public dreamtest::DreamBoardTest {
protected:
    static Guide* guideOn(const LayerDreamBoard* board) {
        return dynamic_cast<Guide*>(board->getChildByName(Guide::kNodeName));
    }
    static Step stepOn(const LayerDreamBoard* board) {
        const Guide* guide = guideOn(board);
        return guide && guide->isVisible() ? guide->step() : Step::none;
    }
    static void press(LayerDreamBoard* board, engine::Node* button) {
        board->onButtonTouch(button, engine::TouchEventType::Began);
        board->onButtonTouch(button, engine::TouchEventType::Ended);
    }
    // Throws the stored board's dice and waits until the throw has been shown to its end.
    void throwToTheEnd(LayerDreamBoard* board) {
        press(board, board->throwButton());
        for (int frame = 0; frame < 60 * 20 && board->isBusy(); ++frame) stepFor(kFrame);
    }
    bool tipsSeen() const { return store().getBool(Rules::kFirstThrowTipsKey, false); }
};

TEST_F(DreamBoardGuideTest, AnOpeningShowsTheGuideTheStoredKeysSay) {
    struct Case {
        bool guideSeen;
        bool firstThrowDone;
        bool tipsSeen;
        int dice;
        Step shown;
    };
    for (const Case& c : {Case{false, false, false, 3, Step::welcome},
                          // With no dice the throw button is away: nothing to point at yet.
                          Case{false, false, false, 0, Step::meterTip},
                          Case{true, false, false, 3, Step::meterTip},
                          // A board closed during the first throw's walk shows its tips next time.
                          Case{true, true, false, 3, Step::firstThrowTips},
                          Case{true, true, false, 0, Step::firstThrowTips},
                          Case{true, true, true, 3, Step::meterTip}}) {
        store().setBool(Rules::kThrowGuideKey, c.guideSeen);
        store().setBool(Rules::kFirstThrowKey, c.firstThrowDone);
        store().setBool(Rules::kFirstThrowTipsKey, c.tipsSeen);
        LayerDreamBoard* board = openBoard(c.dice);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(stepOn(board), c.shown) << c.guideSeen << c.firstThrowDone << c.tipsSeen << " dice " << c.dice;
        board->removeFromParent();
    }
}

TEST_F(DreamBoardGuideTest, TheWelcomeMovesOnAtATapStaysDueUntilThePressAndNeverReturnsAfterIt) {
    engine::RefPtr<LayerDreamBoard> board(openBoard(3));
    ASSERT_NE(board.get(), nullptr);
    ASSERT_EQ(stepOn(board.get()), Step::welcome);
    engine::RefPtr<Guide> guide(guideOn(board.get()));
    // The hand points at the throw button: it stands over the button's tap hint, above the
    // button's middle.
    const engine::Node* holder = guide->getChildByName("hand_holder");
    ASSERT_NE(holder, nullptr);
    const engine::Node* hand = holder->getChildByName("hand");
    ASSERT_NE(hand, nullptr);
    const engine::Widget* button = board->throwButton();
    const engine::Vec2 middle = button->convertToWorldSpace(
        engine::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
    const engine::Vec2 handAt = holder->convertToWorldSpace(hand->getPosition());
    const engine::Node* hint = board->tapHint();
    ASSERT_NE(hint, nullptr);
    const engine::Vec2 hintAt =
        hint->convertToWorldSpace(engine::Vec2(hint->getContentSize().width / 2, hint->getContentSize().height / 2));
    EXPECT_LE(handAt.distance(hintAt), 1.0f);
    EXPECT_NEAR(handAt.x, middle.x, button->getContentSize().width / 2);
    EXPECT_GT(handAt.y, middle.y);
    guide->tap();
    stepFor(0.2);
    EXPECT_EQ(stepOn(board.get()), Step::pointThrow);
    EXPECT_TRUE(holder->isVisibleInTree()) << "the hand stays";
    EXPECT_FALSE(Rules::isThrowGuideShown()) << "a tap is no press";

    // Closed mid-guide: the next opening welcomes again.
    board->removeFromParent();
    board = openBoard(3);
    EXPECT_EQ(stepOn(board.get()), Step::welcome);

    press(board.get(), board->throwButton());
    EXPECT_EQ(guideOn(board.get()), nullptr) << "the first press takes the guide away";
    EXPECT_TRUE(Rules::isThrowGuideShown());
    board->removeFromParent();
    board = openBoard(3);
    EXPECT_NE(stepOn(board.get()), Step::welcome);
    EXPECT_NE(stepOn(board.get()), Step::pointThrow);
}

TEST_F(DreamBoardGuideTest, TheFirstThrowsTipsShowOnceClosedByATapOrByTheirTime) {
    for (const bool byTap : {true, false}) {
        store().setBool(Rules::kThrowGuideKey, true);
        store().setBool(Rules::kFirstThrowKey, false);
        store().setBool(Rules::kFirstThrowTipsKey, false);
        engine::RefPtr<LayerDreamBoard> board(openBoard(3));
        ASSERT_NE(board.get(), nullptr);
        throwToTheEnd(board.get());
        ASSERT_FALSE(board->isBusy());
        ASSERT_EQ(stepOn(board.get()), Step::firstThrowTips) << byTap;
        EXPECT_FALSE(tipsSeen()) << "seen only once closed";
        if (byTap) guideOn(board.get())->tap();
        else stepFor(Guide::kTipsSeconds + 0.2);
        stepFor(0.1);
        EXPECT_EQ(guideOn(board.get()), nullptr) << byTap;
        EXPECT_TRUE(tipsSeen()) << byTap;

        // The next throw, and the next opening, bring no tips.
        throwToTheEnd(board.get());
        EXPECT_EQ(stepOn(board.get()), Step::none) << byTap;
        board->removeFromParent();
        board = openBoard(3);
        EXPECT_EQ(stepOn(board.get()), Step::meterTip) << byTap;
        board->removeFromParent();
    }
}

TEST_F(DreamBoardGuideTest, AMilestonesClaimBringsTheMeterTipBack) {
    store().setBool(Rules::kThrowGuideKey, true);
    setStored(Rules::kPopupKey, static_cast<int>(Rules::PopupKind::milestone));
    setStored(Rules::keyOf(Rules::kPopupSlotKeyFormat, 0), 1);
    engine::RefPtr<LayerDreamBoard> board(openBoard(3));
    ASSERT_NE(board.get(), nullptr);
    stepFor(Guide::kMeterTipSeconds);
    ASSERT_EQ(stepOn(board.get()), Step::none) << "the opening's tip has gone";
    auto* popup = dynamic_cast<game::LayerDreamRewardPopup*>(board->rewardPopup());
    ASSERT_NE(popup, nullptr);
    stepFor(1.0);
    popup->onButtonTouch(popup->claimButton(), engine::TouchEventType::Began);
    popup->onButtonTouch(popup->claimButton(), engine::TouchEventType::Ended);
    for (int frame = 0; frame < 60 * 10 && board->rewardPopup(); ++frame) stepFor(kFrame);
    ASSERT_EQ(board->rewardPopup(), nullptr);
    EXPECT_EQ(stepOn(board.get()), Step::meterTip);
}

TEST_F(DreamBoardGuideTest, TheMeterTipGoesByItselfAndStoresNothing) {
    store().setBool(Rules::kThrowGuideKey, true);
    LayerDreamBoard* board = openBoard(3);
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(stepOn(board), Step::meterTip);
    stepFor(Guide::kMeterTipSeconds);
    EXPECT_EQ(guideOn(board), nullptr);
    EXPECT_FALSE(tipsSeen());
}

}  // namespace
