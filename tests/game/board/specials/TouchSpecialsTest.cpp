// The touch specials and the reactions around a popped bubble, on small boards: what takes a
// shot, what turns to glass, where the slime goes, which bamboo segments crack, which helmets
// open and close, and what a pop does to its neighbours.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/board/LayerBoardPlay.h"
#include "game/board/specials/TouchSpecials.h"
#include "game/bubbles/ColorAdoptingBubbles.h"
#include "game/bubbles/ColorBubble.h"
#include "game/bubbles/CrackBubble.h"
#include "game/bubbles/CreatureBubbles.h"
#include "game/level/BubbleTopKind.h"
#include "tests/game/board/specials/SpecialsFixture.h"

namespace boardtest {
namespace {

using game::Bubble;
using game::BubbleColors;
using game::BubbleTopKind;

// Short names for two results of touchBlackHoleOrAbsorbBomb; a result of 0 means that nothing took
// the shot and it stays on the board.
constexpr int kSwallowed = game::TouchSpecials::kSwallowed;
constexpr int kAbsorbed = game::TouchSpecials::kAbsorbed;

// The case lambdas capture the helpers below by reference, which holds because runCases finishes
// before this function returns. The shot helper looks the cell up on each call, so after a shot is
// taken it gives the bubble that replaced it.
TEST_F(SpecialsTest, TouchSpecialsReactToALandedShot) {
    // The shot has landed in (3,2) in every case; its neighbours are (2,2), (4,2), (2,1), (3,1),
    // (2,3) and (3,3).
    auto shot = [this] { return at(3, 2); };
    // Advances the game in 60 Hz frames, so timed actions pass through their intermediate states
    // instead of jumping over them in one long step.
    auto frames = [this](double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) step(1.0 / 60.0);
    };
    const std::vector<MarkCase> cases = {
        {"black hole swallows the shot", {"", "...O...", "...R...."},
         [&] {
             // The pointer is kept because the cell holds a different bubble once the shot has
             // been swallowed.
             Bubble* s = shot();
             // With false as the last argument the call is a preview: it gives the result but
             // leaves the shot in its cell. With true the shot is really taken.
             EXPECT_EQ(hooks().touchBlackHoleOrAbsorbBomb(s, {3, 2}, false), kSwallowed);
             EXPECT_EQ(at(3, 2), s);
             EXPECT_EQ(hooks().touchBlackHoleOrAbsorbBomb(s, {3, 2}, true), kSwallowed);
             // The cell is not left null; an empty bubble takes the place of the shot.
             EXPECT_TRUE(at(3, 2)->isEmpty());
             // One preview and one real touch have happened; a preview that also used up a place
             // would leave a different number.
             EXPECT_EQ(dynamic_cast<game::BlackHoleBubble*>(at(3, 1))->capacity, 2);
         },
         {"........", "......."}, {{3, 1, -1.0f}}},
        {"black hole that fills up pops", {"", "...O...", "...R...."},
         [&] {
             // One place is left, so this shot fills the hole, which is then marked with kind 2 to
             // go after 0.8 s.
             dynamic_cast<game::BlackHoleBubble*>(at(3, 1))->capacity = 1;
             EXPECT_EQ(hooks().touchBlackHoleOrAbsorbBomb(shot(), {3, 2}, true), kSwallowed);
         },
         {"........", "...2..."}, {{3, 1, 0.8f}}},
        {"a full black hole leaves the shot to match", {"", "...O...", "...R...."},
         [&] {
             // A capacity of 0 means that the hole takes nothing more, even when the call is not a
             // preview.
             dynamic_cast<game::BlackHoleBubble*>(at(3, 1))->capacity = 0;
             Bubble* s = shot();
             EXPECT_EQ(hooks().touchBlackHoleOrAbsorbBomb(s, {3, 2}, true), 0);
             EXPECT_EQ(at(3, 2), s);
         },
         {}, {}},
        {"absorb bomb eats the shot", {"", "...@...", "...R...."},
         [&] {
             EXPECT_EQ(hooks().touchBlackHoleOrAbsorbBomb(shot(), {3, 2}, true), kAbsorbed);
             EXPECT_TRUE(at(3, 2)->isEmpty());
         },
         {"........", "......."}, {}},
        {"absorb bomb blows up after its third meal", {"RRRRRRRR", "RRR@RRR", "RRRRRRRR", "RRRRRRR"},
         [&] {
             // With two already eaten, this shot is the third and sets off the blast. It starts at
             // 0.5 s and spreads by 1/3 s per ring: (2,1) goes at about 0.83 s and (1,1) at about
             // 1.17 s. The cell of the eaten shot stays unmarked.
             dynamic_cast<game::ManEaterBubble*>(at(3, 1))->eaten = 2;
             EXPECT_EQ(hooks().touchBlackHoleOrAbsorbBomb(shot(), {3, 2}, true), game::TouchSpecials::kAbsorbBombWent);
         },
         {}, {{3, 1, 0.5f}, {2, 1, 0.5f + 1.0f / 3.0f}, {1, 1, 0.5f + 2.0f / 3.0f}, {3, 2, -1.0f}}},
        {"beside a black hole and an absorb bomb: the preview answers for the later, the first takes the shot",
         {"", "", "..ORr..."},
         [&] {
             // Replaces the rainbow that the picture puts in (4,2), so the shot has the black hole
             // on its left and the absorb bomb on its right.
             put({4, 2}, game::createBubbleOfKind(63));
             // The two calls disagree on purpose: the preview keeps the answer of the last
             // neighbour that would take the shot, the real call stops at the first. The bomb's
             // count of 0 shows that it got nothing.
             EXPECT_EQ(hooks().touchBlackHoleOrAbsorbBomb(shot(), {3, 2}, false), kAbsorbed);
             EXPECT_EQ(hooks().touchBlackHoleOrAbsorbBomb(shot(), {3, 2}, true), kSwallowed);
             EXPECT_EQ(dynamic_cast<game::ManEaterBubble*>(at(4, 2))->eaten, 0);
         },
         {}, {}},
        {"color lock turns two rings to glass, ring by ring", {"RRRRRRRR", "RRRRRRR", "RRRKRRRR", "RRRRRRR", "RRRRRRRR"},
         [&] {
             at(4, 2)->markDistance = 0.0f;  // already on its way: stays as it is
             hooks().turnAreaToGlass({3, 2}, BubbleColors::Red);
             // At 0.4 s the centre has turned to glass (type 40) but its neighbour is still a
             // color bubble (type 1). By 0.9 s both rings have turned.
             frames(0.4);
             EXPECT_EQ(at(3, 2)->type, 40);
             EXPECT_EQ(at(2, 2)->type, 1);
             frames(0.5);
             // The first entry names std::pair so that the list has an element type. (2,2) and
             // (3,1) are in the first ring, the others in the second; (5,2) turns although the
             // marked (4,2) lies between it and the centre.
             for (const auto& [c, r] : {std::pair{2, 2}, {3, 1}, {1, 2}, {5, 2}, {3, 0}, {3, 4}}) EXPECT_EQ(at(c, r)->type, 40);
             EXPECT_EQ(at(4, 2)->type, 1);
             // Columns 0 and 7 are three and four cells from the centre, outside the two rings.
             EXPECT_EQ(at(0, 2)->type, 1);
             EXPECT_EQ(at(7, 2)->type, 1);
         },
         {}, {}},
        {"bamboo: the segments below the hit crack, a worn one breaks", {"", "", "-----..."},
         [&] {
             // At stage 2 the next crack breaks the segment, which shows as a mark of kind 0
             // without delay. The fresh segments only go from stage 0 to 1.
             dynamic_cast<game::CrackBubble*>(at(1, 2))->crackStage = 2;
             EXPECT_TRUE(game::TouchSpecials(*layer_).hitBamboo(at(3, 2)));
             EXPECT_EQ(dynamic_cast<game::CrackBubble*>(at(2, 2))->crackStage, 1);
             // The crack runs on past the breaking segment in column 1 and reaches the end of the
             // stalk.
             EXPECT_EQ(dynamic_cast<game::CrackBubble*>(at(0, 2))->crackStage, 1);
             // Column 4 lies on the other side of the hit and keeps its stage.
             EXPECT_EQ(dynamic_cast<game::CrackBubble*>(at(4, 2))->crackStage, 0);
             // Column 0 ends the stalk, so there is no segment below it to crack and the hit
             // reports false.
             EXPECT_FALSE(game::TouchSpecials(*layer_).hitBamboo(at(0, 2)));
         },
         {"........", ".......", ".0......"}, {{1, 2, 0.0f}}},
        {"helmets open beside the shot and close elsewhere", {"", "", "RRRR....", "", ".......R"},
         [&] {
             for (const auto& [c, r] : {std::pair{2, 2}, {0, 2}, {7, 4}}) {
                 at(c, r)->setTop(BubbleTopKind::Helmet, true);
                 at(c, r)->refreshView();
             }
             // These two start open (state 1), so that closing them to 0 is a visible change; the
             // one beside the shot starts closed and has to open.
             at(0, 2)->helmetState = 1;
             at(7, 4)->helmetState = 1;
             hooks().touchHelmet({3, 2});
             EXPECT_EQ(at(2, 2)->helmetState, 1);
             EXPECT_EQ(at(0, 2)->helmetState, 0);
             EXPECT_EQ(at(7, 4)->helmetState, 0);
         },
         {}, {}},
        {"a touch lifts the covers beside it", {"", "", "RRRR...."},
         [&] {
             // Column 2 touches the shot in column 3 and column 0 does not, so only the first
             // loses its shell.
             for (const int c : {0, 2}) at(c, 2)->setTop(BubbleTopKind::Shell, true);
             hooks().checkCloudTouch({3, 2});
             EXPECT_FALSE(at(2, 2)->hasTop(BubbleTopKind::Shell));
             EXPECT_TRUE(at(0, 2)->hasTop(BubbleTopKind::Shell));
         },
         {}, {}},
        {"slime jumps to a plain bubble higher up", {"RRRRRRRR", "RRRRRRR", "", "", "...R...."},
         [&] {
             Bubble* carrier = at(3, 4);
             carrier->setTop(BubbleTopKind::AlienMonster, true);
             carrier->alienCount = 1;
             hooks().moveSlimeToNext(carrier);
             // The test does not fix which bubble the slime picks, so it counts over both upper
             // rows. A markDistance of -2 reserves a cell during the choice, and no such value may
             // be left behind.
             int slimed = 0, reserved = 0;
             for (int r = 0; r < 2; ++r)
                 for (int c = 0; c < layer_->geometry.rowWidth(r); ++c) {
                     slimed += at(c, r)->hasTop(BubbleTopKind::AlienMonster) ? 1 : 0;
                     reserved += at(c, r)->markDistance == -2.0f ? 1 : 0;
                 }
             EXPECT_EQ(slimed, 1);
             EXPECT_EQ(reserved, 0);
             // The new carrier has its slime at once; the old one is checked after a second, when
             // the jump has had time to finish.
             frames(1.0);
             EXPECT_FALSE(carrier->hasTop(BubbleTopKind::AlienMonster));
         },
         {}, {}},
        {"slime with nowhere higher to go vanishes", {"", "", "", "", "RRRR...."},
         [&] {
             Bubble* carrier = at(3, 4);
             carrier->setTop(BubbleTopKind::AlienMonster, true);
             carrier->alienCount = 1;
             // Row 4 holds the only bubbles and none is higher. The slime is gone without a frame
             // passing, and the neighbour in the same row does not get it.
             hooks().moveSlimeToNext(carrier);
             EXPECT_FALSE(carrier->hasTop(BubbleTopKind::AlienMonster));
             EXPECT_FALSE(at(2, 4)->hasTop(BubbleTopKind::AlienMonster));
         },
         {}, {}},
    };
    runCases(cases);
}

// The reaction runs while the popped bubble is still in its cell. The pop helper reads that cell
// when called, so a case can first put another bubble there, as the special color case does.
TEST_F(SpecialsTest, APoppedBubbleChangesItsNeighbours) {
    // The popped bubble is the red one in (3,2).
    auto pop = [this] { hooks().reactAroundRemoved(at(3, 2)); };
    const std::vector<MarkCase> cases = {
        {"ice melts and a gift opens into a special", {"", "", "..RR...."},
         [&] {
             at(2, 2)->setTop(BubbleTopKind::Ice, true);
             put({4, 2}, game::createBubbleOfKind(29));
             // Fixes the random draw before the pop, so the gift opens into a known kind: 60 gives
             // type 8.
             game::LayerBoardPlay::rands = {60};
             pop();
             EXPECT_FALSE(at(2, 2)->hasTop(BubbleTopKind::Ice));
             EXPECT_EQ(at(4, 2)->type, 8);
         },
         {}, {}},
        {"a roped group comes loose at once", {"", "", "...RRR.R"},
         [&] {
             // Columns 3 to 5 form one connected group and column 6 is empty. Column 5 does not
             // touch the popped bubble and comes loose through column 4; column 7 stays tied
             // behind the gap.
             for (const int c : {3, 4, 5, 7}) at(c, 2)->ropeStage = 1;
             pop();
             for (const int c : {3, 4, 5}) EXPECT_EQ(at(c, 2)->ropeStage, 0);
             EXPECT_EQ(at(7, 2)->ropeStage, 1);
         },
         {}, {}},
        {"hidden and borrowed colors take the popped color", {"YYYYYYYY", "", "...R...."},
         [&] {
             put({2, 2}, game::ColorBubbleKind11::create());
             put({4, 2}, game::ColorBubbleKind22::create());
             pop();
             EXPECT_EQ(at(2, 2)->type, 1);
             EXPECT_EQ(at(2, 2)->color(), BubbleColors::Red);
             EXPECT_EQ(at(4, 2)->type, 1);
             EXPECT_EQ(at(4, 2)->color(), BubbleColors::Red);
             // The recolored cell has to be queued for another match check, since its new color
             // may complete a group.
             const auto& again = cycle_->rematchCells;
             EXPECT_NE(std::find(again.begin(), again.end(), game::GridIndex{2, 2}), again.end());
         },
         {}, {}},
        {"the special color hands on a color of the board", {"YYYYYYYY", "", "...R...."},
         [&] {
             put({3, 2}, game::ColorBubble::create(BubbleColors::Special));
             put({2, 2}, game::ColorBubbleKind11::create());
             // The color list is rebuilt after the red bubble has been replaced. The yellow row is
             // then the one plain color on the board, which makes the result certain.
             layer_->rebuildBoardColors();
             pop();
             EXPECT_EQ(at(2, 2)->color(), BubbleColors::Yellow);
         },
         {}, {}},
        {"helmets break and tied ropes loosen beside a pop", {"", "", "..RRR..."},
         [&] {
             at(2, 2)->setTop(BubbleTopKind::Helmet, true);
             at(2, 2)->refreshView();
             // Stage 2 takes two pops to undo: this one lowers it to 1, and the next would free
             // the bubble.
             at(4, 2)->ropeStage = 2;
             pop();
             EXPECT_FALSE(at(2, 2)->hasTop(BubbleTopKind::Helmet));
             EXPECT_EQ(at(4, 2)->ropeStage, 1);
         },
         {}, {}},
        {"a popped prop changes no colors", {"", "", "..RpR..."},
         [&] {
             // The popped bubble is a prop with no color to pass on, so the neighbour has to keep
             // type 11.
             put({2, 2}, game::ColorBubbleKind11::create());
             pop();
             EXPECT_EQ(at(2, 2)->type, 11);
         },
         {}, {}},
    };
    runCases(cases);
}

}  // namespace
}  // namespace boardtest
