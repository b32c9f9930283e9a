/*
 * Pins the arithmetic of the static BoardBuildRules helpers with fixed inputs and worked results.
 * The helpers are called directly, so no board or fixture is set up and no test depends on
 * another.
 */
#include "game/board/BoardBuildRules.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using C = BubbleColors;

TEST(BoardBuildRulesTest, ColorTuningChance) {
    EXPECT_EQ(BoardBuildRules::colorTuningChance(250, 4, 0), 30);  // 7.5 x 4
    EXPECT_EQ(BoardBuildRules::colorTuningChance(900, 1, 2), 23);  // at least 3 per play, + 20
    EXPECT_EQ(BoardBuildRules::colorTuningChance(1, 10, 5), 70);   // capped
    EXPECT_EQ(BoardBuildRules::colorTuningChance(150, 3, -3), -4);  // 8.5 x 3 - 30, toward zero
    EXPECT_FALSE(BoardBuildRules::tunesColors(1, 0));
    EXPECT_TRUE(BoardBuildRules::tunesColors(2, 0));
    EXPECT_TRUE(BoardBuildRules::tunesColors(1, 1));
}

TEST(BoardBuildRulesTest, MostFrequentColor) {
    EXPECT_EQ(BoardBuildRules::mostFrequentColor({C::Red, C::Red, C::Blue}), C::Red);
    EXPECT_EQ(BoardBuildRules::mostFrequentColor({C::Blue, C::Red}), C::Red);  // ties to the lower
    // Special and None are not counted, so one Green wins over two Specials.
    EXPECT_EQ(BoardBuildRules::mostFrequentColor({C::Special, C::None, C::Green, C::Special}), C::Green);
    EXPECT_EQ(BoardBuildRules::mostFrequentColor({C::Special, C::None}), C::None);
    EXPECT_EQ(BoardBuildRules::mostFrequentColor({toColor(-4), toColor(99)}), C::None);
    EXPECT_EQ(BoardBuildRules::mostFrequentColor({}), C::None);
}

TEST(BoardBuildRulesTest, VisibleRowsAndSlideIn) {
    EXPECT_EQ(BoardBuildRules::visibleRows(11, false), 11);
    EXPECT_EQ(BoardBuildRules::visibleRows(12, true), 12);
    // The flag decides at ten rows: nine without it, ten with it.
    EXPECT_EQ(BoardBuildRules::visibleRows(10, false), 9);
    EXPECT_EQ(BoardBuildRules::visibleRows(10, true), 10);
    // -1930 is -(1280 + 65 x 10). With 30 rows the same sum would be -3230, so the limit of twice
    // the height holds it at -2560.
    EXPECT_FLOAT_EQ(BoardBuildRules::slideStartY(65, 10, 1280), -1930);
    EXPECT_FLOAT_EQ(BoardBuildRules::slideStartY(65, 30, 1280), -2560);  // never further than 2H
}

TEST(BoardBuildRulesTest, TicketCountsStayInRange) {
    // Negative values matter because a C++ remainder keeps the sign. The smallest int is written
    // as a difference because 2147483648 does not fit an int.
    for (int v : {0, 1, 3, 4, 6, 7, 2147483647, -1, -7, -2147483647 - 1}) {
        EXPECT_GE(BoardBuildRules::mergeTickets(v), 1);
        EXPECT_LE(BoardBuildRules::mergeTickets(v), 4);
        EXPECT_GE(BoardBuildRules::eventTickets(v), 0);
        EXPECT_LE(BoardBuildRules::eventTickets(v), 6);
    }
    EXPECT_EQ(BoardBuildRules::mergeTickets(3), 4);
    EXPECT_EQ(BoardBuildRules::eventTickets(13), 6);
}

}  // namespace
}  // namespace game
