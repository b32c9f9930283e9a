/*
 * Pins the villa pet's rules at their edges: where it may stand, which touches grab it, which line
 * a draw picks and what is kept of its position. The first three tests call plain functions over
 * tables of cases. The last one needs the economy fixture's store, and reads the raw keys beside
 * the position functions so that what is written and what is read back are checked separately.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "game/villa/VillaPetRules.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

namespace pet = game::villapet;
using engine::Vec2;

// The x of 1900 for the damaged indexes is telling: the wide room 1 would leave it at 1900, so
// 1550 shows that -3 and 9 ended in a narrow room.
TEST(VillaPetRulesTest, PositionsAreClampedToTheRoomsLimits) {
    struct Case {
        int room;
        Vec2 wanted, expected;
    } cases[] = {
        {0, {800, 400}, {800, 400}},
        {0, {1600, 400}, {1550, 400}},
        {0, {-60, 400}, {-50, 400}},
        {1, {2000, 400}, {1950, 400}},  // the wide room reaches further
        {1, {1600, 400}, {1600, 400}},
        {1, {-500, 400}, {-450, 400}},
        {2, {-400, 400}, {-50, 400}},
        {4, {800, 20}, {800, 30}},
        {3, {800, 1700}, {800, 1610}},
        {0, {-50, 30}, {-50, 30}},  // the limits themselves are reachable
        {1, {1950, 1610}, {1950, 1610}},
        {-3, {1900, 400}, {1550, 400}},  // a damaged room index counts as the nearest room
        {9, {1900, 400}, {1550, 400}},
    };
    for (const Case& c : cases) {
        const Vec2 got = pet::clampToRoom(c.room, c.wanted);
        EXPECT_FLOAT_EQ(got.x, c.expected.x) << "room " << c.room << " x " << c.wanted.x;
        EXPECT_FLOAT_EQ(got.y, c.expected.y) << "room " << c.room << " y " << c.wanted.y;
    }
}

// The touches lie one unit to either side of each edge, such as 234 and 236 around 235, so whether
// the edge itself grabs is left open.
TEST(VillaPetRulesTest, OnlyTouchesInsideTheBoxGrabThePet) {
    const Vec2 pet{300, 500};  // the box is x 235..365, y 400..600
    struct Case {
        Vec2 touch;
        bool grabs;
    } cases[] = {
        {{300, 500}, true},  {{236, 401}, true},  {{364, 599}, true},  {{234, 500}, false},
        {{366, 500}, false}, {{300, 399}, false}, {{300, 601}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(pet::hitsPet(pet, c.touch), c.grabs) << c.touch.x << ", " << c.touch.y;
}

// Negative draws wrap upward, where a bare % would give -1 for -1 and index before the first line.
// The largest int leaves 1, as 22 * 97612893 is 2147483646.
TEST(VillaPetRulesTest, DrawsPickEveryLineAndTheLongOnesTakeTwoLines) {
    struct Case {
        int draw, line;
    } draws[] = {{0, 0}, {21, 21}, {22, 0}, {45, 1}, {-1, 21}, {-22, 0}, {2147483647, 2147483647 % 22}};
    for (const Case& c : draws) {
        EXPECT_EQ(pet::speechLine(c.draw), c.line) << c.draw;
        EXPECT_EQ(pet::speechRow(c.draw), 213 + c.line) << c.draw;
    }
    const bool twoLines[22] = {false, true, true,  true, true, true,  true, true, false, false, false,
                               false, true, false, true, true, false, true, true, false, true,  false};
    // The index here is the line, 0 to 21, not the raw draw or the text row.
    for (int line = 0; line < 22; ++line) EXPECT_EQ(pet::speechTakesTwoLines(line), twoLines[line]) << line;
}

class VillaPetStoreTest : public economytest::EconomyTest {};

TEST_F(VillaPetStoreTest, StoredPositionIsTruncatedAndReadBackInsideTheRoom) {
    const Vec2 tableSpot{700, 500};
    EXPECT_FALSE(pet::hasStoredPosition(2));
    // With nothing stored, the caller's fallback comes back unchanged.
    EXPECT_EQ(pet::storedPosition(2, tableSpot), tableSpot);

    pet::storePosition(2, {812.7f, 400.2f});
    EXPECT_EQ(stored("villa_game_cat_pos_x_2", -1), 812);
    EXPECT_EQ(stored("villa_game_cat_pos_y_2", -1), 400);
    EXPECT_EQ(pet::storedPosition(2, tableSpot), Vec2(812, 400));

    pet::storePosition(1, {-12.9f, 1609.9f});  // toward zero, not down
    EXPECT_EQ(stored("villa_game_cat_pos_x_1", 0), -12);
    EXPECT_EQ(stored("villa_game_cat_pos_y_1", 0), 1609);

    // A pet let go just left of x 0 is stored at -1, which is still its spot.
    pet::storePosition(4, {-1.6f, 700});
    EXPECT_TRUE(pet::hasStoredPosition(4));
    EXPECT_EQ(pet::storedPosition(4, tableSpot), Vec2(-1, 700));

    // Damaged values put the pet back where a finger reaches it; other rooms keep theirs.
    setStored("villa_game_cat_pos_x_3", 99999);
    setStored("villa_game_cat_pos_y_3", -400);
    // Each axis is clamped by itself on reading: 99999 becomes 1550 and -400 becomes 30.
    EXPECT_EQ(pet::storedPosition(3, tableSpot), Vec2(1550, 30));
    EXPECT_EQ(pet::storedPosition(2, tableSpot), Vec2(812, 400));
}

}  // namespace
