// The flower sale's rules: the reset of a run, the stored choices read safely, the hourly
// arrival rule, the run clock, and what each bundle's delivery grants, once.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/base/HostCallbacks.h"
#include "game/base/PendingPurchases.h"
#include "tests/game/sales/FlowerSaleFixture.h"
#include "tests/support/KilledChild.h"

namespace {

using namespace flowersaletest;
using G = GameItem;

TEST_F(FlowerSaleTest, AResetRunHasNoChoicesNoPurchasesAndNothingButCoinsToGrant) {
    storeConfig("2*1*0*2*2*0*3*3*3*2*2*1*7");
    LayerFlowerSale::reset();
    EXPECT_EQ(storedConfig(), "-1*-1*-1*-1*-1*-1*-1*-1*-1*0*0*0*0");
    for (int bundle = 0; bundle < LayerFlowerSale::kBundles; ++bundle) {
        SCOPED_TRACE(bundle);
        EXPECT_EQ(LayerFlowerSale::firstUnchosenSlot(bundle), 0);
        EXPECT_EQ(LayerFlowerSale::purchaseCount(bundle), 0);
        for (int slot = 1; slot < LayerFlowerSale::slotCount(bundle); ++slot)
            EXPECT_EQ(LayerFlowerSale::slotItem(bundle, slot), game::Item{}) << "slot " << slot;
    }
    EXPECT_EQ(LayerFlowerSale::slotItem(2, 0), (game::Item{G::coins, 66000}));
}

// A stored choice is an index only after it is checked: a reset (-1), damaged or too large
// entry reads as none chosen, for the panel, the buy button and the delivery alike.
TEST_F(FlowerSaleTest, StoredChoicesAndCountsAreReadSafely) {
    struct Case {
        const char* stored;
        std::vector<int> choices;  // bundle 0 slots 0-1, bundle 1 slots 0-1, bundle 2 slots 0-2
        std::vector<int> purchases;
        std::vector<int> unchosen;  // firstUnchosenSlot per bundle
    };
    const Case cases[] = {
        {"", {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0}, {-1, -1, -1}},   // nothing stored: thirteen zeros
        {"2", {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0}, {-1, -1, -1}},  // one part is no list
        {"1*2", {1, 2, 0, 0, 0, 0, 0}, {0, 0, 0}, {-1, -1, -1}},
        {"2*2*9*1*0*9*3*3*3*1*2*0*0", {2, 2, 1, 0, 3, 3, 3}, {1, 2, 0}, {-1, -1, -1}},
        {"3*0*0*0*3*0*4*0*0*0*0*0*0", {-1, 0, 0, -1, -1, 0, 0}, {0, 0, 0}, {0, 1, 0}},  // no option 3 / 4
        {"-1*-7*0*99999999999*1*0*1*-2*x*5*-3*99*0", {-1, -1, -1, 1, 1, -1, 0}, {2, 0, 2}, {0, 0, 1}},
        {"a*b*c*d", {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0}, {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        storeConfig(c.stored);
        std::vector<int> choices;
        for (int bundle = 0; bundle < LayerFlowerSale::kBundles; ++bundle)
            for (int slot = 0; slot < LayerFlowerSale::choiceSlots(bundle); ++slot)
                choices.push_back(LayerFlowerSale::selectedChoice(bundle, slot));
        EXPECT_EQ(choices, c.choices);
        std::vector<int> purchases;
        std::vector<int> unchosen;
        for (int bundle = 0; bundle < LayerFlowerSale::kBundles; ++bundle) {
            purchases.push_back(LayerFlowerSale::purchaseCount(bundle));
            unchosen.push_back(LayerFlowerSale::firstUnchosenSlot(bundle));
        }
        EXPECT_EQ(purchases, c.purchases);
        EXPECT_EQ(unchosen, c.unchosen);
        EXPECT_EQ(LayerFlowerSale::configs.size(), LayerFlowerSale::kConfigSlots);
        // Slots and bundles that do not exist read as nothing, whatever is stored.
        EXPECT_EQ(LayerFlowerSale::selectedChoice(0, 2), -1);
        EXPECT_EQ(LayerFlowerSale::selectedChoice(3, 0), -1);
        EXPECT_EQ(LayerFlowerSale::slotItem(0, 3), game::Item{});
        EXPECT_EQ(LayerFlowerSale::slotItem(-1, 0), game::Item{});
    }
}

TEST_F(FlowerSaleTest, AChoiceIsStoredOnlyForASlotAndOptionThatExist) {
    struct Case {
        int bundle;
        int slot;
        int option;
        const char* after;
    };
    const Case cases[] = {
        {0, 0, 2, "2*-1*-1*-1*-1*-1*-1*-1*-1*0*0*0*0"}, {2, 2, 3, "-1*-1*-1*-1*-1*-1*-1*-1*3*0*0*0*0"},
        {1, 1, 0, "-1*-1*-1*-1*0*-1*-1*-1*-1*0*0*0*0"}, {0, 0, 3, "-1*-1*-1*-1*-1*-1*-1*-1*-1*0*0*0*0"},
        {0, 2, 0, "-1*-1*-1*-1*-1*-1*-1*-1*-1*0*0*0*0"}, {2, 0, -1, "-1*-1*-1*-1*-1*-1*-1*-1*-1*0*0*0*0"},
        {3, 0, 0, "-1*-1*-1*-1*-1*-1*-1*-1*-1*0*0*0*0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bundle) + "/" + std::to_string(c.slot) + "=" + std::to_string(c.option));
        LayerFlowerSale::reset();
        LayerFlowerSale::setChoice(c.bundle, c.slot, c.option);
        EXPECT_EQ(storedConfig(), c.after);
    }
}

TEST_F(FlowerSaleTest, TheRunLastsOneDayAndEndsWhenItsEndIsNow) {
    struct Case {
        int ahead;
        int left;
    };
    const Case cases[] = {{86400, 86400}, {86401, -1}, {1, 1}, {0, -1}, {-5, -1}, {INT_MAX / 2, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ahead);
        startRun(c.ahead);
        EXPECT_EQ(LayerFlowerSale::remainingSeconds(), c.left);
    }
    startRun(10);
    advanceClock(10);
    EXPECT_EQ(LayerFlowerSale::remainingSeconds(), -1);
}

// It opens by itself once per whole hour left while it opened in every hour before, and never
// while the sale does not run (an old count of 23 once opened it then).
TEST_F(FlowerSaleTest, ItOpensByItselfOncePerHourOnlyWhileTheRunLasts) {
    struct Case {
        int left;
        int shown;
        bool due;
    };
    const Case cases[] = {
        {86400, 0, false}, {86399, 0, true},  {82800, 0, true},   {82799, 0, false}, {82799, 1, true},
        {3599, 23, true},  {3599, 22, false}, {7199, 22, true},   {1, 23, true},     {0, 23, false},
        {-1, 23, false},   {86401, 23, false}, {50000, INT_MIN, false}, {50000, INT_MAX, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + " left, shown " + std::to_string(c.shown));
        startRun(c.left);
        storeConfig("-1*-1*-1*-1*-1*-1*-1*-1*-1*0*0*0*" + std::to_string(c.shown));
        EXPECT_EQ(LayerFlowerSale::shouldShow(), c.due);
    }
    startRun(86399);
    LayerFlowerSale::reset();
    ASSERT_TRUE(LayerFlowerSale::shouldShow());
    LayerFlowerSale::markShown();
    EXPECT_FALSE(LayerFlowerSale::shouldShow()) << "once in the first hour";
    EXPECT_EQ(storedConfig(), "-1*-1*-1*-1*-1*-1*-1*-1*-1*0*0*0*1");
}

// What each product grants for each set of choices, as the bundles' table gives it: the coins
// always, each chosen item, nothing for a slot left unchosen or damaged.
TEST_F(FlowerSaleSceneTest, EachBundleGrantsItsCoinsAndTheChosenItemsOnce) {
    struct Case {
        int bundle;
        const char* choices;  // entries 0..8
        Goods goods;
    };
    const Case cases[] = {
        {0, "0*0*-1*-1*-1*-1*-1*-1*-1", {{G::coins, 30000}, {G::plusFiveBubbles, 8}, {G::preLevelBoosterA, 10}}},
        {0, "1*2*-1*-1*-1*-1*-1*-1*-1", {{G::coins, 30000}, {G::wildBubble, 5}, {G::preLevelBoosterD, 8}}},
        {0, "2*1*-1*-1*-1*-1*-1*-1*-1", {{G::coins, 30000}, {G::livesRefill, 5}, {G::preLevelBoosterB, 8}}},
        {1, "-1*-1*-1*0*0*-1*-1*-1*-1", {{G::coins, 42000}, {G::plusFiveBubbles, 12}, {G::preLevelBoosterB, 11}}},
        {1, "-1*-1*-1*1*2*-1*-1*-1*-1", {{G::coins, 42000}, {G::wildBubble, 8}, {G::livesRefill, 2}}},
        {1, "-1*-1*-1*2*1*-1*-1*-1*-1", {{G::coins, 42000}, {G::preLevelBoosterC, 25}, {G::preLevelBoosterD, 7}}},
        {2, "-1*-1*-1*-1*-1*-1*0*0*0", {{G::coins, 66000 + 24000}, {G::wildBubble, 9}, {G::undo, 50}}},
        {2, "-1*-1*-1*-1*-1*-1*1*1*1", {{G::coins, 66000}, {G::plusFiveBubbles, 13}, {G::preLevelBoosterA, 20}, {G::preLevelBoosterC, 12}}},
        {2, "-1*-1*-1*-1*-1*-1*2*2*2", {{G::coins, 66000}, {G::livesRefill, 8}, {G::preLevelBoosterB, 15}, {G::preLevelBoosterD, 8}}},
        {2, "-1*-1*-1*-1*-1*-1*3*3*3", {{G::coins, 66000}, {G::preLevelBoosterD, 28}, {G::preLevelBoosterC, 15}, {G::livesRefill, 3}}},
        // A run reset between the buy and the delivery, or a damaged entry: the coins alone.
        {0, "-1*-1*-1*-1*-1*-1*-1*-1*-1", {{G::coins, 30000}}},
        {2, "-1*-1*-1*-1*-1*-1*4*-9*99999999999", {{G::coins, 66000}}},
        {1, "-1*-1*-1*3*x*-1*-1*-1*-1", {{G::coins, 42000}, {G::preLevelBoosterB, 11}}},  // "x" reads 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bundle) + ": " + c.choices);
        setStored(game::CoinCounter::kBalanceKey, kStartCoins);
        clearItems();
        storeConfig(std::string(c.choices) + "*1*0*1*0");
        game::onHostItemBought(kFirstProduct + c.bundle);
        step(1.0);
        EXPECT_EQ(gained(), c.goods);
        EXPECT_EQ(game::LayerFlowerSaleComplete::buyIndex, c.bundle);
        std::vector<int> counts{1, 0, 1};
        ++counts[static_cast<size_t>(c.bundle)];
        for (int bundle = 0; bundle < LayerFlowerSale::kBundles; ++bundle)
            EXPECT_EQ(LayerFlowerSale::purchaseCount(bundle), counts[static_cast<size_t>(bundle)]);
        step(1.0);
        EXPECT_EQ(gained(), c.goods) << "granted once";
        EXPECT_EQ(game::PendingPurchases::count(kFirstProduct + c.bundle), 0);
    }
}

// A third purchase reported by the host was charged: it is granted, the count shows 2/2.
TEST_F(FlowerSaleSceneTest, APurchaseBeyondTheTwoIsStillGrantedAndTheCountStaysAtTwo) {
    storeConfig("0*0*-1*-1*-1*-1*-1*-1*-1*2*0*0*0");
    game::onHostItemBought(kFirstProduct);
    step(1.0);
    EXPECT_EQ(gained(), (Goods{{G::coins, 30000}, {G::plusFiveBubbles, 8}, {G::preLevelBoosterA, 10}}));
    EXPECT_EQ(LayerFlowerSale::purchaseCount(0), 2);
    EXPECT_EQ(completePopups(), 1);
}

TEST_F(FlowerSaleSceneTest, AKillAtAnyWriteOfTheDeliveryLeavesThePurchasePendingOrGrantedOnce) {
    const std::string before = "1*2*-1*-1*-1*-1*3*0*1*0*0*1*0";
    const Goods bundle2 = {{G::coins, 66000}, {G::preLevelBoosterD, 28}, {G::undo, 50}, {G::preLevelBoosterC, 12}};
    bool sawPending = false;
    bool sawGranted = false;
    int killAt = 1;
    for (; killAt <= 40; ++killAt) {
        SCOPED_TRACE("killed after write " + std::to_string(killAt));
        setStored(game::CoinCounter::kBalanceKey, kStartCoins);
        clearItems();
        storeConfig(before);
        store().remove(game::PendingPurchases::key(kFirstProduct + 2));
        game::onHostItemBought(kFirstProduct + 2);
        const int status = testsupport::playInChildKilledAtWrite(settings_.path(), killAt, [this] { step(1.0); });
        ASSERT_TRUE(status == testsupport::kKilledAtWrite || status == testsupport::kPlayedOut) << status;
        store().close();
        ASSERT_TRUE(store().open(settings_.path()));
        LayerFlowerSale::configs.clear();
        if (game::PendingPurchases::count(kFirstProduct + 2) == 1) {
            EXPECT_EQ(gained(), Goods{});
            EXPECT_EQ(storedConfig(), before);
            sawPending = true;
        } else {
            EXPECT_EQ(gained(), bundle2);
            EXPECT_EQ(storedConfig(), "1*2*-1*-1*-1*-1*3*0*1*0*0*2*0");
            sawGranted = true;
        }
        // The relaunch delivers what is pending, and nothing twice.
        step(1.0);
        EXPECT_EQ(gained(), bundle2);
        EXPECT_EQ(game::PendingPurchases::count(kFirstProduct + 2), 0);
        if (status == testsupport::kPlayedOut) break;
    }
    EXPECT_TRUE(sawPending && sawGranted);
    EXPECT_LE(killAt, 40) << "the delivery ends within the writes tried";
}

}  // namespace
