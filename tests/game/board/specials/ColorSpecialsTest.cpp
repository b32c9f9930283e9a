// The color specials on small boards: the rainbow's wave, the bottle, the magic ball's
// color, the glass group and the color flood.
#include <gtest/gtest.h>

#include "game/board/InLevelBoosters.h"
#include "game/board/LayerBoosterBall.h"
#include "game/board/specials/SpecialHooks.h"
#include "game/bubbles/PlainBubbles.h"
#include "tests/game/board/specials/SpecialsFixture.h"

namespace boardtest {
namespace {

using game::BubbleColors;

// Gives null when the bubble is of another kind, so a wrong letter in a board picture shows up as
// a failed check.
game::BubbleType14* bottleAt(game::Bubble* b) { return dynamic_cast<game::BubbleType14*>(b); }

TEST_F(SpecialsTest, ColorSpecialsFollowTheirColors) {
    // The rainbow's wave adds 0.06 s per cell: {7, 2} is four cells from {3, 2} and goes at 0.24.
    // The green row touches no neighbour of the rainbow and stays. The magic color's delay is
    // instead the straight distance in columns and rows, so {0, 0} seen from {3, 2} gets the root
    // of 9 + 4, about 3.606. Glass has no step at all: the whole connected group shares the start
    // delay, and the piece at {4, 2}, cut off by a gap, stays unmarked.
    const std::vector<MarkCase> cases = {
        {"rainbow: its neighbours, then a wave through each color",
         {"YYYYYYYY", "YYYYYYY", "RRRrBBBB", "YYYYYYY", "GGGGGGGG"}, [this] { hooks().markRainbowSpread({3, 2}, 0.0f); },
         {"77777777", "7777777", "77777777", "7777777", "........"},
         {{3, 2, 0.0f}, {2, 2, 0.06f}, {4, 2, 0.06f}, {0, 2, 0.18f}, {7, 2, 0.24f}, {2, 1, 0.06f}, {0, 0, 0.24f},
          {6, 3, 0.24f}}},
        {"rainbow shot on an empty cell starts the wave there", {"", "RR.YY..."},
         [this] { hooks().markRainbowSpread({2, 1}, 0.0f); },
         {"........", "77.77.."},
         {{1, 1, 0.06f}, {0, 1, 0.12f}, {3, 1, 0.06f}, {4, 1, 0.12f}}},
        {"rainbow: a shielded bubble stays out of the wave", {"", "", "RRRrRRTR"},
         [this] { hooks().markRainbowSpread({3, 2}, 0.0f); },
         {"........", ".......", "7777...."},
         {{0, 2, 0.18f}}},
        {"rainbow stops after twenty sweeps", // a wave against the sweep order takes one sweep a cell
         {"RRRRRRRr", "Rpppppp", "RRRRRRRR", "ppppppR", "RRRRRRRR", "Rpppppp", "RRRRRRRR", "ppppppR", "RRRRRRRR"},
         [this] { hooks().markRainbowSpread({7, 0}, 0.0f); },
         {"77777777", "7.....7", "77777777", "......7", "77777777", "7......", "77777777", "......7", ".....777"},
         {{0, 0, 0.42f}, {0, 2, 0.48f}, {0, 8, -1.0f}}},
        {"bottle takes its color", {"RRYYRRYY", "YYYYYYY", "RRRoRRRR"},
         [this] {
             auto* bottle = bottleAt(at(3, 2));
             ASSERT_NE(bottle, nullptr);
             // The color has to be set before the call, since a bottle without one draws its own,
             // as the next case shows.
             bottle->touchColor = BubbleColors::Red;
             hooks().markBottleColor({3, 2}, 0.0f);
             // Four reds in row 0 and seven in row 2; the bottle itself is not counted.
             EXPECT_EQ(bottle->targets.size(), 11u);
             // A target carries a tag from 0 to 19.
             EXPECT_GE(at(0, 0)->getTag(), 0);
             EXPECT_LT(at(0, 0)->getTag(), 20);
         },
         {"22..22..", ".......", "22222222"},
         {{3, 2, 0.0f}, {0, 0, 7.0f / 6.0f}, {7, 2, 7.0f / 6.0f}}},
        {"bottle without a color draws one of the board", {"YYYYYYYY", "...o..."},
         [this] {
             hooks().markBottleColor({3, 1}, 0.5f);
             // Yellow is the only color on this board, so the result is certain whatever the draw.
             EXPECT_EQ(bottleAt(at(3, 1))->touchColor, BubbleColors::Yellow);
         },
         {"22222222", "...2..."},
         {{0, 0, 0.5f + 7.0f / 6.0f}}},
        {"magic color: delays by distance, kinds left alone", {"R.......", "", "RRR.RRRR"},
         [this] { hooks().markMagicColor({3, 2}, BubbleColors::Red); },
         {"0.......", ".......", "000.0000"},
         {{4, 2, 1.0f}, {0, 2, 3.0f}, {0, 0, 3.6055512f}}},
        {"glass group goes with one delay", {"", "", "xxx.x...", "x......"},
         [this] { hooks().markGlassGroup({0, 2}, 0.5f); },
         {"........", ".......", "000.....", "0......"},
         {{2, 2, 0.5f}, {0, 3, 0.5f}, {4, 2, -1.0f}}},
        {"color flood counts steps from the start", {"RRRYYYYY", "R......"},
         [this] {
             auto* specials = dynamic_cast<game::SpecialHooks*>(&hooks());
             ASSERT_NE(specials, nullptr);
             // The start cell counts as step 0 and is listed too, so three more reds make four
             // entries.
             const auto listed = specials->floodColorDistances({0, 0}, BubbleColors::Red);
             // The size is asserted first because front() on an empty list is undefined.
             ASSERT_EQ(listed.size(), 4u);
             EXPECT_EQ(listed.front(), at(0, 0));
         },
         {"111.....", "1......"},
         {{0, 0, 0.0f}, {1, 0, 1.0f}, {2, 0, 2.0f}, {0, 1, 1.0f}}},
    };
    runCases(cases);
}

// Through the shot cycle: the magic ball takes the color of the bubble it hits and clears
// that color from the view.
TEST_F(SpecialsTest, TheMagicBallTakesTheColorItHits) {
    ASSERT_NE(openSpecials({"RRYYGGBB", "YYYYRRR"}), nullptr);
    // The ball has to be armed before the shot that uses it.
    game::InLevelBoosters::armEarnedBall(*layer_, game::LayerBoosterBall::kMagic);
    // The target cell holds a yellow bubble; the red passed here must not decide what is cleared.
    ASSERT_TRUE(shootAt({2, 0}, BubbleColors::Red));
    ASSERT_TRUE(waitForTurn());
    // All six yellows go, while the reds of row 1 still hang from the greens and blues above them
    // and do not drop.
    EXPECT_EQ(picture(2), (std::vector<std::string>{"RR..GGBB", "....RRR"}));
}

}  // namespace
}  // namespace boardtest
