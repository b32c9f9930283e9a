// The dream board's dice packs through the purchase delivery: what each product grants, that a
// purchase is paid exactly once (across a restart and whatever store write a kill lands after),
// and the pack-bought popup that only shows what was granted and, closed, tells the board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/base/HostCallbacks.h"
#include "game/base/NotificationNames.h"
#include "game/base/PendingPurchases.h"
#include "game/economy/ItemInventory.h"
#include "game/events/dream_board/DreamBoardNotices.h"
#include "game/events/dream_board/DreamBoardRules.h"
#include "game/events/dream_board/LayerDreamDicePackBought.h"
#include "game/scene/SceneBase.h"
#include "tests/game/app/EconomyFixture.h"
#include "tests/support/KilledChild.h"

namespace {

using game::GameItem;
using game::ItemInventory;
using game::LayerDreamDicePackBought;
using game::PendingPurchases;
using Rules = game::DreamBoardRules;

// Starts above zero so that a grant which overwrote the stored dice instead of adding to them
// would fail: product 20 must end at 1 + 6 = 7, not 6.
constexpr int kStartDice = 1;

// Drives the delivery in two halves: buy() reports the purchase as the host would, which only
// leaves it pending, and tick() lets the game's own check find it, grant it and put a popup on
// scene_. The scene therefore has to be running before the first tick.
class DreamDicePackDeliveryTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        scene_ = game::SceneBase::createScene();
        run(scene_);
        setLevel(40);
        setStored(Rules::kDiceKey, kStartDice);
    }
    // Grants nothing by itself. Each call adds one pending purchase of the product, so `times`
    // purchases need as many checks to be paid.
    void buy(int product, int times = 1) {
        for (int i = 0; i < times; ++i) game::onHostItemBought(product);
    }
    // One second of game time, which the tests count as exactly one delivery check.
    void tick() { step(1); }
    // Looks only at the scene's direct children and keeps their order, so the result reads as the
    // order in which the popups were added. The pointers are not owning: a test that closes a
    // popup and then reads it must hold a RefPtr.
    std::vector<LayerDreamDicePackBought*> popups() const {
        std::vector<LayerDreamDicePackBought*> found;
        for (engine::Node* node : scene_->getChildren())
            if (auto* popup = dynamic_cast<LayerDreamDicePackBought*>(node)) found.push_back(popup);
        return found;
    }
    std::vector<int> shownPacks() const {
        std::vector<int> shown;
        for (LayerDreamDicePackBought* popup : popups()) shown.push_back(popup->shownPack());
        return shown;
    }
    // Takes each count down by its own value, leaving zero. Rounds of a loop share one store, and
    // the tests compare item counts with absolute amounts.
    static void clearItems() {
        for (GameItem item : {GameItem::plusFiveBubbles, GameItem::undo, GameItem::preLevelBoosterA,
                              GameItem::wildBubble, GameItem::preLevelBoosterD})
            ItemInventory::addCount(item, -ItemInventory::itemCount(item));
    }

    game::SceneBase* scene_ = nullptr;
};

// Amounts written out from the pack list, not read from the table.
TEST_F(DreamDicePackDeliveryTest, EachPackGrantsItsDiceAndItemsAndItsPopupShowsThem) {
    // shownGoods is the dice plus each item the pack really grants: product 20 gives dice,
    // plusFive and undo, so 3, while product 22 gives dice and three items, so 4.
    struct Case {
        int product;
        int dice, plusFive, undo, boosterA, wild, boosterD;
        size_t shownGoods;
    };
    const Case cases[] = {
        {20, 6, 5, 9, 0, 0, 0, 3},
        {21, 12, 0, 0, 9, 9, 0, 3},
        {22, 20, 11, 0, 0, 11, 15, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("product " + std::to_string(c.product));
        setStored(Rules::kDiceKey, kStartDice);
        clearItems();
        // Made anew each round and before the purchase, so its counts cover this pack alone.
        economytest::NotificationLog log({game::notify::kDreamDiceAdded});
        buy(c.product);
        tick();
        EXPECT_EQ(PendingPurchases::count(c.product), 0);
        EXPECT_EQ(Rules::diceCount(), kStartDice + c.dice) << "granted before the popup shows";
        EXPECT_EQ(log.count(game::notify::kDreamDiceAdded), 0) << "the board hears of it when the popup closes";
        EXPECT_EQ(ItemInventory::itemCount(GameItem::plusFiveBubbles), c.plusFive);
        EXPECT_EQ(ItemInventory::itemCount(GameItem::undo), c.undo);
        EXPECT_EQ(ItemInventory::itemCount(GameItem::preLevelBoosterA), c.boosterA);
        EXPECT_EQ(ItemInventory::itemCount(GameItem::wildBubble), c.wild);
        EXPECT_EQ(ItemInventory::itemCount(GameItem::preLevelBoosterD), c.boosterD);
        // Exactly one also proves that the previous round's popup has left the scene; otherwise
        // popups()[0] would be the old one.
        ASSERT_EQ(popups().size(), 1u);
        LayerDreamDicePackBought* popup = popups()[0];
        // Closing takes the popup out of the scene; this reference keeps it alive for the
        // getParent() check afterwards.
        const engine::RefPtr<engine::Node> held(popup);
        // Products 20 to 22 map to packs 0 to 2.
        EXPECT_EQ(popup->shownPack(), c.product - 20);
        ASSERT_NE(popup->content(), nullptr);
        EXPECT_EQ(popup->content()->getChildByName("goods")->getChildrenCount(), c.shownGoods);

        // Closing grants nothing more, closes once on a double tap and tells the board.
        doubleTapTag(popup, game::LayerPanel::kCloseTag);
        step(1.0);
        EXPECT_EQ(popup->getParent(), nullptr);
        EXPECT_EQ(log.count(game::notify::kDreamDiceAdded), 1);
        EXPECT_EQ(Rules::diceCount(), kStartDice + c.dice);
        EXPECT_EQ(ItemInventory::itemCount(GameItem::wildBubble), c.wild);
    }
}

// Bought as 21, 21, 22, 20. The first check pays one of each in product order and leaves one 21
// pending, the second pays that one, and the third finds nothing. The dice end at 1 + 6 + 12 + 12
// + 20 = 51.
TEST_F(DreamDicePackDeliveryTest, OnePackOfEachProductPerCheckInProductOrder) {
    buy(21, 2);
    buy(22);
    buy(20);
    tick();
    EXPECT_EQ(shownPacks(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(PendingPurchases::count(21), 1);
    tick();
    EXPECT_EQ(shownPacks(), (std::vector<int>{0, 1, 2, 1}));
    tick();
    EXPECT_EQ(popups().size(), 4u);
    EXPECT_EQ(Rules::diceCount(), kStartDice + 6 + 12 + 12 + 20);
}

TEST_F(DreamDicePackDeliveryTest, APurchaseMadeBeforeARestartIsDeliveredOnceAfterIt) {
    buy(22);
    // Closing and reopening the same file stands in for the restart: the purchase survives only if
    // it was stored when bought.
    store().close();
    ASSERT_TRUE(store().open(settings_.path()));
    tick();
    tick();
    EXPECT_EQ(PendingPurchases::count(22), 0);
    EXPECT_EQ(Rules::diceCount(), kStartDice + 20);
    EXPECT_EQ(popups().size(), 1u);
}

// Whatever store write the game dies after, a bought pack is still pending with nothing granted,
// or granted whole with its purchase taken off: never lost, never paid twice.
TEST_F(DreamDicePackDeliveryTest, AKillAtAnyWriteOfTheDeliveryPaysThePackWholeOrNotAtAll) {
    bool sawPending = false;
    bool sawPaid = false;
    // Each round moves the kill one write later, so every gap between two writes of the delivery
    // is tried in turn.
    for (int killAt = 1; killAt <= 20; ++killAt) {
        SCOPED_TRACE("killed after write " + std::to_string(killAt));
        setStored(Rules::kDiceKey, kStartDice);
        // Drops whatever an earlier round left pending, so that buy() below makes it exactly one.
        store().remove(PendingPurchases::key(22));
        clearItems();
        buy(22);
        // Only the delivery runs in the child; the purchase was already stored by this process.
        const int status = testsupport::playInChildKilledAtWrite(settings_.path(), killAt, [this] { tick(); });
        ASSERT_TRUE(status == testsupport::kKilledAtWrite || status == testsupport::kPlayedOut) << status;
        // The child wrote to the file behind this process's back, so the store is reopened to read
        // what really survived.
        store().close();
        ASSERT_TRUE(store().open(settings_.path()));
        // The pending count decides which outcome is expected, and the dice and every item must
        // then agree with it. A mix of the two would be a lost or half-paid pack.
        const bool paid = PendingPurchases::count(22) == 0;
        EXPECT_EQ(Rules::diceCount(), kStartDice + (paid ? 20 : 0));
        EXPECT_EQ(ItemInventory::itemCount(GameItem::preLevelBoosterD), paid ? 15 : 0);
        EXPECT_EQ(ItemInventory::itemCount(GameItem::plusFiveBubbles), paid ? 11 : 0);
        EXPECT_EQ(ItemInventory::itemCount(GameItem::wildBubble), paid ? 11 : 0);
        (paid ? sawPaid : sawPending) = true;
        // The child finished before reaching write killAt, so later values would only repeat the
        // same full run.
        if (status == testsupport::kPlayedOut) break;
    }
    // Both outcomes must have occurred, or the kills all fell on one side of the grant and the
    // loop proved little.
    EXPECT_TRUE(sawPending);
    EXPECT_TRUE(sawPaid);
}

// A closed popup owes the board its purchase bonus at most once a day: the first pack ever, then
// one closed a whole day after the last bonus; the owed dice are stored, so a board opened later
// still pays them.
TEST_F(DreamDicePackDeliveryTest, AClosedPopupOwesTheBonusDiceAtMostOnceADay) {
    // Waits add up from the first bonus: 3600, then 86399, then 86400 seconds. The two purchases
    // without a bonus must not restart the day, or the last one would get none.
    const struct {
        const char* what;
        double waitSeconds;  // before this purchase
        bool bonus;
    } purchases[] = {
        {"the first pack ever", 0, true},
        {"another the same day", 3600, false},
        {"a day less a second after the bonus", 86399 - 3600, false},
        {"a whole day after the bonus", 1, true},
    };
    ASSERT_EQ(store().getInt(Rules::kFirstBuyKey), 0);
    for (const auto& p : purchases) {
        SCOPED_TRACE(p.what);
        advanceClock(p.waitSeconds);
        // Cleared so that the dice owed at the end can only come from this purchase.
        store().setInt(Rules::kBonusDiceKey, 0);
        economytest::NotificationLog log({game::notify::kDreamDiceAdded, game::kDreamFirstGiftNotice});
        buy(20);
        tick();
        ASSERT_EQ(popups().size(), 1u);
        LayerDreamDicePackBought* popup = popups()[0];
        const engine::RefPtr<engine::Node> held(popup);
        EXPECT_EQ(log.count(game::kDreamFirstGiftNotice), 0) << "not while the popup shows";
        tapTag(popup, game::LayerPanel::kCloseTag);
        step(1.0);
        EXPECT_EQ(popup->getParent(), nullptr);
        EXPECT_EQ(log.count(game::notify::kDreamDiceAdded), 1);
        EXPECT_EQ(log.count(game::kDreamFirstGiftNotice), p.bonus ? 1 : 0);
        EXPECT_EQ(Rules::bonusDiceOwed() > 0, p.bonus) << "kept for the board";
    }
}

TEST_F(DreamDicePackDeliveryTest, APopupForAnUnknownPackOpensEmptyAndCloses) {
    // The nearest values on either side of the valid packs 0 to 2; both must be shown as -1 with
    // no goods.
    for (int pack : {-1, 3}) {
        SCOPED_TRACE(pack);
        auto* popup = LayerDreamDicePackBought::create();
        ASSERT_NE(popup, nullptr);
        const engine::RefPtr<engine::Node> held(popup);
        scene_->addChild(popup);
        popup->show(pack);
        step(0.5);
        EXPECT_EQ(popup->shownPack(), -1);
        ASSERT_NE(popup->content(), nullptr);
        EXPECT_EQ(popup->content()->getChildByName("goods")->getChildrenCount(), 0u);
        tapTag(popup, game::LayerPanel::kCloseTag);
        step(1.0);
        EXPECT_EQ(popup->getParent(), nullptr);
    }
}

}  // namespace
