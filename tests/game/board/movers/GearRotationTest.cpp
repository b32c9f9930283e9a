// Gears, ring rotators, travelling markers and fans on fixture boards: which bubbles a ring
// carries where, when a ring may not turn, and where markers and wind go.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/board/movers/MoverHooks.h"
#include "game/bubbles/BubbleCatalogue.h"
#include "game/bubbles/GearBubble.h"
#include "game/bubbles/PlainBubbles.h"
#include "game/bubbles/SwitchingBubbles.h"
#include "game/bubbles/TurningBubbles.h"
#include "game/level/LevelDataStore.h"
#include "tests/game/board/ShotCycleFixture.h"

namespace boardtest {
namespace {

using game::GearRotation;
using game::GridIndex;

constexpr int kGearType = 36;
constexpr int kRingRotatorType = 48;

class GearTest : public ShotCycleTest {
protected:
    game::MoverHooks& hooks() { return dynamic_cast<game::MoverHooks&>(cycle_->specials()); }
    // The letters of the six ring places around `cell`, in ring order.
    std::string ringLetters(GridIndex cell) const {
        std::string out;
        for (const GridIndex& g : GearRotation::ring(cell)) out += letter(g.col, g.row);
        return out;
    }
    void putGear(GridIndex cell, int step) {
        game::GearBubble* gear = game::GearBubble::create(step);
        gear->direction = step;  // the level codes give +-1; the ring rule takes any step
        put(cell, gear);
    }
    void putSpinner(GridIndex cell, int type, int step) {
        if (type == kGearType) return putGear(cell, step);
        auto* rotator = game::RotatorBubbleKind48::create(step);
        rotator->direction = step;
        put(cell, rotator);
    }
    // How many cells of the stored board hold each bubble.
    std::map<const game::Bubble*, int> storedCounts() const {
        std::map<const game::Bubble*, int> out;
        for (const auto& row : layer_->board)
            for (const auto& b : row)
                if (b) ++out[b.get()];
        return out;
    }
    // Every bubble the board held is still stored exactly once, and each one's fields and
    // picture name the cell it is stored in.
    void expectSettled(const std::map<const game::Bubble*, int>& before) const {
        EXPECT_EQ(storedCounts(), before);
        for (int r = 0; r < layer_->rows; ++r)
            for (int c = 0; c < layer_->cols; ++c) {
                const game::Bubble* b = layer_->board[static_cast<size_t>(r)][static_cast<size_t>(c)].get();
                if (!b) continue;
                SCOPED_TRACE(testing::Message() << "cell " << c << "," << r);
                EXPECT_EQ(b->column, c);
                EXPECT_EQ(b->row, r);
                EXPECT_LT(b->getPosition().distance(layer_->cellPosition({c, r})), 0.5f);
            }
    }
};

TEST_F(GearTest, RingPlacesFollowTheRowParity) {
    // Odd row: the rows above and below are shifted left by half a cell.
    const auto odd = GearRotation::ring({3, 3});
    EXPECT_EQ(odd[0], (GridIndex{3, 2}));
    EXPECT_EQ(odd[1], (GridIndex{2, 3}));
    EXPECT_EQ(odd[2], (GridIndex{3, 4}));
    EXPECT_EQ(odd[3], (GridIndex{4, 4}));
    EXPECT_EQ(odd[4], (GridIndex{4, 3}));
    EXPECT_EQ(odd[5], (GridIndex{4, 2}));
    const auto even = GearRotation::ring({3, 2});
    EXPECT_EQ(even[0], (GridIndex{2, 1}));
    EXPECT_EQ(even[5], (GridIndex{3, 1}));
    EXPECT_EQ(even[2], (GridIndex{2, 3}));
}

TEST_F(GearTest, AGearCarriesItsSixNeighboursOnePlaceEachTurn) {
    struct Case {
        int step;
        const char* after;  // ring letters after one turn, from "RYGBPR"
    };
    // Place i goes to place (i + 6 - step) mod 6.
    for (const Case& c : {Case{1, "YGBPRR"}, Case{-1, "RRYGBP"}, Case{2, "GBPRRY"}}) {
        SCOPED_TRACE(c.step);
        // The ring of (3, 3) in ring order: R at (3, 2), Y (2, 3), G (3, 4), B (4, 4), P (4, 3), R (4, 2).
        ASSERT_NE(openBoard({"BBBBBBBB", "BBBBBBB", "BBBRRBBB", "BBY.PBB", "BBBGBBBB"}), nullptr);
        const GridIndex centre{3, 3};
        const char* start = "RYGBPR";
        const auto places = GearRotation::ring(centre);
        putGear(centre, c.step);
        ASSERT_EQ(ringLetters(centre), start);
        EXPECT_TRUE(hooks().rotateGears());
        // Stored at once; the pictures arrive 0.33 s later.
        EXPECT_EQ(ringLetters(centre), c.after);
        step(0.4);
        for (const GridIndex& g : places) {
            EXPECT_EQ(at(g.col, g.row)->column, g.col);
            EXPECT_EQ(at(g.col, g.row)->row, g.row);
            EXPECT_LT(at(g.col, g.row)->getPosition().distance(layer_->cellPosition(g)), 0.5f);
        }
        EXPECT_EQ(at(centre.col, centre.row)->type, kGearType);
    }
}

TEST_F(GearTest, RingsOffTheBoardOrWithAnotherGearDoNotTurn) {
    ASSERT_NE(openBoard({"RYGBPRYG", "YGBPRYG", "GBPRYGBP", "BPRYGBP", "PRYGBPRY"}), nullptr);
    // A gear at the left edge: two of its places lie off the board.
    putGear({0, 2}, 1);
    // Two gears side by side: the bubbles between them are carried by neither.
    putGear({4, 3}, 1);
    putGear({5, 3}, 1);
    const auto before = picture(5);
    EXPECT_TRUE(hooks().rotateGears());  // the gears themselves still turn
    EXPECT_EQ(picture(5), before);
}

TEST_F(GearTest, OverlappingRingsTurnOneAfterAnotherInScanOrder) {
    struct Mark {
        GridIndex from, to;
    };
    struct Case {
        const char* name;
        GridIndex first;  // the one scanned first (lower row, or further left)
        int firstType, firstStep;
        GridIndex second;
        int secondType, secondStep;
        std::vector<Mark> marks;
    };
    const std::vector<Case> cases{
        // One shared cell, (3, 3): what the left gear puts there the right one carries on.
        {"in a row", {2, 3}, kGearType, 1, {4, 3}, kGearType, 1,
         {{{3, 2}, {4, 2}}, {{3, 3}, {3, 4}}, {{2, 2}, {3, 2}}}},
        // Two shared cells, (3, 2) and (2, 3); the lower gear turns first. What it puts into
        // (3, 2) the upper one brings back to (2, 3).
        {"bent", {3, 3}, kGearType, 1, {2, 2}, kGearType, 1,
         {{{2, 3}, {2, 3}}, {{3, 4}, {1, 3}}, {{3, 2}, {4, 2}}, {{2, 1}, {3, 2}}}},
        {"opposite steps", {3, 3}, kGearType, 1, {2, 2}, kGearType, -1, {{{3, 4}, {3, 2}}, {{2, 3}, {2, 1}}}},
        {"gear and ring rotator", {2, 3}, kGearType, -1, {4, 3}, kRingRotatorType, 1, {{{3, 4}, {4, 2}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(openBoard({"RYGBPRYG", "YGBPRYG", "GBPRYGBP", "BPRYGBP", "PRYGBPRY", "RYGBPRY"}), nullptr);
        putSpinner(c.first, c.firstType, c.firstStep);
        putSpinner(c.second, c.secondType, c.secondStep);
        std::vector<const game::Bubble*> marked;
        for (const Mark& m : c.marks) marked.push_back(at(m.from.col, m.from.row));
        const auto before = storedCounts();
        EXPECT_TRUE(hooks().rotateGears());
        step(0.4);
        expectSettled(before);
        for (size_t i = 0; i < marked.size(); ++i)
            EXPECT_EQ(at(c.marks[i].to.col, c.marks[i].to.row), marked[i]) << "mark " << i;
    }
}

TEST_F(GearTest, GearsAtTheBoardsEdgesLeaveEveryBubbleInPlace) {
    constexpr int kBottom = -1;  // the board's last row
    // Left and right ends of an even and an odd row, the top row and the bottom row.
    for (GridIndex edge : {GridIndex{0, 2}, GridIndex{7, 2}, GridIndex{0, 3}, GridIndex{6, 3}, GridIndex{3, 0},
                           GridIndex{3, kBottom}}) {
        SCOPED_TRACE(testing::Message() << edge.col << "," << edge.row);
        std::vector<std::string> rows;
        for (int r = 0; r < kLevelRows; ++r) rows.push_back((r & 1) ? "RYGBPRY" : "GBPRYGBP");
        ASSERT_NE(openBoard(rows), nullptr);
        if (edge.row == kBottom) edge.row = layer_->rows - 1;
        putGear(edge, 1);
        // A whole ring beside it shares a cell with the edge gear's ring and still turns.
        const GridIndex inner{edge.col == 0 ? 2 : edge.col >= 6 ? edge.col - 2 : edge.col,
                              edge.row == 0 ? 2 : edge.row == layer_->rows - 1 ? edge.row - 2 : edge.row};
        putGear(inner, 1);
        // The scan starts at the lowest live row; count the bottom gear's row in.
        layer_->liveRows = layer_->countOccupiedRows();
        layer_->repositionBubbles();
        const auto innerRing = GearRotation::ring(inner);
        std::vector<std::pair<GridIndex, const game::Bubble*>> edgeOnly;
        for (const GridIndex& g : GearRotation::ring(edge))
            if (layer_->isValidCell(g) && std::find(innerRing.begin(), innerRing.end(), g) == innerRing.end())
                edgeOnly.emplace_back(g, at(g.col, g.row));
        const auto picture = this->picture(layer_->rows);
        const auto before = storedCounts();
        EXPECT_TRUE(hooks().rotateGears());
        step(0.4);
        expectSettled(before);
        EXPECT_NE(this->picture(layer_->rows), picture);  // the inner ring turned
        for (const auto& [cell, b] : edgeOnly) EXPECT_EQ(at(cell.col, cell.row), b) << cell.col << "," << cell.row;
    }
}

TEST_F(GearTest, ARingRotatorCarriesTheWalkerCell) {
    ASSERT_NE(openBoard({"BBBBBBBB", "BBBBBBB", "BBBBBBBB", "BBBBBBB", "BBBBBBBB"}), nullptr);
    auto* rotator = game::RotatorBubbleKind48::create(1);
    put({3, 2}, rotator);
    layer_->placeEmptyBubble({2, 2}, true);  // place 1 (left) of the ring
    game::LevelDataStore::mode = 1;
    layer_->walkerCell = {2, 2};
    EXPECT_TRUE(hooks().rotateGears());
    // Place 1 goes to place 0 (upper-left) with step 1.
    EXPECT_EQ(layer_->walkerCell, GearRotation::ring({3, 2})[0]);
    EXPECT_TRUE(at(layer_->walkerCell.col, layer_->walkerCell.row)->isEmpty());
}

TEST_F(GearTest, TheWalkerCarriedByTwoRingRotatorsEndsAtItsCell) {
    ASSERT_NE(openBoard({"BBBBBBBB", "BBBBBBB", "BBBBBBBB", "BBBBBBB", "BBBBBBBB"}), nullptr);
    putSpinner({2, 3}, kRingRotatorType, 1);
    putSpinner({4, 3}, kRingRotatorType, 1);
    // Upper-right of the first ring goes to its right, (3, 3), the left of the second ring,
    // which carries it on to its upper-left.
    const GridIndex start{3, 2}, end{4, 2};
    layer_->placeEmptyBubble(start, true);
    game::LevelDataStore::mode = 1;
    layer_->walkerCell = start;
    auto* walker = engine::Node::create();
    layer_->boardNode->addChild(walker);
    walker->setPosition(layer_->cellPosition(start));
    layer_->walkerSkeleton = walker;
    EXPECT_TRUE(hooks().rotateGears());
    step(0.4);
    EXPECT_EQ(layer_->walkerCell, end);
    EXPECT_TRUE(at(end.col, end.row)->isEmpty());
    EXPECT_LT(walker->getPosition().distance(layer_->cellPosition(end)), 0.5f);
}

TEST_F(GearTest, TravellingMarkersHopAheadBounceBackOrStay) {
    struct Case {
        int direction;
        const char* row;     // row 2 of the board, the marker at column 3
        int expectCol;       // where the marker is after the hop (-1: it stays)
        int expectDirection;
    };
    for (const Case& c : {Case{0, "RRRRRRRR", 2, 0}, Case{0, "RR.RRRRR", 4, 1}, Case{1, "RRRR.RRR", 2, 0},
                          Case{1, "RR.R.RRR", -1, 1}}) {
        SCOPED_TRACE(c.row);
        ASSERT_NE(openBoard({"", "", c.row}), nullptr);
        at(3, 2)->shiftDirection = c.direction;
        hooks().rotateGears();
        step(0.35);
        const int col = c.expectCol < 0 ? 3 : c.expectCol;
        EXPECT_EQ(at(col, 2)->shiftDirection, c.expectDirection);
        if (c.expectCol >= 0) {
            EXPECT_EQ(at(3, 2)->shiftDirection, -1);
        }
    }
}

TEST_F(GearTest, FansMarkTheWindUpToTheFirstBubble) {
    ASSERT_NE(openBoard({"RRRRRRRR", "", "R......R"}), nullptr);
    auto* fan = game::FanBubble::create(true, 0, 1);
    put({1, 2}, fan);
    auto* blocked = game::FanBubble::create(true, 180, 1);
    put({6, 2}, game::FanBubble::create(true, 0, 1));
    put({2, 0}, blocked);
    layer_->surveyBoard();
    hooks().blowFans();
    // Right from (1, 2): five empty cells before the fan at (6, 2); the last one has no empty
    // cell after it and carries no wind.
    EXPECT_EQ(fan->windLength, 4);
    for (int c = 2; c <= 4; ++c)
        EXPECT_EQ(dynamic_cast<game::EmptyCellBubble*>(at(c, 2))->windAngle, 0) << c;
    EXPECT_EQ(dynamic_cast<game::EmptyCellBubble*>(at(5, 2))->windAngle, -1);
    // A fan facing an occupied neighbour reaches nothing.
    EXPECT_EQ(blocked->windLength, 0);
}

}  // namespace
}  // namespace boardtest
