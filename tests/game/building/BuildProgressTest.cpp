// Room building's rules on the stored build record and star budget alone: what is built,
// affordable and offered, what a purchase and a style confirm store, and the area reward's
// payment, including a game killed at any write of it.
#include <gtest/gtest.h>

#include <unistd.h>
#include <string>
#include <vector>

#include "game/building/BuildProgress.h"
#include "game/building/BuildingFeature.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/tutorial/GuideFeatureLinks.h"
#include "tests/game/app/EconomyFixture.h"
#include "tests/support/KilledChild.h"

namespace {

using game::BuildProgress;
using game::BuildPurchase;
using game::GameItem;

// BuildProgress keeps the record it has read in memory. Writing to the store changes nothing it
// reports until forget() makes it read again, which is why the helpers and tests call forget()
// around direct writes.
class BuildProgressTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // Drops whatever the previous test left in memory, so that this test's store is the one
        // read.
        BuildProgress::forget();
    }
    void TearDown() override {
        BuildProgress::forget();
        EconomyTest::TearDown();
    }
    // Stores the record as text and makes the rules read it afresh.
    void storeRecord(const std::string& text) {
        store().setString(BuildProgress::kConfigKey, text);
        BuildProgress::forget();
    }
    // A record with the area and these items of it built (slot value 1).
    void storeBuilt(int area, const std::vector<int>& items) {
        std::vector<int> slots(BuildProgress::kSlotCount, 0);
        slots[0] = area;
        for (int item : items)
            slots[static_cast<size_t>(BuildProgress::kFirstItemSlots[static_cast<size_t>(area)] + item)] = 1;
        std::string text;
        // Slots are joined with "*" and none leads the text, so an empty area 0 is stored as
        // "0*0*0" and so on.
        for (size_t i = 0; i < slots.size(); ++i) text += (i ? "*" : "") + std::to_string(slots[i]);
        storeRecord(text);
    }
    void storeWholeArea(int area) {
        std::vector<int> items;
        for (int i = 0; i < BuildProgress::itemCount(area); ++i) items.push_back(i);
        storeBuilt(area, items);
    }
    void setStars(int n) const { setStored("top_star_num", n); }
    // The default of -1 tells a balance that was never stored from one of 0.
    int stars() const { return stored("top_star_num", -1); }
    std::string storedRecord() const { return store().getString(BuildProgress::kConfigKey, ""); }
    // An except value no item has, such as -1, leaves nothing out and gives all the items.
    static std::vector<int> allBut(int count, int except) {
        std::vector<int> items;
        for (int i = 0; i < count; ++i)
            if (i != except) items.push_back(i);
        return items;
    }
};

TEST_F(BuildProgressTest, MalformedRecordsReadAsTheDefaultState) {
    const char* cases[] = {"", "1", "abc", "*", "1*x*-5", "9*x", "-3*1"};
    for (const char* text : cases) {
        SCOPED_TRACE(std::string("record \"") + text + "\"");
        storeRecord(text);
        // However short or broken the text, the list has its full 37 slots, so lookups by slot
        // number stay in range. An area such as 9 or -3 must also come out as 0 or 1.
        EXPECT_EQ(BuildProgress::configs().size(), 37u);
        EXPECT_GE(BuildProgress::currentArea(), 0);
        EXPECT_LE(BuildProgress::currentArea(), 1);
        EXPECT_EQ(BuildProgress::countBuiltItems(0), 0);
        EXPECT_EQ(BuildProgress::countBuiltItems(1), 0);
    }
    // A list longer than the record keeps its 37 slots only.
    std::string longList;
    // Sixty ones are more than the record holds. Of the 37 kept, 19 are items of area 0 and 15 are
    // items of area 1, so the ones in the other slots must not be counted as items.
    for (int i = 0; i < 60; ++i) longList += (i ? "*" : "") + std::string("1");
    storeRecord(longList);
    EXPECT_EQ(BuildProgress::configs().size(), 37u);
    EXPECT_EQ(BuildProgress::countBuiltItems(0), 19);
    EXPECT_EQ(BuildProgress::countBuiltItems(1), 15);
}

TEST_F(BuildProgressTest, BadgeCountsWhatTheStarsBuyInTheCurrentArea) {
    struct Case {
        const char* what;
        int area;
        std::vector<int> built;
        int stars;
        int expected;
    };
    // An item costs 3 stars in area 0 and 6 in area 1. The badge is the stars divided by the
    // price, rounded down and limited to the unbuilt items: 7 / 3 gives 2, while 300 stars with
    // one item left give 1. It is not limited to what is on offer, since an empty area 0 offers a
    // single item but still counts 2.
    const Case cases[] = {
        {"7 stars in area 0", 0, {}, 7, 2},
        {"5 stars in area 1", 1, {}, 5, 0},
        {"6 stars in area 1", 1, {}, 6, 1},
        {"exactly three prices in area 0", 0, {}, 9, 3},
        {"no stars", 0, {}, 0, 0},
        {"more stars than unbuilt items", 0, allBut(19, 5), 300, 1},
        {"a whole area built", 0, allBut(19, -1), 300, 0},
        {"a negative stored balance", 0, {}, -40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storeBuilt(c.area, c.built);
        setStars(c.stars);
        EXPECT_EQ(BuildProgress::countAffordableItems(), c.expected);
    }
}

TEST_F(BuildProgressTest, ButtonGuideIsDueForMoreThanOneAffordableItemUntilShown) {
    struct Case {
        int stars;
        bool shown;
        bool due;
    };
    // At 3 stars each, 5 stars still buy only one item and 6 buy two, so 6 is the first balance
    // that makes the guide due.
    const Case cases[] = {{3, false, false}, {5, false, false}, {6, false, true}, {60, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stars " + std::to_string(c.stars) + (c.shown ? ", shown" : ""));
        storeBuilt(0, {});
        // The mark has to be set after storeBuilt, which rewrites the whole record and would wipe
        // it.
        if (c.shown) BuildProgress::setButtonGuideShown();
        setStars(c.stars);
        EXPECT_EQ(BuildProgress::isButtonGuideDue(), c.due);
    }
    // The last case set the mark. Forgetting here makes the check read it from the store rather
    // than from memory.
    BuildProgress::forget();
    EXPECT_TRUE(BuildProgress::isButtonGuideShown()) << "the shown mark is stored";
}

TEST_F(BuildProgressTest, TheLobbyGuidesReadAndMarkTheirShownSlotsThroughTheLinks) {
    storeBuilt(0, {});
    // Registering fills the links, through which the guides reach the building record without
    // calling BuildProgress directly.
    game::registerBuilding();
    const game::GuideFeatureLinks& links = game::guideFeatureLinks();
    struct Case {
        const char* what;
        const game::GuideCounter& counter;
        bool (*shown)();
    };
    const Case cases[] = {
        {"the build-button guide", links.buildButtonGuideShown, &BuildProgress::isButtonGuideShown},
        {"the build-area guide", links.buildAreaGuideShown, &BuildProgress::isAreaGuideShown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.counter.available());
        EXPECT_EQ(c.counter.get(), 0);
        c.counter.set(1);
        // The value was set through the link and is read back through BuildProgress after a fresh
        // read, which shows that both use the same stored slot.
        BuildProgress::forget();
        EXPECT_TRUE(c.shown());
        EXPECT_EQ(c.counter.get(), 1);
    }
    // The links are shared by the whole process, so they are put back for the tests that follow.
    // The cases above hold references into them, so this has to come after the loop.
    game::resetGuideFeatureLinks();
}

TEST_F(BuildProgressTest, OffersFollowTheOfferOrderAndAreaZeroOpensWithItsFirstItemAlone) {
    struct Case {
        const char* what;
        int area;
        std::vector<int> built;
        std::vector<int> offered;
    };
    // Up to three items are offered, the first unbuilt ones in the area's own order. Area 0's
    // order starts 3, 17, 18, 0, 1, 2, and item 3 stands alone until it is built, even when 17, 18
    // and 0 already are. With 3 built, the next three follow. Area 1 goes by number and has no
    // such opening item.
    const Case cases[] = {
        {"area 0, nothing built", 0, {}, {3}},
        {"area 0, others built but not the first", 0, {17, 18, 0}, {3}},
        {"area 0, first item built", 0, {3}, {17, 18, 0}},
        {"area 0, first three built", 0, {3, 17, 18}, {0, 1, 2}},
        {"area 0, one left", 0, allBut(19, 16), {16}},
        {"area 0, all built", 0, allBut(19, -1), {}},
        {"area 1, nothing built", 1, {}, {0, 1, 2}},
        {"area 1, gaps", 1, {0, 2}, {1, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storeBuilt(c.area, c.built);
        EXPECT_EQ(BuildProgress::offeredItems(c.area), c.offered);
    }
}

TEST_F(BuildProgressTest, BuyingChargesThePriceAndStoresThePaidItemOrRefusesWithoutChange) {
    struct Case {
        const char* what;
        int area;
        int item;
        int stars;
        BuildPurchase result;
        int starsAfter;
    };
    // The refusals do not come from lack of stars: 10 would pay for any item. Item 17 waits for
    // item 3, area 1's items end at 14, and the areas end at 1.
    const Case cases[] = {
        {"area 0's first offer, enough stars", 0, 3, 10, BuildPurchase::bought, 7},
        {"exact price in area 0", 0, 3, 3, BuildPurchase::bought, 0},
        {"one star short in area 0", 0, 3, 2, BuildPurchase::notEnoughStars, 2},
        {"exact price in area 1", 1, 0, 6, BuildPurchase::bought, 0},
        {"one star short in area 1", 1, 0, 5, BuildPurchase::notEnoughStars, 5},
        {"an item not offered yet", 0, 17, 10, BuildPurchase::notOffered, 10},
        {"an item out of range", 1, 15, 10, BuildPurchase::notOffered, 10},
        {"an area out of range", 2, 0, 10, BuildPurchase::notOffered, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case with area 2 runs on an area 0 record, since the record itself can only stand on
        // 0 or 1.
        storeBuilt(c.area == 1 ? 1 : 0, {});
        setStars(c.stars);
        // Taken before the purchase, so that a refusal can be shown to leave the stored text
        // exactly as it was.
        const std::string before = storedRecord();
        EXPECT_EQ(BuildProgress::buy(c.area, c.item), c.result);
        EXPECT_EQ(stars(), c.starsAfter);
        BuildProgress::forget();
        if (c.result == BuildPurchase::bought) {
            // A paid item holds 1, the same value that confirming style 0 stores, so a bought item
            // counts as built before a style is confirmed.
            EXPECT_EQ(BuildProgress::itemSlotValue(c.area, c.item), 1);
            EXPECT_EQ(BuildProgress::countBuiltItems(c.area), 1);
        } else {
            EXPECT_EQ(storedRecord(), before);
        }
    }
}

TEST_F(BuildProgressTest, StyleConfirmStoresStylePlusOneForAPaidItemOnly) {
    storeBuilt(0, {3});
    // Styles run from 0 to 2 and are stored plus one, because 0 in a slot means unbuilt. Style 2
    // is therefore read back as 3 below.
    EXPECT_TRUE(BuildProgress::confirmStyle(0, 3, 2));
    EXPECT_FALSE(BuildProgress::confirmStyle(0, 4, 0)) << "unbuilt item";
    EXPECT_FALSE(BuildProgress::confirmStyle(0, 3, 3)) << "style out of range";
    EXPECT_FALSE(BuildProgress::confirmStyle(0, 3, -1)) << "style out of range";
    BuildProgress::forget();
    EXPECT_EQ(BuildProgress::itemSlotValue(0, 3), 3);
    EXPECT_EQ(BuildProgress::itemSlotValue(0, 4), 0);
}

TEST_F(BuildProgressTest, AnAreaRewardIsPaidOnceWhenTheAreaIsComplete) {
    // Item 7 is the only one missing, so this is the closest an area can come to its reward
    // without earning it.
    storeBuilt(0, allBut(19, 7));
    const int coins = game::CoinCounter::count();
    EXPECT_FALSE(BuildProgress::payAreaReward(0)) << "an unfinished area pays nothing";
    EXPECT_EQ(game::CoinCounter::count(), coins);

    storeWholeArea(0);
    const int wild = game::ItemInventory::itemCount(GameItem::wildBubble);
    EXPECT_TRUE(BuildProgress::payAreaReward(0));
    EXPECT_FALSE(BuildProgress::payAreaReward(0)) << "a second open pays nothing";
    // Without this the refusal could come from memory alone; after it the paid mark has to be
    // found in the store.
    BuildProgress::forget();
    EXPECT_FALSE(BuildProgress::payAreaReward(0)) << "nor one after a relaunch";
    EXPECT_EQ(game::CoinCounter::count(), coins + 5000);
    EXPECT_EQ(game::ItemInventory::itemCount(GameItem::wildBubble), wild + 1);
    // The reward includes 30 minutes of unlimited use, counted in seconds.
    EXPECT_EQ(game::ItemInventory::unlimitedSecondsLeft(GameItem::unlimitedBoosterA), 30 * 60);
    EXPECT_EQ(BuildProgress::currentArea(), 1) << "area 0's reward opens area 1";

    // Area 1 pays its own reward, and the record stays on area 1.
    storeWholeArea(1);
    EXPECT_TRUE(BuildProgress::payAreaReward(1));
    EXPECT_FALSE(BuildProgress::payAreaReward(1));
    // Measured from the balance before area 0's reward, so it is two payments of 5000.
    EXPECT_EQ(game::CoinCounter::count(), coins + 10000);
    EXPECT_EQ(BuildProgress::currentArea(), 1);
}

class BuildRewardKillTest : public BuildProgressTest {
protected:
    // Runs the payment in a child process that is killed at the given write. The child forgets
    // first so that it works from the stored record. A refused payment ends it with 3, a code the
    // caller's assertion reports, and _exit leaves without running the parent's exit handlers in
    // the child.
    int payInChild(int killAtWrite) {
        return testsupport::playInChildKilledAtWrite(settings_.path(), killAtWrite, [] {
            BuildProgress::forget();
            if (!BuildProgress::payAreaReward(0)) _exit(3);
        });
    }
};

// Whatever write the game dies after, area 0's reward is unpaid with area 0 still current, or
// paid with area 1 current; the next launch then pays it exactly once.
TEST_F(BuildRewardKillTest, AKillAnywhereInThePaymentPaysTheAreaOnce) {
    bool sawUnpaid = false;
    int killAt = 1;
    // Each round kills the child one write later, until a child gets through the whole payment.
    // That round is checked too, and then ends the loop.
    for (; killAt < 40; ++killAt) {
        SCOPED_TRACE("killed after write " + std::to_string(killAt));
        // Every round ends with the reward paid, and the paid mark is kept under its own key,
        // outside the record. Without removing it the next child would be refused.
        store().remove(std::string(BuildProgress::kRewardPaidKeyPrefix) + "0");
        store().remove(game::CoinCounter::kBalanceKey);
        storeWholeArea(0);
        const int coinsBefore = game::CoinCounter::count();
        const int code = payInChild(killAt);
        ASSERT_TRUE(code == testsupport::kKilledAtWrite || code == testsupport::kPlayedOut)
            << "child ended with " << code;
        // The child wrote to the file from its own process. Closing and opening the store again
        // makes this process see what was really left there, as a relaunch would.
        store().close();
        ASSERT_TRUE(store().open(settings_.path()));
        BuildProgress::forget();
        // An interrupted payment must leave no trace: the same coins and the same area. Paying
        // again from here then has to succeed.
        if (!BuildProgress::isAreaRewardPaid(0)) {
            EXPECT_EQ(game::CoinCounter::count(), coinsBefore);
            EXPECT_EQ(BuildProgress::currentArea(), 0);
            sawUnpaid = true;
            EXPECT_TRUE(BuildProgress::payAreaReward(0));
        }
        // Both ways meet here: paid by the child or paid just now, the sum is added once and area
        // 1 is open.
        EXPECT_EQ(game::CoinCounter::count(), coinsBefore + 5000);
        EXPECT_EQ(BuildProgress::currentArea(), 1);
        EXPECT_FALSE(BuildProgress::payAreaReward(0));
        if (code == testsupport::kPlayedOut) break;
    }
    // At least one kill has to land before the payment takes hold; otherwise the loop would have
    // tested finished payments only.
    EXPECT_TRUE(sawUnpaid);
    EXPECT_LT(killAt, 40) << "the payment ends within the writes tried";
}

class BuildPurchaseKillTest : public BuildProgressTest {
protected:
    // Buys item 3, the only one an empty area 0 offers, so a refusal can only mean that the setup
    // is wrong; it ends the child with 3.
    int buyInChild(int killAtWrite) {
        return testsupport::playInChildKilledAtWrite(settings_.path(), killAtWrite, [] {
            BuildProgress::forget();
            if (BuildProgress::buy(0, 3) != BuildPurchase::bought) _exit(3);
        });
    }
};

// Whatever write the game dies after, the stars are all there with the item unbuilt, or the
// price is taken with the item paid: never stars gone without the item, nor the item free.
TEST_F(BuildPurchaseKillTest, AKillAnywhereInAPurchaseTakesThePriceExactlyWithTheItem) {
    bool sawUnbought = false;
    int killAt = 1;
    for (; killAt < 40; ++killAt) {
        SCOPED_TRACE("killed after write " + std::to_string(killAt));
        // Rewriting the record and the stars undoes a purchase from the round before, so no key
        // has to be removed here.
        storeBuilt(0, {});
        setStars(7);
        const int code = buyInChild(killAt);
        ASSERT_TRUE(code == testsupport::kKilledAtWrite || code == testsupport::kPlayedOut)
            << "child ended with " << code;
        store().close();
        ASSERT_TRUE(store().open(settings_.path()));
        BuildProgress::forget();
        if (BuildProgress::isItemBuilt(0, 3)) {
            // The price is 3, so 7 stars become 4. Together with the other branch this allows just
            // two outcomes, with the item and the stars always changing together.
            EXPECT_EQ(stars(), 4);
        } else {
            EXPECT_EQ(stars(), 7);
            sawUnbought = true;
        }
        if (code == testsupport::kPlayedOut) break;
    }
    // Shows that some kill came early enough to leave the item unbought, so both branches above
    // were really reached.
    EXPECT_TRUE(sawUnbought);
    EXPECT_LT(killAt, 40) << "the purchase ends within the writes tried";
}

}  // namespace
