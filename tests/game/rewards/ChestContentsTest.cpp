/*
 * Checks how a reward chest is drawn, stored as text and paid out. The draw tests feed number
 * sources into the draw: a fixed script to check each value exactly, then seeded random numbers to
 * check the odds. The parse test gives stored strings straight to the reader and counts the chests
 * that survive. The last tests go through the economy store, where add queues a chest and collect
 * pays its coins and item and removes it from the queue.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game/base/GameItem.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/rewards/ChestContents.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using game::ChestContents;
using game::ChestDraw;
using game::GameItem;

std::vector<int> script;
size_t scriptAt = 0;
// Past the end of the script this returns 0 and leaves scriptAt alone, so scriptAt counts scripted
// numbers only.
int scripted() { return scriptAt < script.size() ? script[scriptAt++] : 0; }
int cRand() { return std::rand(); }

// The five draws in their order: item 2..6, one chance in five (0..19 of 100) of item 0 or
// 1 instead, then the coins of slots 1 and 3, 1000..1450 in steps of 50.
TEST(ChestDrawTest, SlotsComeFromTheDrawsInTheirOrder) {
    struct Case {
        std::vector<int> draws;
        GameItem item;
        int first;
        int last;
        // A common item takes four numbers; a rare one takes a fifth, because the choice between
        // items 0 and 1 is a draw of its own.
        size_t used;
    };
    // Draws wrap to their range: in the first row 7 gives item 2 + 7 % 5 = 4 and 3 gives 1000 + 3
    // * 50 = 1150. The negative row expects -1 to act as 0, -2 as 1 and -10 as 9.
    const Case cases[] = {
        {{7, 50, 3, 9}, GameItem::preLevelBoosterB, 1150, 1450, 4},
        {{7, 19, 1, 0, 0}, GameItem::plusFiveBubbles, 1000, 1000, 5},
        {{7, 20, 5, 12}, GameItem::preLevelBoosterB, 1250, 1100, 4},    // 20 is past the chance
        {{4, 100, 3, 5, 6}, GameItem::plusFiveBubbles, 1250, 1300, 5},  // 100 is 0 of 100
        {{0, 0, 0, 10, 19}, GameItem::wildBubble, 1000, 1450, 5},
        {{9, 99, 99, 99}, GameItem::preLevelBoosterD, 1450, 1450, 4},
        {{-1, -1, -2, -1, -10}, GameItem::plusFiveBubbles, 1000, 1450, 5},  // a negative draw stays in range
    };
    for (const Case& c : cases) {
        script = c.draws;
        scriptAt = 0;
        const ChestDraw chest = ChestContents::draw(1, &scripted);
        EXPECT_EQ(chest.item, c.item) << "first draw " << c.draws[0];
        EXPECT_EQ(chest.firstCoins, c.first);
        EXPECT_EQ(chest.lastCoins, c.last);
        EXPECT_EQ(chest.coins(), c.first + c.last);
        EXPECT_EQ(chest.kind, 1);
        EXPECT_EQ(scriptAt, c.used);
    }
}

TEST(ChestDrawTest, AboutOneChestInFiveHoldsARareItem) {
    // The fixed seed makes the sequence repeat from run to run with the same C library.
    std::srand(7);
    int rare = 0;
    const int chests = 20000;
    for (int i = 0; i < chests; ++i) {
        const ChestDraw chest = ChestContents::draw(0, &cRand);
        const int item = game::itemNumber(chest.item);
        ASSERT_TRUE(item >= 0 && item <= 6);
        ASSERT_TRUE(chest.firstCoins >= 1000 && chest.firstCoins <= 1450 && chest.firstCoins % 50 == 0);
        rare += item <= 1;
    }
    // The margin allows 3700 to 4300 rare chests around the expected 4000, about five standard
    // deviations.
    EXPECT_NEAR(static_cast<double>(rare) / chests, 0.2, 0.015);
}

// The stored chests read back only as a draw could have made them; the rest is dropped.
TEST(ChestContentsParseTest, DamagedEntriesAreLeftOut) {
    struct Case {
        const char* stored;
        size_t chests;
    };
    // An entry is four numbers joined by '*': kind, item, first coins, last coins. In the last row
    // the second group ends in abc, which reads as 0 coins, so only the first chest stays.
    const Case cases[] = {
        {"", 0},
        {"0*2*1000*1450", 1},
        {"1*0*1450*1000*0*6*1050*1100", 2},
        {"0*2*1000", 0},         // short
        {"0*2*1000*1450*1", 1},  // a short tail
        {"2*2*1000*1450", 0},    // no such chest
        {"0*7*1000*1450", 0},    // an item no chest holds
        {"0*-1*1000*1450", 0},
        {"0*2*999*1450", 0},  // coins no draw gives
        {"0*2*1025*1450", 0},
        {"0*2*1000*1500", 0},
        {"0*2*-1000*1450", 0},
        {"x*y*z*w", 0},  // reads as 0*0*0*0: no coins
        {"0*2*99999999999999*1450", 0},
        {"0*2*1000*1450*zz*2*1000*abc", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(ChestContents::parse(c.stored).size(), c.chests) << c.stored;
    std::string many;
    // Identical entries are not merged; only the cap limits how many are kept.
    for (int i = 0; i < 20; ++i) many += "0*3*1000*1000*";
    EXPECT_EQ(ChestContents::parse(many).size(), ChestContents::kMaxPending);
}

class ChestContentsTest : public economytest::EconomyTest {};

// A collect grants the chest once: a second collect of the same chest finds none.
TEST_F(ChestContentsTest, CollectGrantsTheChestOnce) {
    setStored(game::CoinCounter::kBalanceKey, 100);
    setStored(game::ItemInventory::countKey(GameItem::undo), 0);
    const ChestDraw chest{0, GameItem::undo, 1200, 1050};
    const ChestDraw other{1, GameItem::wildBubble, 1000, 1000};
    ASSERT_TRUE(ChestContents::add(chest));
    ASSERT_TRUE(ChestContents::add(other));
    // Differs from the waiting chest by 50 coins in the last slot only: a collect must match the
    // whole chest, and a miss pays nothing.
    EXPECT_FALSE(ChestContents::collect(ChestDraw{0, GameItem::undo, 1200, 1100}));
    EXPECT_EQ(game::CoinCounter::count(), 100);

    EXPECT_TRUE(ChestContents::collect(chest));
    EXPECT_EQ(game::CoinCounter::count(), 100 + 2250);
    EXPECT_EQ(game::ItemInventory::itemCount(GameItem::undo), 1);
    EXPECT_EQ(ChestContents::pending(), std::vector<ChestDraw>{other});
    EXPECT_FALSE(ChestContents::collect(chest));
    EXPECT_EQ(game::CoinCounter::count(), 100 + 2250);
    EXPECT_EQ(game::ItemInventory::itemCount(GameItem::undo), 1);

    EXPECT_TRUE(ChestContents::collect(other));
    // Collecting the last chest removes the key itself instead of storing an empty list.
    EXPECT_FALSE(store().hasKey(ChestContents::kPendingKey));
}

TEST_F(ChestContentsTest, NoMoreThanTheMostThatWaitAreKept) {
    const ChestDraw chest{0, GameItem::undo, 1200, 1050};
    // Equal chests each take a place of their own, so the same one can fill the queue.
    for (size_t i = 0; i < ChestContents::kMaxPending; ++i) ASSERT_TRUE(ChestContents::add(chest));
    EXPECT_FALSE(ChestContents::add(chest));
    EXPECT_EQ(ChestContents::pending().size(), ChestContents::kMaxPending);
}

}  // namespace
