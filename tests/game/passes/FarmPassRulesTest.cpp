/*
 * Checks the farm pass rules directly on stored values, without opening a panel. The tests write a
 * season, a level and, where they matter, the two claim indexes and the VIP flag, then call the
 * static functions of FarmPassRules and compare their results, the stored indexes and the item
 * counts. A stage is open on a track while its number is at or above that track's index and below
 * the reached count, which is why a claim pays by moving indexes. Table rows share one store, so
 * each row first rewrites the values it depends on. The last test repeats a claim in a child
 * process killed at successive writes and reads the store again from its file.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

#include "game/base/GameItem.h"
#include "game/economy/ItemInventory.h"
#include "game/passes/FarmPassRules.h"
#include "tests/game/app/PopupFixture.h"
#include "tests/support/KilledChild.h"

namespace {

using game::FarmPassRules;
using game::GameItem;
using game::ItemInventory;

constexpr int kKinds = 7;  // the tables pay items 0..6

// Builds on the popup fixture for its store and level helpers; what it adds is a known season
// state and a snapshot of the items held.
class FarmPassRulesTest : public popuptest::PopupTest {
protected:
    // The tests compare absolute item counts, not differences, so every kind the tables pay has to
    // start at zero.
    void SetUp() override {
        PopupTest::SetUp();
        for (int n = 0; n < kKinds; ++n) setStored(ItemInventory::countKey(game::gameItem(n)), 0);
    }
    // The state of a season: its number, the two indexes and the VIP flag.
    void seasonState(int season, int collect, int vipCollect, bool vip) const {
        setStored(FarmPassRules::kSeasonKey, season);
        setStored(FarmPassRules::kCollectKey, collect);
        setStored(FarmPassRules::kVipCollectKey, vipCollect);
        // The flag is kept per season, and 0 is written explicitly so that a row without VIP
        // clears what an earlier row of the same season set.
        setStored(FarmPassRules::vipKey(season), vip ? 1 : 0);
    }
    // The position in the result is the item number, so it can be compared as a whole with a row's
    // paid list; a unit paid to the wrong kind then fails as surely as a wrong total.
    static std::vector<int> held() {
        std::vector<int> counts;
        for (int n = 0; n < kKinds; ++n) counts.push_back(ItemInventory::itemCount(game::gameItem(n)));
        return counts;
    }
};

// A season spans 200 levels in 20 stages of ten. The raw count behaves as (level - 1 - 200 *
// season) / 10, cut toward zero: level 41 in season 0 gives 40 / 10 = 4, and level 150 in season 1
// gives -51 / 10 = -5, not -6. The reached count is the same number held within 0 to 20.
TEST_F(FarmPassRulesTest, StageAndProgressFollowTheLevelInEverySeason) {
    struct Case {
        int season;
        int level;
        int stages;   // n as stored rules see it (raw)
        int reached;  // n as every rule uses it
        int progress;
        bool over;
    };
    // Progress depends on the level alone. It is (level - 1) % 10, but a just completed stage
    // shows 10 instead of 0, as at level 11; the exception is a season's first level, such as 1,
    // 201 or 401, which shows 0. The season is over from a raw count of 20, so level 200 with 19
    // is still inside it.
    const Case cases[] = {
        {0, 1, 0, 0, 0, false},       {0, 10, 0, 0, 9, false},     {0, 11, 1, 1, 10, false},
        {0, 12, 1, 1, 1, false},      {0, 41, 4, 4, 10, false},    {0, 200, 19, 19, 9, false},
        {0, 201, 20, 20, 0, true},    {0, 215, 21, 20, 4, true},   {0, 999, 99, 20, 8, true},
        {1, 201, 0, 0, 0, false},     {1, 150, -5, 0, 9, false},   {1, 191, -1, 0, 10, false},
        {1, 400, 19, 19, 9, false},   {1, 401, 20, 20, 0, true},   {2, 401, 0, 0, 0, false},
        {4, 1000, 19, 19, 9, false},  {9, 1, -180, 0, 0, false},   {0, 1999, 199, 20, 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("season " + std::to_string(c.season) + ", level " + std::to_string(c.level));
        setStored(FarmPassRules::kSeasonKey, c.season);
        setLevel(c.level);
        EXPECT_EQ(FarmPassRules::stageCount(c.level, c.season), c.stages);
        EXPECT_EQ(FarmPassRules::currentStage(), c.stages);
        EXPECT_EQ(FarmPassRules::reachedStages(), c.reached);
        EXPECT_EQ(FarmPassRules::stageProgress(c.level), c.progress);
        EXPECT_EQ(FarmPassRules::isSeasonOver(), c.over);
    }
    // The largest level and season neither overflow nor leave the stages.
    EXPECT_EQ(FarmPassRules::stageCount(INT_MAX, 0), 214748364);
    // The raw count here is 2147483646 / 10 = 214748364, far beyond the last stage, so the upper
    // clamp is what keeps callers within the 20 stages.
    EXPECT_EQ(FarmPassRules::reachedStages(INT_MAX, 0), 20);
    EXPECT_EQ(FarmPassRules::stageProgress(INT_MAX), 6);
    // The stage's last level the progress box names.
    for (auto [level, last] : {std::pair<int, int64_t>{1, 10},
                               {10, 10},
                               {11, 20},
                               {45, 50},
                               {200, 200},
                               {201, 210},
                               {0, 0},
                               {-5, 0},
                               {INT_MAX, 2147483650LL}})
        EXPECT_EQ(FarmPassRules::stageLastLevel(level), last) << level;
    // 200 levels times this season does not fit an int, and neither does the resulting count, so
    // it stops at INT_MIN; the reached count then clamps to 0.
    EXPECT_EQ(FarmPassRules::stageCount(1, INT_MAX), INT_MIN);
    EXPECT_EQ(FarmPassRules::reachedStages(1, INT_MAX), 0);
}

// Each row is one claim from a given state. An index becomes the reached count even if a stage on
// the way has no free reward, and it is never lowered: 99 stays 99. Without VIP the second index
// keeps its value, including -1. With VIP, -1 counts as 0, so the row at level 41 pays all four
// VIP stages.
TEST_F(FarmPassRulesTest, ClaimAllPaysEveryOpenStageOnceAndRaisesTheIndexes) {
    struct Case {
        const char* what;
        int level;
        int collect;
        int vipCollect;
        bool vip;
        std::vector<int> paid;  // units of items 0..6
        int collectAfter;
        int vipCollectAfter;
    };
    const Case cases[] = {
        {"nothing reached", 10, 0, -1, false, {0, 0, 0, 0, 0, 0, 0}, 0, -1},
        {"stage 0 free", 11, 0, -1, false, {0, 0, 0, 1, 0, 0, 0}, 1, -1},
        {"stage 0 free and VIP", 11, 0, 0, true, {0, 0, 0, 2, 0, 0, 0}, 1, 1},
        {"four stages, two without a free reward", 41, 0, -1, false, {0, 0, 0, 1, 1, 0, 0}, 4, -1},
        {"VIP before the notice closed", 41, 0, -1, true, {0, 0, 0, 2, 3, 1, 0}, 4, 4},
        {"only what came since the last claim", 61, 4, 4, true, {1, 0, 0, 0, 0, 0, 2}, 6, 6},
        {"VIP bought after the free claims", 61, 6, 0, true, {1, 0, 0, 1, 2, 1, 1}, 6, 6},
        {"a free-less stage still moves the index", 21, 1, -1, false, {0, 0, 0, 0, 0, 0, 0}, 2, -1},
        {"the whole season at its end", 201, 0, 0, true, {3, 3, 1, 7, 6, 6, 6}, 20, 20},
        {"far past the season: 20 stages", 5000, 19, 19, true, {2, 0, 0, 0, 0, 0, 0}, 20, 20},
        {"all claimed", 201, 20, 20, true, {0, 0, 0, 0, 0, 0, 0}, 20, 20},
        {"damaged indexes read clamped", 31, -7, -9, true, {0, 0, 0, 2, 2, 1, 0}, 3, 3},
        {"damaged indexes past the end", 201, 99, 99, true, {0, 0, 0, 0, 0, 0, 0}, 99, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int n = 0; n < kKinds; ++n) setStored(ItemInventory::countKey(game::gameItem(n)), 0);
        seasonState(0, c.collect, c.vipCollect, c.vip);
        setLevel(c.level);
        // Has to be read before claimAll, which raises the indexes and leaves nothing to count.
        const int claimable = FarmPassRules::claimableCount();
        const game::FarmPassClaim claim = FarmPassRules::claimAll();
        EXPECT_EQ(held(), c.paid);
        int units = 0;
        for (int count : c.paid) units += count;
        // The claim lists one entry per unit, so two units of the same item are two entries: the
        // level 41 row with VIP pays 2 + 3 + 1 = 6.
        EXPECT_EQ(static_cast<int>(claim.items.size()), units);
        EXPECT_EQ(claimable, units) << "the icon's count is what the claim pays";
        EXPECT_EQ(stored(FarmPassRules::kCollectKey), c.collectAfter);
        EXPECT_EQ(stored(FarmPassRules::kVipCollectKey), c.vipCollectAfter);
        EXPECT_FALSE(FarmPassRules::claimAll().paid()) << "a second claim finds nothing";
        EXPECT_EQ(held(), c.paid);
        EXPECT_EQ(FarmPassRules::claimableCount(), 0);
        EXPECT_FALSE(FarmPassRules::hasUnclaimedReward(false));
    }
}

// The icon's dot and the claim button follow hasUnclaimedReward, its number claimableCount:
// they agree, also for a bought track whose notice was not closed yet.
TEST_F(FarmPassRulesTest, TheDotShowsExactlyWhenTheCountIsAboveZero) {
    struct Case {
        int season;
        int level;
        int collect;
        int vipCollect;
        bool vip;
        int count;
    };
    // An open stage does not always count. At level 21 with index 1, stage 1 is reached but has no
    // free reward, so the count is 0 without VIP and 1 with it. In the last row VIP stage 19 is
    // open, yet it counts for nothing because the track is not bought.
    const Case cases[] = {
        {0, 5, 0, -1, true, 0},   {0, 11, 0, -1, false, 1}, {0, 21, 1, -1, false, 0}, {0, 21, 1, 1, true, 1},
        {0, 21, 2, 1, true, 1},   {0, 21, 2, 2, true, 0},   {1, 201, 0, 0, true, 0},  {1, 211, 0, 0, true, 2},
        {1, 199, 0, -1, true, 0}, {0, 201, 20, 19, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", c " + std::to_string(c.collect) + ", v " +
                     std::to_string(c.vipCollect) + (c.vip ? ", VIP" : ""));
        seasonState(c.season, c.collect, c.vipCollect, c.vip);
        setLevel(c.level);
        EXPECT_EQ(FarmPassRules::claimableCount(), c.count);
        EXPECT_EQ(FarmPassRules::hasUnclaimedReward(false), c.count > 0);
    }
    // Every caller passes false; true counts an open VIP track as if bought.
    seasonState(0, 2, 1, false);
    // Two stages are reached and both free ones are claimed, so VIP stage 1 is the only thing open
    // and the argument alone decides the answer.
    setLevel(21);
    EXPECT_FALSE(FarmPassRules::hasUnclaimedReward(false));
    EXPECT_TRUE(FarmPassRules::hasUnclaimedReward(true));
}

// Text that is no number, is out of range or is empty must neither unlock VIP, nor mark a season
// end as answered, nor yield a negative season.
TEST_F(FarmPassRulesTest, DamagedStoredValuesReadAsANewPlayersState) {
    struct Case {
        const char* key;
        const char* text;
    };
    const Case cases[] = {{FarmPassRules::kSeasonKey, "-3"},     {FarmPassRules::kSeasonKey, "two"},
                          {FarmPassRules::kCollectKey, "-1"},    {FarmPassRules::kCollectKey, "1e99"},
                          {FarmPassRules::kVipCollectKey, "-8"}, {FarmPassRules::kVipCollectKey, ""},
                          {FarmPassRules::kResetKey, "7"},       {"flower_vip0", "2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = \"" + c.text + "\"");
        // Removes the keys first, so damage from the previous row cannot affect this one and only
        // a single value is bad at a time.
        for (const char* key : {FarmPassRules::kSeasonKey, FarmPassRules::kCollectKey, FarmPassRules::kVipCollectKey,
                                FarmPassRules::kResetKey, "flower_vip0"})
            store().remove(key);
        store().setString(c.key, c.text);
        setLevel(11);
        EXPECT_EQ(FarmPassRules::season(), 0);
        EXPECT_GE(FarmPassRules::collectIndex(), 0);
        // Unlike the free index, the VIP index may be -1, so that is its lower bound here.
        EXPECT_GE(FarmPassRules::vipCollectIndex(), -1);
        EXPECT_FALSE(FarmPassRules::isResetPending());
        EXPECT_FALSE(FarmPassRules::isVip());
        // Level 11 reaches stage 0 only and VIP reads as off, which leaves its one free reward at
        // most.
        EXPECT_LE(FarmPassRules::claimableCount(), 1);
    }
}

TEST_F(FarmPassRulesTest, AnAnsweredSeasonEndStartsTheNextSeasonOnce) {
    seasonState(3, 17, 12, true);
    // Level 801 ends season 3, (800 - 600) / 10 = 20 stages, and is also the first level of season
    // 4, where the count is 0. That is why isSeasonOver turns false after the switch although the
    // level stays the same.
    setLevel(801);
    EXPECT_FALSE(FarmPassRules::startNextSeasonIfPending()) << "not before the season-end popup was answered";
    EXPECT_EQ(FarmPassRules::season(), 3);
    FarmPassRules::setResetPending(true);
    EXPECT_TRUE(FarmPassRules::startNextSeasonIfPending());
    EXPECT_EQ(FarmPassRules::season(), 4);
    EXPECT_EQ(stored(FarmPassRules::kCollectKey, -5), 0);
    EXPECT_EQ(stored(FarmPassRules::kVipCollectKey, -5), 0);
    EXPECT_EQ(stored(FarmPassRules::kResetKey, -5), 0);
    EXPECT_FALSE(FarmPassRules::isVip()) << "VIP is bought per season";
    EXPECT_FALSE(FarmPassRules::isSeasonOver());
    // Starting the season cleared the pending flag, so a repeated call must not skip ahead to
    // season 5.
    EXPECT_FALSE(FarmPassRules::startNextSeasonIfPending());
    EXPECT_EQ(FarmPassRules::season(), 4);
}

// Adds nothing to the fixture; the separate suite name lets gtest select the kill test on its own.
class FarmPassClaimKillTest : public FarmPassRulesTest {};

// Whatever write the game dies after, the claim is wholly open (nothing paid, indexes as
// they were) or wholly done; the next claim then pays what is left, so every stage pays once.
TEST_F(FarmPassClaimKillTest, AKillAtAnyWriteOfAClaimPaysOnce) {
    // What four stages pay with VIP from index 0: two of item 3, three of item 4 and one of item
    // 5.
    const std::vector<int> whole{0, 0, 0, 2, 3, 1, 0};
    bool sawOpen = false;
    bool sawDone = false;
    int killAt = 1;
    // Moves the kill one write later each round until the claim outlives it; 40 only bounds the
    // loop.
    for (; killAt < 40; ++killAt) {
        SCOPED_TRACE("killed after write " + std::to_string(killAt));
        for (int n = 0; n < kKinds; ++n) setStored(ItemInventory::countKey(game::gameItem(n)), 0);
        seasonState(0, 0, 0, true);
        setLevel(41);
        const int code = testsupport::playInChildKilledAtWrite(settings_.path(), killAt, [] {
            // Exit code 3 marks a claim that paid nothing, which the assertion below rejects.
            // _exit ends the child without running the exit handlers it inherited from the test
            // process.
            if (!FarmPassRules::claimAll().paid()) _exit(3);
        });
        ASSERT_TRUE(code == testsupport::kKilledAtWrite || code == testsupport::kPlayedOut) << "child ended with " << code;
        // The claim ran in another process, so the store is opened again to read what reached the
        // file, not values this process still holds.
        store().close();
        ASSERT_TRUE(store().open(settings_.path()));
        // The free index tells the two outcomes apart: still 0 means the claim never took hold, so
        // items and VIP index must be untouched too. Either way the checks after the branch expect
        // the full payment exactly once.
        if (stored(FarmPassRules::kCollectKey) == 0) {
            EXPECT_EQ(held(), std::vector<int>(kKinds, 0));
            EXPECT_EQ(stored(FarmPassRules::kVipCollectKey), 0);
            sawOpen = true;
            EXPECT_TRUE(FarmPassRules::claimAll().paid());
        } else {
            sawDone = true;
        }
        EXPECT_EQ(held(), whole);
        EXPECT_EQ(stored(FarmPassRules::kCollectKey), 4);
        EXPECT_EQ(stored(FarmPassRules::kVipCollectKey), 4);
        EXPECT_FALSE(FarmPassRules::claimAll().paid());
        if (code == testsupport::kPlayedOut) break;
    }
    // Both outcomes have to occur, otherwise the loop would pass without having killed the claim
    // on each side of the point where it takes effect.
    EXPECT_TRUE(sawOpen);
    EXPECT_TRUE(sawDone);
    EXPECT_LT(killAt, 40) << "the claim ends within the writes tried";
}

}  // namespace
