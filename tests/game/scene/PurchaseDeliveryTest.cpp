/*
 * Reports purchases the way the host does and checks what the base scene then pays for them. A
 * report raises a stored counter for its product; a one-second tick of the scene lowers the
 * counter, grants the goods and, for many products, adds a popup to the scene. Tests therefore buy
 * first, tick next, then read the store, the item counts and the scene's children. Some also
 * reopen the store, or run the tick in a child process that gets killed, to show that counter and
 * goods change together. Popup statics such as the ticket shop's type live outside the store, so
 * the ticket tests set them by hand.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <thread>

#include "engine/core/EngineLog.h"
#include "engine/ui/Text.h"
#include "game/base/HostCallbacks.h"
#include "game/base/LayoutNames.h"
#include "game/base/PendingPurchases.h"
#include "game/board/LayerBoardPlay.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/events/board_journey/BoardJourneyRules.h"
#include "game/events/dream_board/LayerDreamBoard.h"
#include "game/events/dream_board/LayerDreamDicePackBought.h"
#include "game/events/jigsaw/LayerJigsawComplete.h"
#include "game/events/magic_pair/LayerMagicPairEvent.h"
#include "game/events/monkey_run/LayerMonkeyRunEvent.h"
#include "game/events/wish_wheel/LayerWishWheel.h"
#include "game/merge/ItemBlueChest.h"
#include "game/passes/LayerFarmPass.h"
#include "game/passes/LayerMonthlyPass.h"
#include "game/passes/LayerMonthlyPassComplete.h"
#include "game/popups/LayerCoinStore.h"
#include "game/rewards/LayerPiggyBank.h"
#include "game/sales/flower_sale/LayerFlowerSale.h"
#include "game/sales/magical_sale/LayerMagicalSale.h"
#include "game/sales/treasure_express/LayerTreasureExpress.h"
#include "game/sales/treasure_wheel/TreasureWheelPopups.h"
#include "game/sales/wonder_deals/LayerWonderDeals.h"
#include "game/scene/SceneBase.h"
#include "game/shop/LayerPurchaseComplete.h"
#include "game/ui/LayerLayoutPopup.h"
#include "tests/game/app/EconomyFixture.h"
#include "tests/support/KilledChild.h"

namespace {

using game::GameItem;
using game::ItemInventory;
using game::PendingPurchases;

// Expected values below are written as start stock plus grant, so the first term of a sum is what
// the player held before buying: 5000 coins, 3 of a booster, 30 tickets, 3 dream dice. Changing
// the start stock of the economy fixture means changing those terms too.
class PurchaseDeliveryTest : public economytest::EconomyTest {
protected:
    // The base class goes first, so the store is set up before the scene is created and started on
    // it.
    void SetUp() override {
        EconomyTest::SetUp();
        scene_ = game::SceneBase::createScene();
        run(scene_);
    }
    // Only reports the purchase; nothing is granted until a later tick. With times above 1 the
    // same product's counter rises by that much, so buy(1, 3) leaves 3 pending.
    void buy(int product, int times = 1) {
        for (int i = 0; i < times; ++i) game::onHostItemBought(product);
    }
    // One one-second tick of the base scene.
    void tick() { step(1); }
    int coins() const { return game::CoinCounter::count(); }
    int pending(int product) const { return PendingPurchases::count(product); }
    engine::Node* child(const std::string& name) const { return scene_->getChildByName(name); }
    // Looks at direct children only and keeps their order, so for equal z-orders the first entry
    // is the popup added first. The cast also accepts classes derived from T, and an empty result
    // means no such panel is on the scene.
    template <class T>
    std::vector<T*> panels() const {
        std::vector<T*> found;
        for (engine::Node* node : scene_->getChildren()) {
            if (auto* panel = dynamic_cast<T*>(node)) found.push_back(panel);
        }
        return found;
    }
    // Adds a stand-in for an open panel named layout-name entry `entry`.
    template <class T = engine::Layer>
    T* openPanel(int entry) {
        // The name is what matters: delivery finds the panel to close by its layout name, so a
        // plain Layer is enough unless the test needs a member of the real class.
        T* panel = T::create();
        scene_->addChild(panel, 0, game::layoutName(entry));
        return panel;
    }

    game::SceneBase* scene_ = nullptr;
};

// Coin, ticket and merge packs go one per group per tick; other products all in one tick.
TEST_F(PurchaseDeliveryTest, DeliversInTheFixedOrderOnePackOfEachGroupPerTick) {
    // Bought in the reverse of the expected order on purpose, so the result shows the delivery's
    // own order and not the order of the reports.
    buy(5);
    buy(2);
    buy(28);
    buy(26);
    buy(25);
    buy(24);
    buy(17);
    buy(13);
    economytest::NotificationLog log({"gold_count_change"});

    tick();
    // Pack 2 before pack 5, 26 before 28, 24 before 25; the sale offers both at once.
    EXPECT_EQ(pending(2), 0);
    // Packs 2 and 5 share the coin group. Pack 2 used up this tick's turn, so 5 waits for the next
    // one, as 28 and 25 do in their groups.
    EXPECT_EQ(pending(5), 1);
    EXPECT_EQ(pending(26), 0);
    EXPECT_EQ(pending(28), 1);
    EXPECT_EQ(pending(24), 0);
    EXPECT_EQ(pending(25), 1);
    EXPECT_EQ(pending(17), 0);
    EXPECT_EQ(pending(13), 0);
    // The grants are pack 2, ticket pack 26, merge pack 24 and sale offers 17 and 13, 325000 coins
    // on top of the 5000. A pack delivered a tick too early would show up in this sum.
    EXPECT_EQ(coins(), 5000 + 50000 + 20000 + 50000 + 70000 + 135000);
    EXPECT_EQ(panels<game::LayerLayoutPopup>().size(), 1u);
    EXPECT_EQ(panels<game::LayerPurchaseComplete>().size(), 2u);
    EXPECT_EQ(game::LayerPurchaseComplete::type, 4);  // 13 came last

    // The panels of one tick are added in delivery order.
    std::vector<std::string> order;
    for (engine::Node* node : scene_->getChildren()) order.push_back(node->typeName());
    const std::vector<std::string> expected = {"VideoRewardWatcher", "LayerLayoutPopup", "LayerMonkeyRunPurchaseComplete",
                                               "LayerMergeStoreComplete", "LayerPurchaseComplete",
                                               "LayerPurchaseComplete"};
    EXPECT_EQ(order, expected);

    tick();
    EXPECT_EQ(pending(5), 0);
    EXPECT_EQ(pending(28), 0);
    EXPECT_EQ(pending(25), 0);
    EXPECT_EQ(coins(), 5000 + 50000 + 20000 + 50000 + 70000 + 135000 + 600000 + 40000 + 50000);
    const int afterTwo = coins();
    // A third tick with all counters at zero must change nothing.
    tick();
    EXPECT_EQ(coins(), afterTwo);
    EXPECT_EQ(game::ItemBlueChest::count(2), 2);  // 24 and 25 grant alike
}

TEST_F(PurchaseDeliveryTest, APackBoughtThreeTimesArrivesOnThreeTicks) {
    buy(1, 3);
    // The store keeps a count and not a flag, otherwise the second and third purchase of the same
    // pack would be lost.
    EXPECT_EQ(stored("item_bought1"), 3);
    for (int i = 1; i <= 3; ++i) {
        tick();
        // The balance goes 20000, 35000, 50000, one pack per tick even though all three were
        // pending from the start.
        EXPECT_EQ(coins(), 5000 + i * 15000);
    }
    tick();
    EXPECT_EQ(coins(), 5000 + 3 * 15000);
    auto popups = panels<game::LayerLayoutPopup>();
    // The popups are not merged: three purchases leave three of them, and the first shows the
    // amount of its own pack, not the total.
    ASSERT_EQ(popups.size(), 3u);
    EXPECT_EQ(popups[0]->getLocalZOrder(), 10);
    ASSERT_NE(popups[0]->bodyText(), nullptr);
    EXPECT_EQ(popups[0]->bodyText()->getString(), "15000");
}

TEST_F(PurchaseDeliveryTest, ACoinPackRefreshesAnOpenStoreAndSceneTicksCanDeliverItAlone) {
    // The store is opened through its notification before the purchase, so the balance text
    // checked below was already on screen and must have been updated by the delivery.
    engine::NotificationCenter::instance().post("show_coins_store");
    auto* store = dynamic_cast<game::LayerCoinStore*>(child(game::layoutName(3149)));
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getLocalZOrder(), 1);
    engine::NotificationCenter::instance().post("show_coins_store");  // not a second store
    EXPECT_EQ(panels<game::LayerCoinStore>().size(), 1u);
    buy(6);
    tick();
    ASSERT_NE(store->balanceText(), nullptr);
    // 5000 plus the 1500000 of pack 6, written with thousands separators.
    EXPECT_EQ(store->balanceText()->getString(), "1,505,000");

    // The play scene's own tick repeats the coin-pack step: two packs in one second.
    buy(1, 2);
    // This direct call pays one of the two packs and the tick after it pays the other. The result
    // tells whether a pack was delivered, hence false once nothing is pending.
    EXPECT_TRUE(game::SceneBase::deliverCoinPack(scene_));
    tick();
    EXPECT_EQ(pending(1), 0);
    EXPECT_FALSE(game::SceneBase::deliverCoinPack(scene_));
    EXPECT_FALSE(game::SceneBase::deliverCoinPack(nullptr));
}

// Whatever store write the game dies after, a bought pack is either still pending (and paid by
// the next launch) or paid with its counter lowered: never lost, never paid twice.
TEST_F(PurchaseDeliveryTest, AKillDuringADeliveryLeavesThePurchasePendingOrPaidOnce) {
    bool sawPending = false;
    bool sawPaid = false;
    // Each round moves the kill one write further. The loop ends early once the child finishes its
    // tick before reaching the chosen write, since later rounds would show nothing new.
    for (int killAt = 1; killAt <= 6; ++killAt) {
        SCOPED_TRACE("killed after write " + std::to_string(killAt));
        // Balance and counter are put back on each round, because the previous child may have paid
        // the pack in the shared file.
        setStored(game::CoinCounter::kBalanceKey, 5000);
        store().remove(PendingPurchases::key(2));
        buy(2);
        // The tick runs in the child alone. The parent's store still holds the values from before
        // it, which is why the file is closed and opened again before anything is read.
        const int status = testsupport::playInChildKilledAtWrite(settings_.path(), killAt, [this] { tick(); });
        ASSERT_TRUE(status == testsupport::kKilledAtWrite || status == testsupport::kPlayedOut) << status;
        store().close();
        ASSERT_TRUE(store().open(settings_.path()));
        const int balance = stored(game::CoinCounter::kBalanceKey);
        // The two branches are the only allowed outcomes: counter 1 with the old balance, or
        // counter 0 with the full grant. Any mix of them, such as counter 0 with 5000 coins,
        // fails.
        if (pending(2) == 1) {
            EXPECT_EQ(balance, 5000);
            sawPending = true;
        } else {
            EXPECT_EQ(pending(2), 0);
            // The amounts are indexed from zero, so pack 2 reads entry 1, the 50000 also seen in
            // the delivery order test.
            EXPECT_EQ(balance, 5000 + game::LayerCoinStore::coinsCount[1]);
            sawPaid = true;
        }
        if (status == testsupport::kPlayedOut) break;
    }
    // Both outcomes must have occurred, otherwise the kills all fell on one side of the payment
    // and the test proved nothing about it.
    EXPECT_TRUE(sawPending);
    EXPECT_TRUE(sawPaid);
}

// One ticket pack, the shop it is sold in and what it adds. A shop of 1 means monkey-run tickets,
// 0 means magic-pair tickets; the three amounts are increases, not final counts.
struct TicketCase {
    int product;
    int shop;
    GameItem booster;
    int boosters;
    int coins;
    int tickets;
};

class TicketPackTest : public PurchaseDeliveryTest, public ::testing::WithParamInterface<TicketCase> {};

TEST_P(TicketPackTest, PaysTheShopThatSoldIt) {
    const TicketCase c = GetParam();
    // The static is set before the report, and no shop is noted through PendingPurchases here. The
    // restart test below covers the noted shop.
    game::LayerMonkeyRunPurchaseComplete::type = c.shop;
    buy(c.product);
    tick();
    EXPECT_EQ(ItemInventory::itemCount(c.booster), 3 + c.boosters);
    EXPECT_EQ(coins(), 5000 + c.coins);
    const bool monkey = c.shop == 1;
    // Both ticket counts are checked so that tickets paid to the wrong event are caught. Pack 26
    // gives 30 + 75 = 105 monkey-run tickets and leaves the magic-pair count at 30.
    EXPECT_EQ(game::LayerMonkeyRunEvent::ticketCount(), 30 + (monkey ? c.tickets : 0));
    EXPECT_EQ(game::LayerMagicPairEvent::ticketCount(), 30 + (monkey ? 0 : c.tickets));
    auto popups = panels<game::LayerMonkeyRunPurchaseComplete>();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->getLocalZOrder(), 10);
    EXPECT_EQ(popups[0]->rewardCounts()[0], c.boosters);
    EXPECT_EQ(popups[0]->rewardCounts()[1], c.coins);
    EXPECT_EQ(popups[0]->rewardCounts()[2], c.tickets);
    EXPECT_EQ(popups[0]->rewardItems()[0], c.booster);
    EXPECT_EQ(popups[0]->rewardItems()[1], GameItem::coins);
    EXPECT_EQ(popups[0]->rewardItems()[2], monkey ? GameItem::item19 : GameItem::item20);
}

INSTANTIATE_TEST_SUITE_P(Packs, TicketPackTest,
                         ::testing::Values(TicketCase{26, 1, GameItem::plusFiveBubbles, 3, 20000, 75},
                                           TicketCase{27, 0, GameItem::wildBubble, 4, 30000, 150},
                                           TicketCase{28, 1, GameItem::wildBubble, 6, 40000, 240}),
                         [](const ::testing::TestParamInfo<TicketCase>& param) {
                             // GoogleTest needs these names to be unique and made of letters,
                             // digits or underscores. The product number keeps them apart, as in
                             // Product26MonkeyRun and Product27MagicPair.
                             return "Product" + std::to_string(param.param.product) +
                                    (param.param.shop == 1 ? "MonkeyRun" : "MagicPair");
                         });

// The shop is recorded with the purchase: a pack bought in the monkey-run shop and delivered
// after a restart (which forgets which shop was open) still pays monkey-run tickets.
TEST_F(PurchaseDeliveryTest, ATicketPackDeliveredAfterARestartPaysTheShopThatSoldIt) {
    game::LayerMonkeyRunPurchaseComplete::type = 1;
    // The shop must be noted before the report, because it is stored together with the purchase
    // reported next.
    PendingPurchases::noteTicketPackShop(PendingPurchases::kSecondTicketShop);
    buy(26);
    // The static still says 1 here, so pack 27 can reach the magic-pair count only through the
    // noted shop.
    PendingPurchases::noteTicketPackShop(PendingPurchases::kFirstTicketShop);
    buy(27);

    // The restart: the store is read back from its file, the static is at its start value.
    store().close();
    store().open(settings_.path());
    // With the static at 0, pack 26 would pay magic-pair tickets if delivery trusted it. The 75
    // monkey-run tickets below must come from the stored shop.
    game::LayerMonkeyRunPurchaseComplete::type = 0;
    EXPECT_EQ(pending(26), 1);
    EXPECT_EQ(pending(27), 1);

    tick();
    EXPECT_EQ(game::LayerMonkeyRunEvent::ticketCount(), 30 + 75);
    // Ticket packs go one per tick, so pack 27 needs this second one. It must leave the monkey-run
    // count at 105.
    tick();
    EXPECT_EQ(game::LayerMagicPairEvent::ticketCount(), 30 + 150);
    EXPECT_EQ(game::LayerMonkeyRunEvent::ticketCount(), 30 + 75);
}

// Recorded durably before the host's call returns, taken by the delivery: a purchase survives
// a restart before delivery and is not delivered again after one.
TEST_F(PurchaseDeliveryTest, APurchaseSurvivesARestartAndIsDeliveredOnce) {
    buy(4);
    store().close();  // the app is killed after the report
    store().open(settings_.path());
    tick();
    EXPECT_EQ(coins(), 5000 + 220000);
    store().close();  // and again after the delivery
    store().open(settings_.path());
    EXPECT_EQ(pending(4), 0);
    tick();
    EXPECT_EQ(coins(), 5000 + 220000);
}

// The host reports from its own thread while the engine thread delivers: every report is
// delivered exactly once.
TEST_F(PurchaseDeliveryTest, ReportsFromAHostThreadWhileDeliveringAreDeliveredExactlyOnce) {
    constexpr int kReports = 40;
    // Atomic because one thread writes it while the other reads it. It is set after the last
    // report, so when the loop ends all reports have been recorded.
    std::atomic<bool> done{false};
    std::thread hostThread([&] {
        for (int i = 0; i < kReports; ++i) {
            game::onHostItemBought(1);
            game::onHostItemBought(17);
        }
        done = true;
    });
    while (!done.load()) tick();
    hostThread.join();
    // Coin pack 1 is paid once per tick, so in the worst case all 40 are still waiting at the
    // join. Another 40 ticks are enough to pay them.
    for (int i = 0; i < kReports; ++i) tick();
    EXPECT_EQ(pending(1), 0);
    EXPECT_EQ(pending(17), 0);
    // A lost report would lower this sum and a doubled one would raise it: 40 pairs of 15000 and
    // 70000 on top of 5000 make 3405000.
    EXPECT_EQ(coins(), 5000 + kReports * (15000 + 70000));
    EXPECT_EQ(panels<game::LayerPurchaseComplete>().size(), static_cast<size_t>(kReports));
    EXPECT_EQ(ItemInventory::itemCount(GameItem::undo), 3 + 2 * kReports);
}

TEST_F(PurchaseDeliveryTest, APurchaseReportedTwiceFromAHostThreadIsDeliveredTwice) {
    std::thread hostThread([] {
        game::onHostItemBought(16);
        game::onHostItemBought(16);
    });
    // This tick races with the reports and may find none, one or both. The two ticks after the
    // join suffice even if each delivers a single purchase.
    tick();
    hostThread.join();
    tick();
    tick();
    EXPECT_EQ(coins(), 5000 + 2 * 92000);
    EXPECT_EQ(panels<game::LayerPurchaseComplete>().size(), 2u);
}

TEST_F(PurchaseDeliveryTest, SaleOffersCloseTheirPanelAndGrantTheirGoods) {
    // One sale offer: its product, the layout-name entry of its panel, the items it grants, how
    // many of each, its coins, and the value the popup's static type must take.
    struct Case {
        int product;
        int panel;
        std::vector<GameItem> items;
        int each;
        int coins;
        int type;
    };
    using G = GameItem;
    const Case cases[] = {
        {17, 3155, {G::plusFiveBubbles, G::wildBubble, G::undo, G::preLevelBoosterA, G::preLevelBoosterB,
                    G::preLevelBoosterC, G::preLevelBoosterD}, 2, 70000, 0},
        {16, 3156, {G::preLevelBoosterA, G::preLevelBoosterB, G::preLevelBoosterC, G::preLevelBoosterD}, 2, 92000, 1},
        {15, 3157, {G::plusFiveBubbles, G::wildBubble, G::undo, G::preLevelBoosterA, G::preLevelBoosterB,
                    G::preLevelBoosterC, G::preLevelBoosterD}, 2, 12000, 2},
        {14, 3158, {G::wildBubble}, 11, 96000, 3},
        {13, 3159, {}, 0, 135000, 4},
    };
    for (const Case& c : cases) {
        // Stock and coins are cleared for each offer, so the counts read afterwards are exactly
        // what this offer granted.
        for (int n = 0; n <= 6; ++n) setStored(ItemInventory::countKey(game::gameItem(n)), 0);
        setStored("goldCount", 0);
        openPanel(c.panel);
        buy(c.product);
        tick();
        EXPECT_EQ(child(game::layoutName(c.panel)), nullptr) << c.product;
        EXPECT_EQ(coins(), c.coins) << c.product;
        int granted = 0;
        // The sum over all seven items catches goods that are not listed. Offer 14 must total 1 x
        // 11 = 11, and offer 13, with an empty list, must total 0.
        for (int n = 0; n <= 6; ++n) granted += ItemInventory::itemCount(game::gameItem(n));
        EXPECT_EQ(granted, static_cast<int>(c.items.size()) * c.each) << c.product;
        for (GameItem item : c.items) EXPECT_EQ(ItemInventory::itemCount(item), c.each) << c.product;
        EXPECT_EQ(game::LayerPurchaseComplete::type, c.type);
        EXPECT_NE(child("LayerPurchaseComplete"), nullptr);
        // Removed so that the next round's lookup by name cannot be satisfied by this round's
        // popup.
        scene_->removeChildByName("LayerPurchaseComplete");
    }
}

TEST_F(PurchaseDeliveryTest, PassesPiggyBankAndTreasureWheel) {
    // The index becomes part of the key of the bought flag, so with 2 stored the purchase must set
    // flower_vip2.
    setStored("flower_show_index", 2);
    auto* farm = openPanel<game::LayerFarmPass>(3150);
    openPanel(3151);
    openPanel(3153);
    openPanel(3154);
    openPanel(3161);
    auto* confirm = openPanel<game::LayerTreasureWheelCloseConfirm>(3162);
    for (int product : {29, 19, 18, 12}) buy(product);
    tick();
    EXPECT_EQ(stored("flower_vip2"), 1);
    // The default of -1 tells a stored 0 from a missing value, so this passes only if the key was
    // written.
    EXPECT_EQ(stored("flower_vcollect_index", -1), 0);
    EXPECT_EQ(stored("monthly_vip"), 1);
    EXPECT_EQ(stored("piggy_buy"), 1);
    EXPECT_EQ(stored("treasure_wheel_bought"), 1);
    EXPECT_EQ(stored("treasure_wheel_bought_times"), 1);
    for (int closed : {3151, 3153, 3154, 3161}) EXPECT_EQ(child(game::layoutName(closed)), nullptr) << closed;
    // The wheel's close confirmation closes with its closing frames.
    EXPECT_TRUE(confirm->isClosing());
    // Unlike the other open panels, the farm pass itself stays on the scene after its purchase.
    EXPECT_EQ(farm->getParent(), scene_);
    EXPECT_EQ(panels<game::LayerFarmPassVipBought>().size(), 1u);
    EXPECT_EQ(panels<game::LayerMonthlyPassComplete>().size(), 1u);
    EXPECT_NE(child("LayerPiggyBankOpen"), nullptr);
    EXPECT_EQ(coins(), 5000);  // none of these pays coins here
}

TEST_F(PurchaseDeliveryTest, EventPacksGrantDiceItemsAndTheirPopups) {
    for (int product : {20, 21, 22}) buy(product);
    tick();
    EXPECT_EQ(game::LayerDreamBoard::diceCount(), 3 + 6 + 12 + 20);
    EXPECT_EQ(ItemInventory::itemCount(GameItem::plusFiveBubbles), 3 + 5 + 11);
    EXPECT_EQ(ItemInventory::itemCount(GameItem::undo), 3 + 9);
    EXPECT_EQ(ItemInventory::itemCount(GameItem::preLevelBoosterA), 3 + 9);
    EXPECT_EQ(ItemInventory::itemCount(GameItem::wildBubble), 3 + 9 + 11);
    EXPECT_EQ(ItemInventory::itemCount(GameItem::preLevelBoosterD), 3 + 15);
    auto popups = panels<game::LayerDreamDicePackBought>();
    ASSERT_EQ(popups.size(), 3u);
    // The popups come in product order and number their packs from zero: product 20 shows 0, 21
    // shows 1 and 22 shows 2.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(popups[i]->shownPack(), i);

    // Magical sale, wish wheel, treasure express, jigsaw, journey and wonder deals.
    setStored("ww_spin_times", 4);
    store().setString("wonderdeals_config", "4*0*4");  // paid deal 4 pending: 10000 coins among its goods
    openPanel(3169);
    // Seven different products are reported and a single tick delivers them all, since the limit
    // of one per tick applies to coin, ticket and merge packs.
    for (int product : {30, 31, 32, 38, 41, 45, 46}) buy(product);
    tick();
    EXPECT_EQ(coins(), 5000 + 170000 + 10000 + 40000);  // the jigsaw pack 38 pays 40000
    EXPECT_EQ(ItemInventory::itemCount(GameItem::preLevelBoosterC), 3 + 3);
    EXPECT_EQ(store().getString("magical_sale_config"), "0*0*0*0");
    EXPECT_EQ(stored("ww_spin_times", -1), 0);
    EXPECT_EQ(stored("wwreward"), 30);
    for (const char* name : {"LayerMagicalSaleComplete", "LayerWishWheelComplete", "LayerSaleTreasureExpressComplete",
                             "LayerJigsawComplete", "LayerWonderDealsComplete"}) {
        EXPECT_NE(child(name), nullptr) << name;
    }
    auto* jigsawPack = dynamic_cast<game::LayerJigsawComplete*>(child(game::LayerJigsawComplete::kNodeName));
    ASSERT_NE(jigsawPack, nullptr);
    EXPECT_EQ(jigsawPack->shownProduct(), 38);
    // The journey's packs 41 and 45: each its half-hour boost, and its dice with the notice's five.
    EXPECT_EQ(game::BoardJourneyRules::diceCount(), 9 + 5 + 20 + 5);
    EXPECT_EQ(game::BoardJourneyRules::extraCoinsTimeLeft(), 1800);
    EXPECT_EQ(game::BoardJourneyRules::superDiceTimeLeft(), 1800);
    // A sum is enough, because a count never reads below zero, so neither counter can hide the
    // other.
    EXPECT_EQ(pending(41) + pending(45), 0);
    EXPECT_EQ(child(game::layoutName(3169)), nullptr);  // the extra-coins shop closes
}

// Damaged stored values: a dice count at the top of the range stays there, and a negative
// purchase counter (a damaged store) does not swallow the next paid purchase.
TEST_F(PurchaseDeliveryTest, DamagedStoredCountsNeitherWrapNorSwallowAPurchase) {
    // Pack 20 adds 6 dice, which would overflow an int here. The count must stop at INT_MAX, and
    // the popup still appears because the pack was bought.
    setStored(game::LayerDreamBoard::kDiceKey, INT_MAX);
    buy(20);
    tick();
    EXPECT_EQ(game::LayerDreamBoard::diceCount(), INT_MAX);
    EXPECT_EQ(panels<game::LayerDreamDicePackBought>().size(), 1u);

    for (int damaged : {-3, INT_MIN}) {
        SCOPED_TRACE(damaged);
        // Taken again in each round, because the first round leaves the balance 70000 higher.
        const int before = coins();
        setStored(PendingPurchases::key(17), damaged);
        // Cleared so that the message looked for below can come only from this round.
        engine::EngineLog::instance().clear();
        EXPECT_EQ(pending(17), 0);
        tick();
        EXPECT_EQ(coins(), before) << "a damaged counter is no purchase";
        buy(17);
        // Adding one to the damaged -3 would give -2, which reads as nothing pending. The report
        // must instead count from zero and log the key it repaired.
        EXPECT_EQ(pending(17), 1);
        EXPECT_TRUE(engine::EngineLog::instance().contains("item_bought17"));
        tick();
        EXPECT_EQ(coins(), before + 70000) << "the paid purchase is delivered";
        EXPECT_EQ(stored(PendingPurchases::key(17), -1), 0);
        tick();
        EXPECT_EQ(coins(), before + 70000) << "and only once";
    }
}

TEST_F(PurchaseDeliveryTest, FlowerSaleBundlesGrantTheirCoinsAndChosenItems) {
    // Bundle 0: options 1 and 2 chosen; bundle 2: options 3, 0 and 0; bundle 1 never chosen.
    store().setString("flower_sale_config", "1*2*-1*-1*-1*-1*3*0*0*0*0*0*0");
    // Products 34, 35 and 36 stand for bundles 0, 1 and 2. The stored list starts with three
    // option slots per bundle, where -1 is no choice, followed by one bought mark per bundle.
    for (int product : {34, 35, 36}) buy(product);
    tick();
    EXPECT_EQ(coins(), 5000 + 30000 + 42000 + 66000 + 24000);
    EXPECT_EQ(ItemInventory::itemCount(GameItem::wildBubble), 3 + 5);          // bundle 0 slot 0 option 1
    EXPECT_EQ(ItemInventory::itemCount(GameItem::preLevelBoosterD), 3 + 8 + 28);  // bundle 0 slot 1, bundle 2 slot 0
    EXPECT_EQ(ItemInventory::itemCount(GameItem::undo), 3 + 50);               // bundle 2 slot 1 option 0
    // Only the three bought marks change from 0 to 1; the chosen options stay as they were. Bundle
    // 1 is marked, paid and shown too, although nothing was chosen in it.
    EXPECT_EQ(store().getString("flower_sale_config"), "1*2*-1*-1*-1*-1*3*0*0*1*1*1*0");
    // The static names the bundle delivered last, so three purchases in one tick leave it at 2.
    EXPECT_EQ(game::LayerFlowerSaleComplete::buyIndex, 2);
    EXPECT_EQ(panels<game::LayerFlowerSaleComplete>().size(), 3u);
}

TEST_F(PurchaseDeliveryTest, ProductsOutsideTheCatalogueOrNeverDeliveredStayPending) {
    for (int product : {7, 8, 9, 10, 11}) buy(product);
    for (int i = 0; i < 3; ++i) tick();
    // The purchases are kept, not dropped: three ticks pass and each counter still holds its one
    // report.
    for (int product : {7, 8, 9, 10, 11}) EXPECT_EQ(pending(product), 1) << product;
    EXPECT_EQ(coins(), 5000);
    // A damaged negative counter counts as nothing pending and is left alone.
    setStored("item_bought3", -4);
    tick();
    // A tick does not repair the counter. As the previous damage test shows, that happens when the
    // product is next reported.
    EXPECT_EQ(stored("item_bought3"), -4);
    EXPECT_EQ(coins(), 5000);
}

TEST_F(PurchaseDeliveryTest, TheRandomPoolGrowsInTheFirstHalfOfEachPeriodUpToItsLimit) {
    auto& pool = game::LayerBoardPlay::rands;
    step(0.2);  // one period of twelve frames: six of them in the first half
    // Six additions are expected; the range allows one frame either way at the edges of the
    // period.
    EXPECT_GE(pool.size(), 5u);
    EXPECT_LE(pool.size(), 7u);
    // Twenty seconds are a hundred periods with about 600 additions, so the pool has to stop
    // growing at its limit.
    step(20);
    EXPECT_EQ(pool.size(), game::SceneBase::kRandomPoolLimit);
    // Each draw takes one number out of the pool, so 30 draws leave it 30 short.
    for (int i = 0; i < 30; ++i) game::LayerBoardPlay::nextRandom();
    EXPECT_EQ(pool.size(), game::SceneBase::kRandomPoolLimit - 30);
    // One second is five periods of six additions, just the 30 numbers that were drawn.
    step(1);
    EXPECT_EQ(pool.size(), game::SceneBase::kRandomPoolLimit);
}

}  // namespace
