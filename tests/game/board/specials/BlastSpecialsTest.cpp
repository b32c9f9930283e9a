// The blast specials on small boards: which cells the bomb, the big bomb, the direction ray,
// the rocket, the random walk and the cauldron mark, with which kind and delay, and what they
// leave standing.
#include <gtest/gtest.h>

#include "game/board/LayerBoardPlay.h"
#include "game/bubbles/CreatureBubbles.h"
#include "game/bubbles/TurningBubbles.h"
#include "tests/game/board/specials/SpecialsFixture.h"

namespace boardtest {
namespace {

// Ring step of a plain bomb: started at 0.5 s, its neighbours go at 0.5 + 1/6. A bomb caught in
// the ring adds another step, so the chain along row 0 reaches column 7 after 7/6 s.
constexpr float kSixth = 1.0f / 6.0f;
// The big bomb takes one third of a second per ring, so its outer ring goes at 2/3.
constexpr float kThird = 1.0f / 3.0f;

// Each case gives a board, the call that marks it, the expected picture of marks ('.' for an
// unmarked cell) and chosen cells with their delays, where -1 stands for no delay set. Odd rows
// hold seven cells, so their pictures are one character shorter.
TEST_F(SpecialsTest, BlastSpecialsMarkTheirAreas) {
    const std::vector<std::string> full5 = redRows(5);
    // The lambdas capture the fixture and run later, so at() and layer_ refer to the board of
    // their own case. A cell reached twice keeps the earlier delay: {3, 1} touches both bombs of
    // the two-bomb case and stays at 1/6. Rays take 0.0625 s per cell and count the empty ones, so
    // {5, 2}, four cells from {1, 2}, goes at 0.25.
    const std::vector<MarkCase> cases = {
        {"bomb ring", withRow(full5, 2, "RRRbRRRR"), [this] { hooks().markBombRing({3, 2}, 0.5f); },
         {"........", "..22...", "..222...", "..22...", "........"},
         {{3, 2, 0.5f}, {2, 2, 0.5f + kSixth}, {2, 1, 0.5f + kSixth}, {3, 3, 0.5f + kSixth}}},
        {"a rotator shields a ring cell", withRow(full5, 2, "RRRbRRTR"), [this] { hooks().markBombRing({3, 2}, 0.0f); },
         {"........", "..22...", "..22....", "..22...", "........"},
         {{4, 2, -1.0f}}},
        {"a bomb in the ring goes off with its own delay", withRow(full5, 2, "RRRbbRRR"),
         [this] { hooks().markBombRing({3, 2}, 0.0f); },
         {"........", "..222..", "..2222..", "..222..", "........"},
         {{4, 2, kSixth}, {5, 2, 2 * kSixth}, {4, 1, 2 * kSixth}, {3, 1, kSixth}}},
        {"a field of bombs goes as one chain", {"bbbbbbbb", "bbbbbbb", "bbbbbbbb", "bbbbbbb", "bbbbbbbb", "bbbbbbb"},
         [this] { hooks().markBombRing({0, 0}, 0.0f); },
         {"22222222", "2222222", "22222222", "2222222", "22222222", "2222222", "........"},
         {{1, 0, kSixth}, {7, 0, 7 * kSixth}}},
        {"big bomb: two rings", {"RRRRRRRR", "RRRRRRR", "RRRRRRRR", "RRRRRRR", "RRRfRRRR", "RRRRRRR", "RRRRRRRR", "RRRRRRR"},
         [this] { hooks().markBigBombArea({3, 4}, 0.0f); },
         {"........", ".......", "..222...", ".2222..", ".22222..", ".2222..", "..222...", "......."},
         {{3, 4, 0.0f}, {2, 4, kThird}, {3, 5, kThird}, {1, 4, 2 * kThird}, {3, 2, 2 * kThird}, {4, 6, 2 * kThird}}},
        {"ray to the right passes empty cells", withRow(full5, 2, "R>R..RRR"),
         [this] { hooks().markDirectionRay({1, 2}, 0.0f); },
         {"........", ".......", ".22..222", ".......", "........"},
         {{1, 2, 0.0f}, {2, 2, 0.0625f}, {5, 2, 0.25f}, {7, 2, 0.375f}}},
        {"ray up and to the right", withRow(full5, 4, "RR/RRRRR"), [this] { hooks().markDirectionRay({2, 4}, 0.0f); },
         {"....2...", "...2...", "...2....", "..2....", "..2....."},
         {{2, 3, 0.0625f}, {3, 2, 0.125f}, {4, 0, 0.25f}}},
        {"a ray needs a direction bubble", full5, [this] { hooks().markDirectionRay({2, 2}, 0.0f); },
         {"........", ".......", "........", ".......", "........"},
         {}},
        {"rocket flies over empty cells and blasts where it stops", withRow(full5, 2, "k..RRRRR"),
         [this] {
             hooks().markRocketPath({0, 2}, 0.0f);
             // Marking leaves the rocket in its cell, so its flight data can be read there
             // afterwards.
             const auto* rocket = dynamic_cast<const game::DirectionalBlastBubble*>(at(0, 2));
             // A failed assertion leaves only this lambda, but that is enough to keep the reads
             // below off a null pointer.
             ASSERT_NE(rocket, nullptr);
             // The flight ends on the last empty cell, {2, 2}, just before the red bubble in
             // column 3.
             EXPECT_EQ(rocket->flightTarget, layer_->cellPosition({2, 2}));
             // Two cells at 5/60 s each make 10/60; the blast adds 1/6, which gives the 1/3
             // expected for {3, 2}.
             EXPECT_NEAR(rocket->flightTime, 10.0f / 60.0f, 1e-5);
         },
         {"........", ".22....", "2..2....", ".22....", "........"},
         {{0, 2, 0.0f}, {3, 2, kThird}, {1, 1, kThird}}},
        {"rocket that cannot move blasts its own neighbours", withRow(full5, 2, "kRRRRRRR"),
         [this] { hooks().markRocketPath({0, 2}, 0.0f); },
         {"........", "2......", "22......", "2......", "........"},
         {{1, 2, kSixth}, {0, 1, kSixth}}},
        {"rocket takes the leaf on its way", {"", "", "klRRRRRR"}, [this] { hooks().markRocketPath({0, 2}, 0.0f); },
         {"........", ".......", "222....."},
         {{1, 2, 5.0f / 60.0f}, {2, 2, 0.25f}}},
        {"random walk of three steps", full5,
         [this] {
             // Fixed draws make the walk repeatable: here it goes right from column 3 to column 6,
             // one step every 10/60 s.
             game::LayerBoardPlay::rands = {1, 0, 1, 1};
             hooks().markRandomWalk3({3, 2});
         },
         {"........", ".......", "...dddd.", ".......", "........"},
         {{3, 2, 0.0f}, {4, 2, 10.0f / 60.0f}, {5, 2, 20.0f / 60.0f}, {6, 2, 30.0f / 60.0f}}},
        {"random walk among empty cells stays on its cell", {"", "", "...R...."}, [this] { hooks().markRandomWalk3({3, 2}); },
         {"........", ".......", "...d....", "......."},
         {}},
        {"cauldron drops to the first row it can mark", {"RRRRRRRR", "RRRuRRR", "........", "RRRRRRR"},
         [this] { EXPECT_TRUE(hooks().dropCauldrons()); },
         {"........", ".......", "........", "...c..."},
         {{3, 3, 14.0f / 60.0f}}},
        {"cauldron in the last stored row", {"RRRRRRRR"},
         [this] {
             // The board stores more rows than the picture shows, so the last one is found through
             // rows.
             put({0, layer_->rows - 1}, game::createBubbleOfKind(61));
             // The cauldron was put in after the board was opened, so the board is surveyed again
             // before the drop.
             cycle_->hold.surveyBoard();
             // With no row below it, the cauldron has nothing to mark and the call reports false.
             EXPECT_FALSE(hooks().dropCauldrons());
         },
         {"........", "......."},
         {}},
    };
    runCases(cases);
}

// Through the whole shot cycle: a shot that lands beside a bomb sets it off, and the ring goes
// with the shot while the rest of the board stays.
TEST_F(SpecialsTest, AShotBesideABombTakesItsRing) {
    ASSERT_NE(openSpecials({"RRRbRRRR", "YY.YYYY"}), nullptr);
    // Green matches nothing on this board, so whatever disappears is the bomb's doing.
    ASSERT_TRUE(shootAt({2, 1}, game::BubbleColors::Green));
    ASSERT_TRUE(waitForTurn());
    // The bomb at {3, 0} takes columns 2 to 4 of row 0 and columns 2 and 3 of row 1, the landed
    // shot among them.
    EXPECT_EQ(picture(2), (std::vector<std::string>{"RR...RRR", "YY..YYY"}));
}

}  // namespace
}  // namespace boardtest
