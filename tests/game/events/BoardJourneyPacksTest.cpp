// The journey's six packs: the table each shop sells and its product and message numbers, and
// the delivery of a bought product, which pays its boost, items and dice (with the notice's)
// once per purchase and whole or not at all, whatever write a kill lands after.
#include <gtest/gtest.h>

#include <vector>

#include "game/base/HostCallbacks.h"
#include "game/base/LayoutNames.h"
#include "game/events/board_journey/BoardJourneyPacks.h"
#include "game/scene/SceneBase.h"
#include "tests/game/events/BoardJourneyFixture.h"
#include "tests/support/KillSweep.h"

namespace {

using namespace journeytest;
using game::BoardJourneyPack;
using game::BoardJourneyPacks;
using game::BoardJourneyShop;
using game::Item;

// Runs purchases through the same entry point the host calls: buy() reports a product as bought,
// which leaves it counted in PendingPurchases, and tick() advances the scene one second so that
// the delivery's check can pay it. The results are read back through Rules, the item counts and
// the pending count. Each test therefore needs the running scene from SetUp, and nothing is
// expected to be paid between buy() and tick().
class BoardJourneyPacksTest : public JourneyTest {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        scene_ = game::SceneBase::createScene();
        run(scene_);
        setWatchedItems(0);
        // A start other than zero shows whether a delivery adds to the record or overwrites it.
        setRecord(record({{Rules::kDiceSlot, 1}, {Rules::kTicketsSlot, 4}}));
    }
    void buy(int product) { game::onHostItemBought(product); }
    void tick() { step(1); }

    game::SceneBase* scene_ = nullptr;
};

// Amounts written out from the shops' list, not read from the table.
TEST_F(BoardJourneyPacksTest, EachProductPaysItsBoostItemsAndDiceOnce) {
    // dice is the pack's own number; the notice's dice come on top and are added in the checks
    // below.
    struct Case {
        int product;
        BoardJourneyShop shop;
        std::vector<Item> items;
        int dice;
        int priceCents;
    };
    const Case cases[] = {
        {40, BoardJourneyShop::extraCoins, {{GameItem::undo, 5}, {GameItem::plusFiveBubbles, 3}}, 5, 299},
        {41, BoardJourneyShop::extraCoins, {{GameItem::wildBubble, 4}, {GameItem::preLevelBoosterA, 4}}, 9, 599},
        {42,
         BoardJourneyShop::extraCoins,
         {{GameItem::wildBubble, 5}, {GameItem::plusFiveBubbles, 5}, {GameItem::preLevelBoosterD, 5}},
         15,
         999},
        {43, BoardJourneyShop::superDice, {{GameItem::preLevelBoosterB, 2}, {GameItem::plusFiveBubbles, 2}}, 6, 299},
        {44, BoardJourneyShop::superDice, {{GameItem::wildBubble, 3}, {GameItem::preLevelBoosterA, 3}}, 12, 599},
        {45,
         BoardJourneyShop::superDice,
         {{GameItem::wildBubble, 5}, {GameItem::plusFiveBubbles, 4}, {GameItem::preLevelBoosterA, 5}},
         20,
         999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        const BoardJourneyPack* pack = BoardJourneyPacks::byProduct(c.product);
        ASSERT_NE(pack, nullptr);
        // Message codes run 50 above products, so 40 to 45 answer to 90 to 95. Comparing pointers
        // demands the same table row, not an equal copy.
        EXPECT_EQ(BoardJourneyPacks::byMessageCode(c.product + 50), pack);
        EXPECT_EQ(pack->shop, c.shop);
        EXPECT_EQ(pack->items, c.items);
        EXPECT_EQ(pack->priceCents, c.priceCents);
        std::vector<Item> goods = c.items;
        // The vectors compare in order, so the dice must come last, and without the notice's dice.
        goods.push_back({GameItem::journeyDice, c.dice});
        EXPECT_EQ(BoardJourneyPacks::goods(*pack), goods);

        setWatchedItems(0);
        // With 600 s of extra coins left, an extra coins pack must extend to 600 + 1800 = 2400,
        // while a super dice pack must leave the 600 alone and start its own 1800. These exact
        // values hold only while a tick leaves now() where it was.
        setRecord(record({{Rules::kDiceSlot, 1}, {Rules::kTicketsSlot, 4}, {Rules::kExtraCoinsEndSlot, now() + 600}}));
        buy(c.product);
        tick();
        const bool extraCoins = c.shop == BoardJourneyShop::extraCoins;
        EXPECT_EQ(Rules::extraCoinsTimeLeft(), extraCoins ? 2400 : 600);
        EXPECT_EQ(Rules::superDiceTimeLeft(), extraCoins ? 0 : 1800);
        for (const Item& item : c.items) EXPECT_EQ(itemCount(item.item), item.amount) << game::itemNumber(item.item);
        EXPECT_EQ(Rules::diceCount(), 1 + c.dice + BoardJourneyPacks::kNoticeDice);
        EXPECT_EQ(Rules::ticketCount(), 4) << "the rest of the record is kept";
        EXPECT_EQ(game::PendingPurchases::count(c.product), 0);
        tick();
        EXPECT_EQ(Rules::diceCount(), 1 + c.dice + BoardJourneyPacks::kNoticeDice) << "paid once";
    }
    // The neighbours just outside both number ranges, each tried as a product and as a message
    // code.
    for (int other : {39, 46, 89, 96}) {
        EXPECT_EQ(BoardJourneyPacks::byProduct(other), nullptr) << other;
        EXPECT_EQ(BoardJourneyPacks::byMessageCode(other), nullptr) << other;
    }
    const auto superDice = BoardJourneyPacks::ofShop(BoardJourneyShop::superDice);
    EXPECT_EQ(superDice[0]->product, 43);
    EXPECT_EQ(superDice[2]->product, 45);
}

// One check pays one purchase of each product. The first pays one 42 and the 40: 1 + (15 + 5) + (5
// + 5) = 31 dice and two boosts of 1800 s. The second 42 stays counted until the next check, which
// adds 20 dice and 1800 s.
TEST_F(BoardJourneyPacksTest, TwoPurchasesOfOneProductArePaidOnePerCheck) {
    buy(42);
    buy(42);
    buy(40);
    tick();
    EXPECT_EQ(Rules::diceCount(), 1 + 15 + 5 + 5 + 5);
    EXPECT_EQ(Rules::extraCoinsTimeLeft(), 3600);
    EXPECT_EQ(game::PendingPurchases::count(42), 1);
    tick();
    EXPECT_EQ(Rules::diceCount(), 1 + 15 + 5 + 5 + 5 + 15 + 5);
    EXPECT_EQ(Rules::extraCoinsTimeLeft(), 5400);
    EXPECT_EQ(game::PendingPurchases::count(42), 0);
}

TEST_F(BoardJourneyPacksTest, AnExtraCoinsDeliveryClosesThatShop) {
    for (int product : {44, 41}) {
        SCOPED_TRACE(product);
        auto* shop = engine::Node::create();
        scene_->addChild(shop, 0, game::layoutName(3169));
        buy(product);
        tick();
        const bool closes = product == 41;
        EXPECT_EQ(scene_->getChildByName(game::layoutName(3169)) == nullptr, closes);
        // The super dice pack leaves the node in place; without this the next round would find the
        // old node under the same name.
        if (!closes) shop->removeFromParent();
    }
}

// The delivery checks every second: with nothing bought it must not touch the file.
TEST_F(BoardJourneyPacksTest, AnIdleCheckWritesNothing) {
    int writes = 0;
    store().setWriteObserver([&writes] { ++writes; });
    tick();
    tick();
    // The observer refers to the local counter, so it is taken off before the test returns.
    store().setWriteObserver({});
    EXPECT_EQ(writes, 0);
}

TEST_F(BoardJourneyPacksTest, AKillAtAnyWriteOfADeliveryPaysThePackWholeOrNotAtAll) {
    auto prepare = [this] {
        setWatchedItems(0);
        setRecord(record({{Rules::kDiceSlot, 1}}));
        // Drops any purchase still counted from an earlier run, so that buy() leaves exactly one
        // to deliver.
        store().remove(game::PendingPurchases::key(45));
        buy(45);
    };
    testsupport::expectEveryKillKeepsTheChangeWhole<Snapshot>(
        settings_.path(), prepare, [this] { tick(); }, [this] { return snapshot(); });
}

}  // namespace
