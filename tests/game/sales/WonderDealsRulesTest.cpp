// The wonder deals' table, stored list, arrival rule and the taking of deals on the stored values
// alone: which row a deal reads, what a damaged table or list reads as, and what each take or
// purchase leaves in the store (goods and the row's move together, once).
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "game/base/HostCallbacks.h"
#include "game/base/PendingPurchases.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/sales/wonder_deals/WonderDealTable.h"
#include "game/sales/wonder_deals/WonderDealsRules.h"
#include "game/scene/SceneBase.h"
#include "tests/game/app/EconomyFixture.h"
#include "tests/support/KilledChild.h"

namespace {

using game::GameItem;
using game::ItemInventory;
using game::PendingPurchases;
using game::WonderDealsRules;
using game::WonderDealTable;
using Rules = WonderDealsRules;

class WonderDealsRulesTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        setLevel(40);
        setRun(3600);
        setStored(game::CoinCounter::kBalanceKey, 5000);
    }
    // A run `left` seconds from its end, as the scheduler starts one (0: no run).
    void setRun(int left) const { Rules::runEnd.store(left > 0 ? now() + left : 0); }
    void setConfig(const std::string& text) const { store().setString(Rules::kConfigKey, text); }
    std::string config() const { return store().getString(Rules::kConfigKey); }
    int coins() const { return game::CoinCounter::count(); }
    int buyMessages() const {
        const std::vector<int> sent = host().messages();
        return static_cast<int>(std::count(sent.begin(), sent.end(), Rules::kBuyMessage));
    }
    // The counts of the goods a deal grants (coins, the boosters and the timed boosters' seconds).
    static std::vector<int> goodsCounts() {
        std::vector<int> counts{game::CoinCounter::count()};
        for (int item = 0; item <= 6; ++item) counts.push_back(ItemInventory::itemCount(static_cast<GameItem>(item)));
        for (GameItem timed : {GameItem::unlimitedBoosterA, GameItem::unlimitedBoosterB})
            counts.push_back(ItemInventory::unlimitedSecondsLeft(timed));
        return counts;
    }
};

TEST_F(WonderDealsRulesTest, EachDealNumberReadsItsRowAndLaterDealsRepeatRowsTwelveToThirtyTwo) {
    const std::pair<int, int> cases[] = {
        {0, 0},
        {1, 1},
        {12, 12},
        {32, 32},
        {33, 12},
        {34, 13},
        {53, 32},
        {54, 12},
        {74, 32},
        {75, 12},
        {INT_MAX, (INT_MAX - 33) % 21 + 12},
        {-1, 0},
        {INT_MIN, 0},
    };
    for (const auto& [deal, row] : cases) {
        SCOPED_TRACE("deal " + std::to_string(deal));
        EXPECT_EQ(WonderDealTable::dealRow(deal), row);
    }
}

TEST_F(WonderDealsRulesTest, TheShippedTableHoldsEveryRowWithThreePaidDeals) {
    const WonderDealTable& table = WonderDealTable::shared();
    ASSERT_EQ(table.lineCount(), WonderDealTable::kRows);
    std::vector<int> paid;
    for (int r = 0; r < WonderDealTable::kRows; ++r) {
        if (table.row(r).isPaid()) paid.push_back(r);
        EXPECT_TRUE(table.row(r).found) << r;
    }
    EXPECT_EQ(paid, (std::vector<int>{4, 12, 23}));
    const game::WonderDeal& four = table.row(4);
    ASSERT_EQ(four.goods, 4);
    EXPECT_EQ(four.priceCents, 299);
    EXPECT_EQ(four.pairs[2].item, GameItem::coins);
    EXPECT_EQ(four.pairs[2].amount, 10000);
    EXPECT_EQ(table.row(11).goods, 2);
    EXPECT_EQ(table.row(11).pairs[1].item, GameItem::unlimitedBoosterA);
    EXPECT_EQ(Rules::priceText(four), "$2.99");
    EXPECT_EQ(Rules::priceText(table.row(0)), "");
}

TEST_F(WonderDealsRulesTest, ADamagedTableLineIsSkippedAndItsRowGrantsNothing) {
    const char* bad[] = {
        "4 4 299 3 2 4 2 14 10000",  // a pair short
        "4 3 0 3 2 4 2 14 10",       // three goods
        "4 1 -5 14 1000",            // a negative price
        "4 1 0 14 -1000",            // a negative amount
        "4 1 0 14 1000 7",           // a number too many
        "33 1 0 14 1000",            // no such row
        "-1 1 0 14 1000",
        "4 1 0 14 lots",                  // no number
        "4 1 0 14 99999999999999999999",  // out of range
    };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        const WonderDealTable table = WonderDealTable::parse(std::string("# a comment\n") + line + "\n");
        EXPECT_EQ(table.lineCount(), 0);
        EXPECT_EQ(table.row(4).goods, 0);
        EXPECT_FALSE(table.row(4).isPaid());
    }
    const WonderDealTable good = WonderDealTable::parse("0 1 0 14 1000\n0 2 0 1 1 2 2\n");
    EXPECT_EQ(good.lineCount(), 1) << "a repeated row counts once, the last one stands";
    EXPECT_EQ(good.row(0).goods, 2);
}

TEST_F(WonderDealsRulesTest, TheStoredListIsReadSafely) {
    struct Case {
        const char* stored;  // nullptr: nothing stored
        int current;
        int pending;
    };
    const Case cases[] = {
        {nullptr, 0, 0},     {"", 0, 0},      {"7", 0, 0},       {"7*100*4", 7, 4},
        {"7*100", 7, 0},     {"x*y*z", 0, 0}, {"-3*0*-9", 0, 0}, {"99999999999*0*4", INT_MAX, 4},
        {"5*1*2*9*9", 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        store().remove(Rules::kConfigKey);
        if (c.stored) setConfig(c.stored);
        EXPECT_EQ(Rules::currentDeal(), c.current);
        EXPECT_EQ(Rules::pendingDeal(), c.pending);
        EXPECT_EQ(Rules::config().size(), 3u);
    }
    Rules::reset();
    EXPECT_EQ(config(), "0*0*0");
}

TEST_F(WonderDealsRulesTest, TheArrivalIsDueOnlyDuringARunPastLevelThirtyOneEvery1201Seconds) {
    struct Case {
        const char* what;
        int left;  // seconds left of the run (0: none)
        int level;
        int shownAgo;  // seconds since the last automatic opening
        bool due;
    };
    const Case cases[] = {
        {"running, level 32, 1201 s ago", 3600, 32, 1201, true},
        {"1200 s after the last opening", 3600, 32, 1200, false},
        {"level 31", 3600, 31, 5000, false},
        {"no run", 0, 40, 5000, false},
        {"the run's last second", 1, 40, 5000, true},
        {"a whole run ahead", 172800, 40, 5000, true},
        {"more than a run ahead (clock set back)", 172801, 40, 5000, false},
        {"last opening in the future (clock set back)", 3600, 40, -100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setRun(c.left);
        setLevel(c.level);
        setConfig("0*" + std::to_string(now() - c.shownAgo) + "*0");
        EXPECT_EQ(Rules::shouldShow(), c.due);
    }
    setRun(3600);
    Rules::markShown();
    EXPECT_EQ(config(), "0*" + std::to_string(now()) + "*0");
    EXPECT_FALSE(Rules::shouldShow());
    advanceClock(1201);
    EXPECT_TRUE(Rules::shouldShow());
}

TEST_F(WonderDealsRulesTest, AFreeDealIsGrantedOnceAndOnlyWhenItIsTheCurrentOne) {
    setConfig("7*0*0");
    const std::vector<int> before = goodsCounts();
    EXPECT_FALSE(Rules::takeFreeDeal(8)) << "a later deal of the row";
    EXPECT_FALSE(Rules::takeFreeDeal(6)) << "an earlier, taken deal";
    EXPECT_EQ(goodsCounts(), before);
    ASSERT_TRUE(Rules::takeFreeDeal(7));
    EXPECT_FALSE(Rules::takeFreeDeal(7)) << "the second of a double tap";
    std::vector<int> expected = before;
    expected[1 + 6] += 2;  // row 7: 6 x 2, 4 x 2, 0 x 1, 5 x 2
    expected[1 + 4] += 2;
    expected[1 + 0] += 1;
    expected[1 + 5] += 2;
    EXPECT_EQ(goodsCounts(), expected);
    EXPECT_EQ(config(), "8*0*0");
    // A timed booster's minutes run as seconds.
    ASSERT_TRUE(Rules::takeFreeDeal(8));
    EXPECT_EQ(ItemInventory::unlimitedSecondsLeft(GameItem::unlimitedBoosterA), 20 * 60);
}

TEST_F(WonderDealsRulesTest, APaidDealIsOnlyAskedForAtItsPressAndNeverTakenFree) {
    setConfig("4*0*0");
    const std::vector<int> before = goodsCounts();
    EXPECT_FALSE(Rules::takeFreeDeal(4));
    EXPECT_FALSE(Rules::buyPaidDeal(3)) << "a free deal";
    EXPECT_FALSE(Rules::buyPaidDeal(12)) << "a later paid deal of the row";
    EXPECT_EQ(buyMessages(), 0);
    ASSERT_TRUE(Rules::buyPaidDeal(4));
    EXPECT_EQ(buyMessages(), 1);
    EXPECT_EQ(config(), "4*0*4");
    EXPECT_EQ(goodsCounts(), before) << "nothing before the purchase is reported";
}

// The purchase reported by the host is delivered on the next second: exactly the pending deal's
// goods, once, the row moved on, and the complete popup on the scene.
TEST_F(WonderDealsRulesTest, ABoughtDealGrantsItsGoodsOnceThroughTheDelivery) {
    struct Case {
        const char* config;
        std::vector<int> added;  // coins, items 0..6, timed seconds A and B
        const char* after;
    };
    const Case cases[] = {
        {"4*0*4", {10000, 0, 2, 0, 2, 2, 0, 0, 0, 0}, "5*0*4"},
        {"12*0*12", {0, 1, 0, 0, 2, 2, 0, 2, 0, 0}, "13*0*12"},
        {"54*0*54", {0, 1, 0, 0, 2, 2, 0, 2, 0, 0}, "55*0*54"},  // row 12 again
        {"23*0*23", {10000, 0, 2, 0, 0, 2, 0, 2, 0, 0}, "24*0*23"},
        // The run restarted between the press and the report: still paid, the new row stays.
        {"0*0*4", {10000, 0, 2, 0, 2, 2, 0, 0, 0, 0}, "0*0*4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        auto* scene = game::SceneBase::createScene();
        run(scene);
        setConfig(c.config);
        const std::vector<int> before = goodsCounts();
        game::onHostItemBought(Rules::kProduct);
        step(1.0);
        std::vector<int> expected = before;
        for (size_t i = 0; i < expected.size(); ++i) expected[i] += c.added[i];
        EXPECT_EQ(goodsCounts(), expected);
        EXPECT_EQ(config(), c.after);
        EXPECT_EQ(PendingPurchases::count(Rules::kProduct), 0);
        EXPECT_NE(scene->getChildByName("LayerWonderDealsComplete"), nullptr);
        step(1.0);
        EXPECT_EQ(goodsCounts(), expected) << "delivered once";
    }
}

// Killed at any write while a free deal is taken or a bought one delivered, the game keeps
// either nothing or the goods with the row moved on, and a relaunch never grants twice.
TEST_F(WonderDealsRulesTest, AKillAtAnyWriteKeepsTheGoodsAndTheMoveTogether) {
    struct Case {
        const char* what;
        bool bought;
    };
    for (const Case& c : {Case{"free deal 0", false}, Case{"bought deal 4", true}}) {
        SCOPED_TRACE(c.what);
        bool sawNothing = false;
        bool sawAll = false;
        int killAt = 1;
        for (; killAt <= 20; ++killAt) {
            SCOPED_TRACE("killed after write " + std::to_string(killAt));
            setStored(game::CoinCounter::kBalanceKey, 5000);
            for (int item = 0; item <= 6; ++item) setStored(ItemInventory::countKey(static_cast<GameItem>(item)), 3);
            store().remove(PendingPurchases::key(Rules::kProduct));
            setConfig(c.bought ? "4*0*4" : "0*0*0");
            auto* scene = game::SceneBase::createScene();
            run(scene);
            if (c.bought) game::onHostItemBought(Rules::kProduct);
            const int status = testsupport::playInChildKilledAtWrite(settings_.path(), killAt, [this, &c] {
                if (c.bought) {
                    step(1.0);
                } else {
                    Rules::takeFreeDeal(0);
                }
            });
            ASSERT_TRUE(status == testsupport::kKilledAtWrite || status == testsupport::kPlayedOut) << status;
            store().close();
            ASSERT_TRUE(store().open(settings_.path()));
            const int granted = c.bought ? 10000 : 1000;
            const bool kept = coins() != 5000;
            if (!kept) {
                EXPECT_EQ(config(), c.bought ? "4*0*4" : "0*0*0");
                EXPECT_EQ(PendingPurchases::count(Rules::kProduct), c.bought ? 1 : 0);
                sawNothing = true;
            } else {
                EXPECT_EQ(coins(), 5000 + granted);
                EXPECT_EQ(config(), c.bought ? "5*0*4" : "1*0*0");
                EXPECT_EQ(PendingPurchases::count(Rules::kProduct), 0);
                sawAll = true;
            }
            // The relaunch delivers what is pending, and nothing twice.
            run(game::SceneBase::createScene());
            step(1.0);
            EXPECT_EQ(coins(), c.bought || kept ? 5000 + granted : 5000);
            EXPECT_EQ(PendingPurchases::count(Rules::kProduct), 0);
            if (status == testsupport::kPlayedOut) break;
        }
        EXPECT_TRUE(sawNothing && sawAll);
        EXPECT_LE(killAt, 20) << "the take ends within the writes tried";
    }
}

}  // namespace
