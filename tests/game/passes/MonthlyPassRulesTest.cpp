// The monthly pass's counter, claimed marks, claims and month reset on a real store: claims
// pay exactly their slot once, a kill at any write pays once or not at all, and a new month
// clears the pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/base/ConfigList.h"
#include "game/base/LocalClock.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/passes/MonthlyPassRules.h"
#include "tests/game/app/PopupFixture.h"
#include "tests/support/KilledChild.h"

namespace {

using game::GameItem;
using game::ItemInventory;
using game::MonthlyPassRules;
using Track = MonthlyPassRules::Track;

// The four kinds that VIP slot 0 pays five of each, and that a new month sets back to zero.
constexpr GameItem kBonuses[] = {GameItem::coinRewardBonus, GameItem::lifeIntervalBonus, GameItem::levelChestBonus,
                                 GameItem::starChestBonus};
// From the fixture's 10 March to 1 April.
constexpr double kToNextMonth = 22 * 86400.0;

// "1" or "0" per slot from a pattern of digits, padded with "0" to 30 slots.
std::string marks(const std::string& digits) {
    // Any character but '1' gives an unclaimed slot, and digits past the thirtieth are ignored.
    // marks("11") is "1*1*0*..." with 30 pieces; marks("") is thirty zeros, which is not the same
    // stored text as an empty string.
    std::vector<bool> flags(MonthlyPassRules::kSlots, false);
    for (size_t i = 0; i < digits.size() && i < flags.size(); ++i) flags[i] = digits[i] == '1';
    return MonthlyPassRules::formatCollected(flags);
}

// Works on the rules and the store without any panel. State is written past the rules, so damaged
// values can be stored as well.
class MonthlyPassRulesTest : public popuptest::PopupTest {
protected:
    // Both mark lists are overwritten on every call, with empty ones by default, so claims made
    // earlier in a test are forgotten. The month key is left alone.
    void passState(int counted, bool vip, const std::string& freeMarks = "", const std::string& vipMarks = "") {
        setStored(MonthlyPassRules::kFinishedKey, counted);
        setStored(MonthlyPassRules::kVipKey, vip ? 1 : 0);
        store().setString(MonthlyPassRules::kCollectedKey, freeMarks);
        store().setString(MonthlyPassRules::kCollectedVipKey, vipMarks);
    }
    // The fallback tells a key that is absent from one holding an empty string, which the tests
    // expect after a month's reset.
    std::string text(const char* key) const { return store().getString(key, "<none>"); }
};

TEST_F(MonthlyPassRulesTest, ClaimableCountsWithAndWithoutVip) {
    // The count is the reached slots of each open track less their claimed marks. For 55 levels
    // with VIP it is 5 + 5, less two free marks and one VIP mark, so 7. In the malformed case "x"
    // reads as 0 and "1" as claimed, which leaves 1 free and 2 VIP.
    struct Case {
        int counted;
        bool vip;
        std::string freeMarks, vipMarks;
        int expected;
        const char* why;
    };
    const Case cases[] = {
        {9, true, "", "", 0, "nine levels reach no slot"},
        {10, false, "", "", 1, "ten reach the free slot 0"},
        {10, true, "", "", 2, "and its VIP slot once bought"},
        {55, false, "", "", 5, "slots 0..4 free"},
        {55, true, "", "", 10, "VIP bought late covers the slots reached before"},
        {55, true, marks("11"), marks("1"), 7, "claimed slots do not count"},
        {30, false, "", marks("000"), 3, "unbought VIP marks are not counted"},
        {300, true, "", "", 60, "300 levels reach every slot"},
        {5000, true, marks("1"), "", 59, "a counter past the end reaches no more than 30"},
        {-40, true, "", "", 0, "a negative counter reads as none"},
        {20, true, "x*1*junk", "0", 3, "malformed marks: the leading number decides, short lists are unclaimed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        passState(c.counted, c.vip, c.freeMarks, c.vipMarks);
        EXPECT_EQ(MonthlyPassRules::claimableCount(), c.expected);
    }
}

TEST_F(MonthlyPassRulesTest, StoredMarksReadPaddedAndBoundedAndWriteBackWhole) {
    // The slots in claimed must be set and no others. A piece counts as claimed when its leading
    // number is not zero, so -3 and 7 do and "abc" does not. An empty piece keeps its place:
    // "1**1" claims slots 0 and 2.
    struct Case {
        std::string stored;
        size_t size;
        std::vector<int> claimed;
    };
    // A thousand pieces, more than the reader accepts, so the result must stop at
    // kLongestStoredList.
    std::string longList = "1";
    for (int i = 1; i < 1000; ++i) longList += "*1";
    const Case cases[] = {
        {"", 30, {}},
        {"1", 30, {0}},
        {"0*1*-3*abc*7", 30, {1, 2, 4}},
        {"1**1", 30, {0, 2}},
        {marks("") + "*1*1", 32, {30, 31}},
        {longList, game::kLongestStoredList, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.substr(0, 40));
        const std::vector<bool> read = MonthlyPassRules::parseCollected(c.stored);
        // An assert, not an expect: the loop below indexes up to slot 31 and relies on this size.
        ASSERT_EQ(read.size(), c.size);
        for (int slot : c.claimed) EXPECT_TRUE(read[static_cast<size_t>(slot)]) << slot;
        size_t set = 0;
        for (bool b : read) set += b ? 1 : 0;
        // The long list names no slots in its case, so its number of set marks is not compared.
        if (c.stored != longList) {
            EXPECT_EQ(set, c.claimed.size());
        }
    }
    // Pieces past the thirtieth go back to the store with the claim.
    passState(10, false, marks("") + "*1*0*1");
    ASSERT_TRUE(MonthlyPassRules::claim(Track::free, 0));
    EXPECT_EQ(text(MonthlyPassRules::kCollectedKey), marks("1") + "*1*0*1");
}

TEST_F(MonthlyPassRulesTest, AClaimStoresExactlyItsSlotWithItsGoodsAndOnlyOnce) {
    passState(10, true);
    setStored(game::CoinCounter::kBalanceKey, 100);
    ASSERT_TRUE(MonthlyPassRules::claim(Track::free, 0));
    // Written out by hand rather than with formatCollected, so the stored format is checked on its
    // own: 30 digits and 29 stars make 59 characters.
    std::string expected = "1";
    for (int i = 1; i < 30; ++i) expected += "*0";
    EXPECT_EQ(text(MonthlyPassRules::kCollectedKey), expected);
    EXPECT_EQ(text(MonthlyPassRules::kCollectedKey).size(), 59u);
    EXPECT_EQ(text(MonthlyPassRules::kCollectedVipKey), "");
    EXPECT_EQ(game::CoinCounter::count(), 1100);
    // What is left is VIP slot 0: the free claim did not use up the other track's.
    EXPECT_EQ(MonthlyPassRules::claimableCount(), 1);

    ASSERT_TRUE(MonthlyPassRules::claim(Track::vip, 0));
    EXPECT_EQ(text(MonthlyPassRules::kCollectedVipKey), marks("1"));
    for (GameItem bonus : kBonuses) EXPECT_EQ(ItemInventory::itemCount(bonus), 5);

    struct Refused {
        Track track;
        int slot;
        const char* why;
    };
    const Refused refused[] = {
        {Track::free, 0, "claimed already"}, {Track::vip, 0, "claimed already"}, {Track::free, 1, "not reached"},
        {Track::free, -1, "below the slots"}, {Track::vip, 30, "past the slots"},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.why);
        EXPECT_FALSE(MonthlyPassRules::claim(r.track, r.slot));
    }
    // Compared after all the refusals, so a claim that returned false but still paid would show
    // here.
    EXPECT_EQ(game::CoinCounter::count(), 1100);
    for (GameItem bonus : kBonuses) EXPECT_EQ(ItemInventory::itemCount(bonus), 5);

    // The VIP track pays nothing until it is bought.
    passState(20, false);
    // Slot 1 is reached at 20 levels and its marks are empty, so the unbought VIP is the one
    // reason left to refuse.
    EXPECT_FALSE(MonthlyPassRules::claim(Track::vip, 1));
    EXPECT_EQ(text(MonthlyPassRules::kCollectedVipKey), "");
    EXPECT_EQ(ItemInventory::itemCount(GameItem::wildBubble), 3);
}

TEST_F(MonthlyPassRulesTest, AKillAtAnyWriteOfAClaimPaysItOnceOrNotAtAll) {
    // Both outcomes must turn up over the rounds. Otherwise the kills never fell on both sides of
    // the write that settles the claim, and the test would have shown nothing.
    bool sawUnpaid = false;
    bool sawPaid = false;
    int killAt = 1;
    // Each round kills the child one write later, until it plays the claim to its end. The limit
    // of 30 keeps the loop finite if that never happens.
    for (; killAt < 30; ++killAt) {
        SCOPED_TRACE("killed after write " + std::to_string(killAt));
        // The parent restores the same unclaimed state each round, so every child starts from 100
        // coins and an empty list.
        passState(10, true);
        setStored(MonthlyPassRules::kMonthKey, game::currentMonth());
        setStored(game::CoinCounter::kBalanceKey, 100);
        const int code = testsupport::playInChildKilledAtWrite(settings_.path(), killAt,
                                                               [] { MonthlyPassRules::claim(Track::free, 0); });
        ASSERT_TRUE(code == testsupport::kKilledAtWrite || code == testsupport::kPlayedOut) << "child ended with " << code;
        // The child wrote to the file, not to this process's memory, so the store is reopened to
        // read what the kill left behind, as a new launch would.
        store().close();
        ASSERT_TRUE(store().open(settings_.path()));
        const bool claimed = MonthlyPassRules::isClaimed(Track::free, 0);
        // The mark and the coins must agree: a mark without coins would lose the reward, and coins
        // without a mark would pay it twice.
        EXPECT_EQ(game::CoinCounter::count(), claimed ? 1100 : 100);
        (claimed ? sawPaid : sawUnpaid) = true;
        // Repeats the claim without asking what happened: it pays if the kill came first and is
        // refused if the mark is stored, so both ways end at 1100.
        MonthlyPassRules::claim(Track::free, 0);
        EXPECT_EQ(game::CoinCounter::count(), 1100) << "paid once after the next launch";
        if (code == testsupport::kPlayedOut) break;
    }
    EXPECT_TRUE(sawPaid && sawUnpaid);
    // Proves the loop ended because the claim played out and not because the limit was met.
    EXPECT_LT(killAt, 30);
}

TEST_F(MonthlyPassRulesTest, WinsCountFromLevel67AndANewMonthCountsForItself) {
    // A negative counter counts as zero before the win is added, so -7 becomes 1, and the largest
    // int stays where it is instead of overflowing.
    struct Case {
        int stored, level, expected;
    };
    const Case cases[] = {{0, 66, 0}, {0, 67, 1}, {41, 500, 42}, {-7, 80, 1}, {2147483647, 80, 2147483647}};
    setStored(MonthlyPassRules::kMonthKey, game::currentMonth());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " at level " + std::to_string(c.level));
        setStored(MonthlyPassRules::kFinishedKey, c.stored);
        MonthlyPassRules::addFinishedLevel(c.level);
        EXPECT_EQ(stored(MonthlyPassRules::kFinishedKey), c.expected);
    }
    setStored(MonthlyPassRules::kFinishedKey, 120);
    advanceClock(kToNextMonth);
    // No renewal is called here: counting the win must itself notice the new month, drop the 120
    // and start again at 1.
    MonthlyPassRules::addFinishedLevel(90);
    EXPECT_EQ(stored(MonthlyPassRules::kFinishedKey), 1);
    EXPECT_EQ(MonthlyPassRules::monthIndex(), 4);
}

TEST_F(MonthlyPassRulesTest, ANewMonthClearsThePassKeysAndItsBonusItems) {
    // Month 3 is the fixture's March. Item counts are added, not set, so a second seed stacks on
    // what is held, while the pass keys are simply overwritten.
    auto seed = [this] {
        passState(120, true, marks("111"), marks("11"));
        setStored(MonthlyPassRules::kMonthKey, 3);
        for (GameItem bonus : kBonuses) ItemInventory::addCount(bonus, 25);
        ItemInventory::addCount(GameItem::wildBubble, 4);
    };
    seed();
    EXPECT_FALSE(MonthlyPassRules::renewMonth(90)) << "same month";
    EXPECT_EQ(stored(MonthlyPassRules::kFinishedKey), 120);

    advanceClock(kToNextMonth);
    EXPECT_FALSE(MonthlyPassRules::renewMonth(50)) << "below level 67 the month is not renewed";
    EXPECT_EQ(stored(MonthlyPassRules::kVipKey), 1);
    EXPECT_EQ(ItemInventory::itemCount(GameItem::starChestBonus), 25);

    EXPECT_TRUE(MonthlyPassRules::renewMonth(67));
    // The fallback of -1 shows that a real 0 is stored and the key is not merely missing.
    EXPECT_EQ(stored(MonthlyPassRules::kFinishedKey, -1), 0);
    EXPECT_EQ(stored(MonthlyPassRules::kVipKey, -1), 0);
    EXPECT_EQ(text(MonthlyPassRules::kCollectedKey), "");
    EXPECT_EQ(text(MonthlyPassRules::kCollectedVipKey), "");
    // Must be read before monthIndex() below: renewing leaves the month at 0, which means not set,
    // and monthIndex() then takes the current month and stores it.
    EXPECT_EQ(stored(MonthlyPassRules::kMonthKey, -1), 0);
    for (GameItem bonus : kBonuses) EXPECT_EQ(ItemInventory::itemCount(bonus), 0);
    // The fixture's 3 and the 4 added by seed: only the bonus kinds are emptied.
    EXPECT_EQ(ItemInventory::itemCount(GameItem::wildBubble), 7) << "other items stay";
    EXPECT_EQ(MonthlyPassRules::monthIndex(), 4);
    EXPECT_EQ(stored(MonthlyPassRules::kMonthKey), 4);
    EXPECT_FALSE(MonthlyPassRules::renewMonth(67));

    // A month the store cannot hold reads as not set: the current month is taken, nothing cleared.
    for (int damaged : {13, -2, 0}) {
        // Seeded again because the renewal above emptied the pass; the counter must hold 120 for
        // the check to show that nothing was cleared.
        seed();
        setStored(MonthlyPassRules::kMonthKey, damaged);
        EXPECT_FALSE(MonthlyPassRules::renewMonth(80)) << damaged;
        EXPECT_EQ(stored(MonthlyPassRules::kFinishedKey), 120) << damaged;
        EXPECT_EQ(stored(MonthlyPassRules::kMonthKey), 4) << damaged;
    }
}

TEST_F(MonthlyPassRulesTest, VipSumsSplitAtTheCurrentStep) {
    // Eighty levels reach slots 0 to 7. Their VIP rewards go to the first sum and those of slots 8
    // to 29 to the second.
    passState(80, false);
    MonthlyPassRules::ItemSums now{};
    MonthlyPassRules::ItemSums later{};
    MonthlyPassRules::vipSums(now, later);
    // Starts from zeros and is compared whole, so a kind that should not appear, such as item 37,
    // fails the test too.
    MonthlyPassRules::ItemSums expected{};
    for (int item = 0; item <= 4; ++item) expected[static_cast<size_t>(item)] = 5;
    // Slot 0 gives five of each of the items 33 to 36. Item 35 gets ten more from the other
    // reached slots, hence 15.
    expected[33] = expected[34] = expected[36] = 5;
    expected[35] = 15;
    expected[14] = 20000;
    EXPECT_EQ(now, expected);
    EXPECT_EQ(later[37], 0) << "item 37 is spread over 33..36";
    EXPECT_EQ(later[14], 5 * 20000);
    EXPECT_EQ(later[33], 15 + 35);
}

}  // namespace
