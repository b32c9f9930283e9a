// The sweeping specials on small boards: the volcano's cone, the bee and its hive, the broom
// and the bird ball.
#include <gtest/gtest.h>

#include "game/bubbles/SkeletonBubbles.h"
#include "tests/game/board/specials/SpecialsFixture.h"

namespace boardtest {
namespace {

// Delay at which the hive goes, 1.57778 s after the bee starts. Each step through the comb adds
// 0.06 s, so a cell two steps from the hive goes at 1.69778 s.
constexpr float kHive = 0.77778f + 0.5f + 0.3f;

// The cone delays its marks by 0.3 s per row of height. From row 4, row 1 gets 3 * 0.3 = 0.9 s;
// the tall volcano in row 6 reaches row 1 at 5 * 0.3 = 1.5 s.
TEST_F(SpecialsTest, SweepSpecialsMarkTheirRegions) {
    const std::vector<MarkCase> cases = {
        {"volcano: obstacles in the cone go, color bubbles stay",
         {"RRRRRRRR", "ppRRRRR", "RRRRpRRR", "RRpRRRR", "RRRvRRRR"}, [this] { hooks().markVolcanoCone({3, 4}, 0.0f); },
         {"........", ".2.....", "....2...", "..2....", "...2...."},
         {{2, 3, 0.3f}, {4, 2, 0.6f}, {1, 1, 0.9f}, {0, 1, -1.0f}}},
        {"tall volcano reaches five rows", {"pRRRRRRR", "pRRRRRR", "RRRRRRRR", "RRRRRRR", "RRRRRRRR", "RRRRRRR", "RRRVRRRR"},
         [this] { hooks().markVolcanoCone({3, 6}, 0.0f); },
         {"........", "2......", "........", ".......", "........", ".......", "...2...."},
         {{0, 1, 1.5f}}},
        {"volcano sets off a bomb in its cone", {"RRRRRRRR", "RRRRRRR", "RRRRRRRR", "RRRbRRR", "RRRvRRRR"},
         [this] { hooks().markVolcanoCone({3, 4}, 0.0f); },
         {"........", ".......", "...22...", "..222..", "...22..."},
         {{3, 3, 0.3f}, {2, 3, 0.3f + 1.0f / 6.0f}}},
        {"a popped group ignites the volcano beside it", {"RRRRRRRR", "RRRRRRR", "RRRRRRRR", "RRRpRRR", "RRRvRRRR"},
         [this] {
             // Marks the red bubble by hand as if a match had already taken it; both fields are
             // needed, because a kind without a distance of at least 0 counts as unmarked.
             at(2, 4)->markKind = 1;
             at(2, 4)->markDistance = 2.0f;
             // The volcano is expected at 0.3 s although its neighbour carries 2.0, so the
             // neighbour's own delay is not added. The prop one row up follows at 0.6 s.
             hooks().igniteVolcanoesAround(at(2, 4));
         },
         {"........", ".......", "........", "...2...", "..12...."},
         {{3, 4, 0.3f}, {3, 3, 0.6f}}},
        {"bee flies to the hive and the comb around it goes", {"", "RRcch..", "....c...", "c......", ".e......"},
         [this] {
             // The comb cell in (0,3) touches the bee but not the comb around the hive, and it has
             // to stay unmarked.
             hooks().markBeeCells({1, 4}, 0.0f);
             auto* bee = dynamic_cast<game::BeeBubble*>(at(1, 4));
             // Stops this lambda before a null bee is dereferenced below.
             ASSERT_NE(bee, nullptr);
             EXPECT_EQ(bee->beeTarget.get(), at(4, 1));
             EXPECT_TRUE(bee->spread);
         },
         {"........", "..222..", "....2...", ".......", ".2......"},
         {{1, 4, 0.0f}, {4, 1, kHive}, {4, 2, kHive + 0.06f}, {3, 1, kHive + 0.06f}, {2, 1, kHive + 0.12f}, {0, 3, -1.0f}}},
        {"bee without a hive takes only itself", {"RRRRRRRR", "", ".e......"}, [this] { hooks().markBeeCells({1, 2}, 0.0f); },
         {"........", ".......", ".2......"},
         {}},
        {"broom sweeps from the left edge to the right", {"...m....", "", "RRRRRRRR"},
         [this] { hooks().markBroomSweep({3, 0}, 0.0f); },
         {"...2....", ".......", "eeeeeeee"},
         {{0, 2, 1.2f}, {1, 2, 1.22f}, {7, 2, 1.58f}}},
        {"broom backtracks out of a dead end", {"...m....", "..R....", "RRR....."},
         [this] { hooks().markBroomSweep({3, 0}, 0.0f); },
         {"...2....", "..e....", "eee....."},
         {{2, 2, 1.28f}, {2, 1, 1.34f}}},
        {"broom with nothing in the left column marks only itself", {"...m....", "", ".RRRRRRR"},
         [this] { hooks().markBroomSweep({3, 0}, 0.0f); },
         {"...2....", ".......", "........"},
         {}},
        {"bird takes the whole view, the middle first", {"RRRRRRRR", "RRTRRRR"},
         [this] {
             // The sweep takes no cell. Column 3 is the middle of the seven-cell row 1, and that
             // bubble goes first, at 1.8 s; being a rotator does not spare it.
             hooks().markBirdSweep();
             // Columns 3 and 4 lie equally far from the middle of the eight-cell row, so their
             // delays must match, while the corner goes later than both.
             EXPECT_NEAR(at(3, 0)->markDistance, at(4, 0)->markDistance, 1e-4);
             EXPECT_GT(at(0, 0)->markDistance, at(3, 0)->markDistance);
             EXPECT_GT(at(3, 0)->markDistance, 1.8f);
         },
         {"88888888", "8888888"},
         {{3, 1, 1.8f}}},
    };
    runCases(cases);
}

}  // namespace
}  // namespace boardtest
