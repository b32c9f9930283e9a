/*
 * Checks the shooter bubble rules as plain calls, with no scene: the chance of offering a best
 * color, the choice of the next color and the swap on a tap. Scripted draws stand in for chance,
 * so results can be worked out by hand. The next color comes from the order queue first; otherwise
 * a random board color is drawn and a chance roll decides whether a best color replaces it.
 */
#include "game/board/ShooterRules.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace game {
namespace {

// Hands out a fixed list of draws and counts them.
struct Draws {
    std::vector<int> values;
    size_t taken = 0;
    // The function keeps a pointer to this object, so the Draws must outlive it and stay in place.
    // Past the end of the list it gives 0 and leaves `taken` alone.
    std::function<int()> fn() {
        return [this] { return taken < values.size() ? values[taken++] : 0; };
    }
};

// Fractions are dropped: level 1 works out at 99.6 and gives 99. Level 150 on its second play
// gives 60 - 0.2 * 50 + 8 = 58.
TEST(ShooterRulesTest, BestColorChanceTable) {
    struct Case {
        int level, plays, chance;
    };
    const Case cases[] = {
        {1, 1, 99},    {50, 1, 80},    {99, 1, 60},    {50, 2, 90},    {50, 3, 100},  // 100 - 0.4 L (+10 per replay)
        {100, 1, 60},  {150, 2, 58},   {199, 1, 40},   {199, 3, 56},                  // 60 - 0.2 (L - 100) (+8)
        {200, 1, 40},  {230, 1, 37},   {250, 4, 53},   {299, 1, 30},                  // 40 - 0.1 (L - 200) (+6)
        {300, 1, 30},  {300, 2, 33},   {999, 5, 42},   {1000, 1, 20}, {2500, 3, 16}, {3000, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShooterRules::bestColorChance(c.level, c.plays), c.chance) << c.level << " / " << c.plays;
    // The play count comes from the store: any number of replays keeps the offer certain in
    // every band, instead of wrapping to a small or negative chance.
    for (int level : {50, 150, 250, 300, 2500})
        EXPECT_GE(ShooterRules::bestColorChance(level, INT_MAX), 100) << level;
}

// Neither ordered color is on the board, so the queue wins even over colors the board lacks. The
// calls take colors off `order` itself, and `searched` shows that the search did not run.
TEST(ShooterRulesTest, OrderColorsComeFirstAndStillConsumeADraw) {
    const std::set<BubbleColors> board{BubbleColors::Red, BubbleColors::Yellow};
    std::deque<BubbleColors> order{BubbleColors::Blue, BubbleColors::Purple};
    Draws draws{{5, 6, 7, 8, 9, 10}};
    bool searched = false;
    auto best = [&] {
        searched = true;
        return std::vector<BubbleColors>{};
    };
    EXPECT_EQ(ShooterRules::nextShooterColor(5, 1, board, order, draws.fn(), best), BubbleColors::Blue);
    EXPECT_EQ(draws.taken, 1u);
    EXPECT_EQ(ShooterRules::nextShooterColor(5, 1, board, order, draws.fn(), best), BubbleColors::Purple);
    EXPECT_EQ(draws.taken, 2u);
    EXPECT_TRUE(order.empty());
    EXPECT_FALSE(searched);
}

TEST(ShooterRulesTest, RandomBoardColorAscendingAndRedWhenEmpty) {
    const std::set<BubbleColors> board{BubbleColors::Cyan, BubbleColors::Red, BubbleColors::Green};
    Draws draws{{0, 1, 2, 4, -1}};
    auto fn = draws.fn();
    EXPECT_EQ(ShooterRules::randomBoardColor(board, fn), BubbleColors::Red);
    EXPECT_EQ(ShooterRules::randomBoardColor(board, fn), BubbleColors::Green);
    EXPECT_EQ(ShooterRules::randomBoardColor(board, fn), BubbleColors::Cyan);
    // The set iterates in ascending enum order, so draws index Red, Green, Cyan; 4 wraps to 4 mod
    // 3 = 1, Green.
    EXPECT_EQ(ShooterRules::randomBoardColor(board, fn), BubbleColors::Green);
    EXPECT_EQ(ShooterRules::randomBoardColor(board, fn), BubbleColors::Cyan);  // a negative draw wraps
    Draws none{{}};
    EXPECT_EQ(ShooterRules::randomBoardColor({}, none.fn()), BubbleColors::Red);
    EXPECT_EQ(none.taken, 0u);
}

// Level 99 gives a chance of 60, so a roll of 0 passes and 95 misses. The search offers two colors
// absent from the board, so the result tells which path was taken.
TEST(ShooterRulesTest, BestColorPicksBetweenTheTwoBest) {
    const std::set<BubbleColors> board{BubbleColors::Red, BubbleColors::Blue};
    std::deque<BubbleColors> order;
    auto best = [] { return std::vector<BubbleColors>{BubbleColors::Green, BubbleColors::Yellow}; };
    struct Case {
        std::vector<int> draws;
        BubbleColors expected;
    };
    // Draws: the random color, the chance roll, the even-odds roll, the pick.
    const Case cases[] = {
        {{1, 0, 10}, BubbleColors::Green},        // at most 49: the best
        {{1, 0, 60, 1}, BubbleColors::Yellow},    // above 49: either, by a further draw
        {{1, 0, 60, 2}, BubbleColors::Green},
        {{1, 95, 60, 1}, BubbleColors::Blue},     // the roll misses a 60 % chance: the random color
    };
    for (const Case& c : cases) {
        Draws d{c.draws};
        EXPECT_EQ(ShooterRules::nextShooterColor(99, 1, board, order, d.fn(), best), c.expected);
    }
    // The roll of 0 passes the chance of 99, yet an empty search result falls back to the random
    // color.
    Draws d{{0, 0}};
    auto noBest = [] { return std::vector<BubbleColors>{}; };
    EXPECT_EQ(ShooterRules::nextShooterColor(1, 1, board, order, d.fn(), noBest), BubbleColors::Red);
}

TEST(ShooterRulesTest, SwapNeedsATapOnTheShooterAndTwoShots) {
    EXPECT_TRUE(ShooterRules::canSwap(0, 0, 2, false, 2));
    EXPECT_TRUE(ShooterRules::canSwap(-99, -159, 2, false, 9));
    // Each refused call changes one argument of the first accepted call, so one condition is
    // tested at a time.
    EXPECT_FALSE(ShooterRules::canSwap(100, 0, 2, false, 2));
    EXPECT_FALSE(ShooterRules::canSwap(0, 30, 2, false, 2));
    EXPECT_FALSE(ShooterRules::canSwap(0, -160, 2, false, 2));
    EXPECT_FALSE(ShooterRules::canSwap(0, 0, 3, false, 2));
    EXPECT_FALSE(ShooterRules::canSwap(0, 0, 2, true, 2));
    EXPECT_FALSE(ShooterRules::canSwap(0, 0, 2, false, 1));
    EXPECT_EQ(ShooterRules::queueLook(1).currentShown, true);
    EXPECT_EQ(ShooterRules::queueLook(1).nextShown, false);
    EXPECT_EQ(ShooterRules::queueLook(0).currentShown, false);
}

}  // namespace
}  // namespace game
