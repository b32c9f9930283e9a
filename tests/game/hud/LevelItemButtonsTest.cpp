/*
 * Checks the in-level item buttons and the pause button: what a tap charges, when it is free or
 * refused, and which panel a pause opens. A tap on an item button tells a use handler, here a
 * small board that may refuse, which item is used and whether coins pay for it. The tests then
 * compare the stored coins, the stock and the uses the board accepted. Prices come from the level
 * data or the inventory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/base/FeatureStrings.h"
#include "game/base/GameItem.h"
#include "game/base/HostCallbacks.h"
#include "game/base/Localization.h"
#include "game/economy/ItemInventory.h"
#include "game/hud/LevelItemButtons.h"
#include "game/hud/NodeQuest.h"
#include "game/hud/PauseButton.h"
#include "game/level/LevelDataStore.h"
#include "game/play/LayerExtraShotsVideoOffer.h"
#include "game/play/LayerQuitLevelConfirm.h"
#include "game/popups/LayerQuitLevelWarning.h"
#include "tests/game/app/HudFixture.h"

namespace {

using game::GameItem;
using game::ItemInventory;
using game::LevelDataStore;

class LevelItemButtonsTest : public hudtest::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        setLevel(30);
    }
    void TearDown() override {
        // Both values are set for the pause cases and belong to no fixture object, so they go back
        // to 0 here before the next test runs.
        game::onHostVideoStatus(0);
        game::NodeQuest::tempCount = 0;
        HudTest::TearDown();
    }
    void setCount(GameItem item, int n) { setStored(ItemInventory::countKey(item), n); }
    // A board that takes the item only while nothing is armed (a shot applies it).
    struct Board {
        bool armed = false;
        // One entry for each accepted use: true when coins pay, false when the item comes from
        // stock or is free. A refused use leaves no entry, so the size counts the uses that took
        // effect.
        std::vector<bool> paid;
        bool take(GameItem, bool withCoins) {
            if (armed) return false;
            armed = true;
            paid.push_back(withCoins);
            return true;
        }
    };
    template <class B>
    B* bindButton(Board& board) {
        B* button = bind<B>(B::kLayoutEntry, {200, 200});
        if (!button) return nullptr;
        // The handler holds a reference, so the board must live for as long as the button can be
        // tapped; each test declares its board before binding.
        button->setUseHandler([&board](GameItem item, bool withCoins) { return board.take(item, withCoins); });
        button->show();
        step(0.5);  // shown: the button has grown to its size
        return button;
    }
};

// Ordinary levels set no wild-bubble price of their own: the button then costs the
// inventory's price, never nothing.
TEST_F(LevelItemButtonsTest, WildBubbleCostsTheLevelPriceOrElseTheInventoryPrice) {
    setCount(GameItem::wildBubble, 0);
    LevelDataStore::wildCost = 0;
    game::WildBubbleButton* wild = bind<game::WildBubbleButton>(game::WildBubbleButton::kLayoutEntry);
    ASSERT_NE(wild, nullptr);
    const int inventoryPrice = ItemInventory::coinPrice(GameItem::wildBubble);
    ASSERT_GT(inventoryPrice, 0);
    EXPECT_EQ(wild->coinPrice(), inventoryPrice);
    EXPECT_TRUE(wild->priceGroup()->isVisible());
    EXPECT_FALSE(wild->countGroup()->isVisible());
    EXPECT_EQ(wild->priceText()->getString(), game::FeatureStrings::formatThousands(inventoryPrice));

    LevelDataStore::wildCost = 2500;  // a card-format level sets its own
    // The label shows the price of the last refresh, so a changed level price needs this call
    // before the text is read.
    wild->refreshView();
    EXPECT_EQ(wild->coinPrice(), 2500);
    EXPECT_EQ(wild->priceText()->getString(), game::FeatureStrings::formatThousands(2500));
    expectEverythingFound();
}

TEST_F(LevelItemButtonsTest, PayingTakesExactlyThePriceAndOneCoinShortOpensTheStore) {
    setCount(GameItem::wildBubble, 0);
    Board board;
    game::WildBubbleButton* wild = bindButton<game::WildBubbleButton>(board);
    ASSERT_NE(wild, nullptr);
    const int price = wild->coinPrice();
    economytest::NotificationLog log({"show_coins_store"});

    // One coin short, the tap ends at the store and the board is not asked, so no item is armed
    // without payment.
    setStored("goldCount", price - 1);
    press(wild->button());
    EXPECT_EQ(log.count("show_coins_store"), 1);
    EXPECT_EQ(stored("goldCount"), price - 1);
    EXPECT_TRUE(board.paid.empty());

    setStored("goldCount", price);
    press(wild->button());
    EXPECT_EQ(stored("goldCount"), 0);
    ASSERT_EQ(board.paid.size(), 1u);
    EXPECT_TRUE(board.paid[0]);
    EXPECT_EQ(ItemInventory::itemCount(GameItem::wildBubble), 0);  // bought for the board, not stocked
}

// The second tap of a double tap finds the first item still armed on the board: it is
// refused and charged nothing; once the shot is taken a new tap pays again.
TEST_F(LevelItemButtonsTest, ADoubleTapPaysOnce) {
    setCount(GameItem::undo, 0);
    Board board;
    game::UndoButton* undo = bindButton<game::UndoButton>(board);
    ASSERT_NE(undo, nullptr);
    const int price = LevelDataStore::undoPrice(0);
    // Coins for three uses let a wrong second charge go through and be seen. The double tap must
    // leave 2 * price, and the tap after the board is free again must leave one price, so the
    // repeat costs the same.
    setStored("goldCount", 3 * price);
    press(undo->button());
    press(undo->button());
    EXPECT_EQ(stored("goldCount"), 2 * price);
    EXPECT_EQ(board.paid.size(), 1u);
    board.armed = false;
    press(undo->button());
    EXPECT_EQ(stored("goldCount"), price);
    EXPECT_EQ(board.paid.size(), 2u);
}

TEST_F(LevelItemButtonsTest, OwnedItemsAreUsedWithoutPaying) {
    setCount(GameItem::plusFiveBubbles, 1);
    Board board;
    game::AddFiveBubblesButton* five = bindButton<game::AddFiveBubblesButton>(board);
    ASSERT_NE(five, nullptr);
    EXPECT_TRUE(five->countGroup()->isVisible());
    EXPECT_EQ(five->countText()->getString(), "1");
    press(five->button());
    EXPECT_EQ(ItemInventory::itemCount(GameItem::plusFiveBubbles), 0);
    EXPECT_EQ(stored("goldCount", 5000), 5000);
    ASSERT_EQ(board.paid.size(), 1u);
    EXPECT_FALSE(board.paid[0]);
    EXPECT_FALSE(five->isShown());  // five extra bubbles go away once used
    EXPECT_TRUE(five->priceGroup()->isVisible());
}

// Each purchase of five extra bubbles raises the next price along the ladder.
TEST_F(LevelItemButtonsTest, FiveExtraBubblesClimbTheirPriceLadder) {
    setCount(GameItem::plusFiveBubbles, 0);
    Board board;
    game::AddFiveBubblesButton* five = bindButton<game::AddFiveBubblesButton>(board);
    ASSERT_NE(five, nullptr);
    setStored("goldCount", 1000000);
    // The number of purchases so far picks the step of the ladder: step 0 for the first, and after
    // one purchase the count is 1 and the button asks for step 1. The million coins keep
    // affordability out of it.
    const int first = LevelDataStore::addFiveBubblesPrice(0);
    EXPECT_EQ(five->coinPrice(), first);
    press(five->button());
    EXPECT_EQ(stored("goldCount"), 1000000 - first);
    EXPECT_EQ(five->purchaseCount(), 1);
    EXPECT_EQ(five->coinPrice(), LevelDataStore::addFiveBubblesPrice(1));
}

TEST_F(LevelItemButtonsTest, BelowItsLevelAButtonIsGreyAndDoesNothing) {
    setLevel(20);  // undo comes at 21
    // Two in stock, so a use that got through would lower the count to 1.
    setCount(GameItem::undo, 2);
    Board board;
    game::UndoButton* undo = bindButton<game::UndoButton>(board);
    ASSERT_NE(undo, nullptr);
    EXPECT_FALSE(undo->button()->isEnabled());
    EXPECT_EQ(undo->button()->getOpacity(), 128);
    EXPECT_FALSE(undo->countGroup()->isVisible());
    EXPECT_FALSE(undo->priceGroup()->isVisible());
    // Sent directly, past the disabled button, because the touch handler has to refuse a locked
    // item by itself too.
    undo->onButtonTouch(undo->button(), engine::TouchEventType::Ended);
    EXPECT_EQ(ItemInventory::itemCount(GameItem::undo), 2);
    EXPECT_TRUE(board.paid.empty());
}

TEST_F(LevelItemButtonsTest, OnItsIntroductionLevelTheWildBubbleIsFree) {
    setLevel(ItemInventory::unlockLevel(GameItem::wildBubble));
    // With nothing in stock and no coins taken, the use can only be the free one. The board is
    // told false here too, as no coins pay.
    setCount(GameItem::wildBubble, 0);
    Board board;
    game::WildBubbleButton* wild = bindButton<game::WildBubbleButton>(board);
    ASSERT_NE(wild, nullptr);
    press(wild->button());
    EXPECT_EQ(stored("goldCount", 5000), 5000);
    EXPECT_EQ(ItemInventory::itemCount(GameItem::wildBubble), 0);
    ASSERT_EQ(board.paid.size(), 1u);
    EXPECT_FALSE(board.paid[0]);
}

TEST_F(LevelItemButtonsTest, EveryButtonFindsItsParts) {
    Board board;
    ASSERT_NE(bindButton<game::WildBubbleButton>(board), nullptr);
    ASSERT_NE(bindButton<game::AddFiveBubblesButton>(board), nullptr);
    ASSERT_NE(bindButton<game::UndoButton>(board), nullptr);
    game::PauseButton* pause = bind<game::PauseButton>(game::PauseButton::kLayoutEntry);
    ASSERT_NE(pause, nullptr);
    EXPECT_NE(pause->label(), nullptr);
    expectEverythingFound();
}

// Pausing offers the video for extra shots when it may, else warns about the event items
// that would be lost, else asks to confirm; never two panels at once.
TEST_F(LevelItemButtonsTest, PauseOpensTheOfferTheWarningOrTheConfirmation) {
    struct Case {
        const char* name;
        int level;
        bool videoReady;
        int questPending;
        std::string opened;
    };
    // The rows fix the order of choice: with 3 quest items pending, a ready video still wins at
    // level 60, but not at level 40, where the warning comes instead. The confirmation is left
    // when there is neither an offer nor anything to lose.
    const Case cases[] = {
        {"offer", 60, true, 3, game::layoutName(game::PauseButton::kVideoOfferNameEntry)},
        {"warning", 60, false, 3, game::LayerQuitLevelWarning::kNodeName},
        {"low level, no offer", 40, true, 3, game::LayerQuitLevelWarning::kNodeName},
        {"confirmation", 60, false, 0, game::LayerQuitLevelConfirm::kNodeName},
    };
    for (const Case& c : cases) {
        // A fresh scene drops the panel opened by the case before, which would otherwise still be
        // there over the new button.
        run(engine::Scene::create());
        setLevel(c.level);
        game::onHostVideoStatus(c.videoReady ? 1 : 0);
        game::NodeQuest::tempCount = c.questPending;
        // An offer made in one case must not count against the next, so both the flag for this
        // level and the stored day are reset.
        game::LayerExtraShotsVideoOffer::offeredThisLevel = false;
        setStored(game::LayerExtraShotsVideoOffer::kOfferDayKey, -1);
        game::PauseButton* pause = bind<game::PauseButton>(game::PauseButton::kLayoutEntry, {360, 100});
        ASSERT_NE(pause, nullptr);
        pause->show();
        step(0.6);
        EXPECT_EQ(pause->label()->getString(), game::splitTextIntoLines(game::localizedString(16), 2));
        // Counted with the pause button already in the scene, so the two presses must add exactly
        // one child, the panel; a second press that opened another would give before + 2.
        const size_t before = runningScene()->getChildrenCount();
        press(pause->button());
        press(pause->button());
        EXPECT_EQ(runningScene()->getChildrenCount(), before + 1) << c.name;
        EXPECT_NE(runningScene()->getChildByName(c.opened), nullptr) << c.name;
    }
}

}  // namespace
