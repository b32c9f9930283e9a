// The line specials on small boards: the row line, the column above and the cannon's line.
#include <gtest/gtest.h>

#include "game/board/LayerBoardPlay.h"
#include "tests/game/board/specials/SpecialsFixture.h"

namespace boardtest {
namespace {

// Delay a row line adds per column away from the special: with the special in column 3, column 0
// waits 3 steps (0.35 s) and column 7 waits 4 (about 0.47 s).
constexpr float kRowStep = 7.0f / 60.0f;
// Delay per row of height in a column mark, so six rows up is 6 * 11/60 = 1.1 s.
constexpr float kColumnStep = 11.0f / 60.0f;

TEST_F(SpecialsTest, LineSpecialsMarkTheirLines) {
    const std::vector<std::string> full5 = redRows(5);
    const std::vector<std::string> full10 = redRows(10);
    // The lambdas capture this and read the board when they run, because runCases opens each board
    // just before calling them.
    const std::vector<MarkCase> cases = {
        {"row line, sent off sideways", withRow(full5, 2, "RR.wRR.R"),
         [this] {
             // Column 7 is expected at 4 steps although column 6 is empty, so a gap neither stops
             // the line nor shortens the delay.
             hooks().markRowLine({3, 2}, 0.0f);
             // The tag holds the side a bubble is sent to: 90 right of the special, -90 left of
             // it.
             EXPECT_EQ(at(5, 2)->getTag(), 90);
             EXPECT_EQ(at(0, 2)->getTag(), -90);
         },
         {"........", ".......", "55.555.5", ".......", "........"},
         {{3, 2, 0.0f}, {4, 2, kRowStep}, {0, 2, 3 * kRowStep}, {7, 2, 4 * kRowStep}}},
        {"row line: shielded bubbles stay, the rotator goes", withRow(full5, 2, "RRRwRRTR"), [this] { hooks().markRowLine({3, 2}, 0.0f); },
         {"........", ".......", "5555..5.", ".......", "........"},
         {{5, 2, -1.0f}, {6, 2, 3 * kRowStep}}},
        {"column of six rows above", full10, [this] {
             put({3, 8}, game::createBubbleOfKind(8));
             // From row 8 the mark reaches row 8 - 6 = 2, so rows 1 and 0 stay unmarked.
             hooks().markColumnAbove({3, 8}, 0.0f);
         },
         {"........", ".......", "...6....", "...6...", "...6....", "...6...", "...6....", "...6...", "...6....", "......."},
         {{3, 8, 0.0f}, {3, 7, kColumnStep}, {3, 2, 6 * kColumnStep}}},
        {"column at the right edge skips the shorter rows", withRow(full5, 4, "RRRRRRRg"),
         [this] { hooks().markColumnAbove({7, 4}, 0.0f); },
         {".......6", ".......", ".......6", ".......", ".......6"},
         {{7, 2, 2 * kColumnStep}, {7, 0, 4 * kColumnStep}}},
        {"column in the top row marks only itself", withRow(full5, 0, "RRRgRRRR"),
         [this] { hooks().markColumnAbove({3, 0}, 0.0f); },
         {"...6....", ".......", "........"},
         {}},
        {"cannon line straight up takes the two cells nearest the aim", {"RRRRRRRR", "", "RRRRRRRR", "", "RRRRRRRR"},
         [this] {
             // The line starts from this pose, so it has to be set before markCannonLine runs.
             game::LayerBoardPlay::bottomBubblePoses = {{360.0f, 150.0f}};
             // Two cells in each of the three filled rows make 6; the empty rows 1 and 3 add
             // nothing.
             EXPECT_EQ(hooks().markCannonLine(0.0f), 6);
         },
         {"...11...", ".......", "...11...", ".......", "...11..."},
         {{3, 0, 0.0f}, {4, 4, 0.0f}}},
        {"cannon line on an empty board", {},
         [this] { EXPECT_EQ(hooks().markCannonLine(10.0f), 0); },
         {"........", "......."},
         {}},
    };
    runCases(cases);
}

}  // namespace
}  // namespace boardtest
