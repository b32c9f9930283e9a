#include "game/board/BoardGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace game {
namespace {

BoardGeometry makeGeometry(int cols, int rows, int startLine = 0) {
    BoardGeometry g;
    g.setColumns(cols, 720);
    g.rows = rows;
    g.startLine = startLine;
    g.screenHeight = 1280;
    g.visibleRowLimit = 11 + startLine;
    g.liveRows = 0;
    return g;
}

std::vector<GridIndex> neighbours(const BoardGeometry& g, GridIndex c) {
    std::array<GridIndex, 6> out{};
    const int n = g.neighbourCells(c, out);
    return {out.begin(), out.begin() + n};
}

TEST(BoardGeometryTest, SizesFollowTheColumnCount) {
    const BoardGeometry g = makeGeometry(11, 20);
    EXPECT_FLOAT_EQ(g.diameter(), 716.0f / 11);
    EXPECT_EQ(g.rowHeight(), 56);  // trunc(65.09 * 0.866)
    EXPECT_FLOAT_EQ(g.bubbleScale(), 716.0f / 11 / 120);
    // The first cell of an even row touches the 2-unit margin; odd rows start half a bubble in.
    EXPECT_FLOAT_EQ(g.unrotatedCellPosition({0, 0}).x, 716.0f / 22 + 2);
    EXPECT_FLOAT_EQ(g.unrotatedCellPosition({0, 1}).x, 716.0f / 11 + 2);
    EXPECT_FLOAT_EQ(g.unrotatedCellPosition({0, 0}).y, 1280 - 75 - 716.0f / 22);
    EXPECT_FLOAT_EQ(g.unrotatedCellPosition({0, 1}).y, 1280 - 75 - 716.0f / 22 - 56);
}

// Every valid cell's centre maps back to the cell, on both row kinds, for the board shapes
// and scroll states the game uses, including a turned rotating board.
TEST(BoardGeometryTest, CellCentresRoundTripThroughCellAt) {
    struct Case {
        int cols, startLine, mode, liveRows;
        float angle;
    };
    const Case cases[] = {
        {10, 0, 0, 0, 0},   {11, 0, 0, 0, 0},  {12, 0, 0, 0, 0},   {11, 3, 0, 0, 0},
        {11, 0, 0, 25, 0},  // more live rows than the view: the board moves up
        {11, 0, 1, 4, 0},   // walking path with few live rows: the board moves down
        {11, 2, 6, 0, 37.5f}, {12, 0, 6, 0, -140.0f}, {10, 0, 6, 0, 90.0f},
    };
    for (const Case& k : cases) {
        BoardGeometry g = makeGeometry(k.cols, 30, k.startLine);
        g.mode = k.mode;
        g.liveRows = k.liveRows;
        g.rotationCentreCell = {k.cols / 2, 12};
        g.rotationAngle = k.angle;
        int checked = 0;
        for (int r = 0; r < g.rows; ++r)
            for (int c = 0; c < k.cols; ++c) {
                const GridIndex cell{c, r};
                if (!g.isValidCell(cell)) continue;
                EXPECT_EQ(g.cellAt(g.cellPosition(cell)), cell)
                    << "cols " << k.cols << " startLine " << k.startLine << " mode " << k.mode << " cell " << c
                    << "," << r;
                ++checked;
            }
        EXPECT_GT(checked, 100);
    }
}

TEST(BoardGeometryTest, ShiftedRowsHaveNoLastColumn) {
    const BoardGeometry g = makeGeometry(11, 8);
    EXPECT_TRUE(g.isValidCell({10, 0}));
    EXPECT_FALSE(g.isValidCell({10, 1}));
    EXPECT_TRUE(g.isValidCell({9, 1}));
    EXPECT_TRUE(g.inStorage({10, 1}));  // stored, but never part of the board
    for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.cols; ++c)
            for (const GridIndex& n : neighbours(g, {c, r})) EXPECT_FALSE(n.row % 2 == 1 && n.col == 10);
}

TEST(BoardGeometryTest, ValidityEdges) {
    const BoardGeometry g = makeGeometry(11, 8, 2);
    EXPECT_FALSE(g.isValidCell({0, 1}));  // stored above the first live row
    EXPECT_TRUE(g.isValidCell({0, 2}));
    EXPECT_FALSE(g.isValidCell({-1, 2}));
    EXPECT_FALSE(g.isValidCell({11, 2}));
    EXPECT_FALSE(g.isValidCell({0, 8}));
    EXPECT_FALSE(g.isValidCell(GridIndex::none()));
}

TEST(BoardGeometryTest, NeighboursOfCornersAndEdges) {
    const BoardGeometry g = makeGeometry(11, 6);
    using V = std::vector<GridIndex>;
    EXPECT_EQ(neighbours(g, {0, 0}), (V{{1, 0}, {0, 1}}));
    EXPECT_EQ(neighbours(g, {10, 0}), (V{{9, 0}, {9, 1}}));
    EXPECT_EQ(neighbours(g, {0, 1}), (V{{1, 1}, {0, 0}, {1, 0}, {0, 2}, {1, 2}}));
    EXPECT_EQ(neighbours(g, {9, 1}), (V{{8, 1}, {9, 0}, {10, 0}, {9, 2}, {10, 2}}));
    EXPECT_EQ(neighbours(g, {5, 2}), (V{{4, 2}, {6, 2}, {4, 1}, {5, 1}, {4, 3}, {5, 3}}));
    EXPECT_EQ(neighbours(g, {0, 5}), (V{{1, 5}, {0, 4}, {1, 4}}));    // bottom row, odd
    EXPECT_EQ(neighbours(g, {10, 4}), (V{{9, 4}, {9, 3}, {9, 5}}));  // right edge, even
    // The first live row has no upper neighbours even though rows above it are stored.
    const BoardGeometry lowered = makeGeometry(11, 6, 2);
    EXPECT_EQ(neighbours(lowered, {3, 2}), (V{{2, 2}, {4, 2}, {2, 3}, {3, 3}}));
}

// The row-at-a-time neighbour walk answers what the six candidates filtered one by one by the
// validity test answer, from every cell in and around boards of both widths, lowered or not.
TEST(BoardGeometryTest, NeighboursAreTheValidCandidates) {
    for (const BoardGeometry& g : {makeGeometry(11, 6), makeGeometry(12, 9, 3), makeGeometry(1, 2), makeGeometry(10, 1, 1)})
        for (int r = -3; r <= g.rows + 2; ++r)
            for (int c = -3; c <= g.cols + 2; ++c) {
                std::vector<GridIndex> expected;
                for (const GridIndex& n : BoardGeometry::neighbourCandidates({c, r}))
                    if (g.isValidCell(n)) expected.push_back(n);
                EXPECT_EQ(neighbours(g, {c, r}), expected) << "cell " << c << "," << r << " of " << g.cols << "x" << g.rows;
            }
}

TEST(BoardGeometryTest, VerticalOffsetKeepsTheLiveRowsInView) {
    BoardGeometry g = makeGeometry(11, 40);
    const float rest = g.unrotatedCellPosition({0, 0}).y;
    g.liveRows = 14;  // three more than the view holds: up by three rows
    EXPECT_FLOAT_EQ(g.unrotatedCellPosition({0, 0}).y, rest + 3 * 56);
    g.liveRows = 8;  // fewer: no move outside the walking path
    EXPECT_FLOAT_EQ(g.unrotatedCellPosition({0, 0}).y, rest);
    g.mode = BoardMode::kWalkingPath;
    EXPECT_FLOAT_EQ(g.unrotatedCellPosition({0, 0}).y, rest - 3 * 56);
    g.liveRows = 2;  // nine below: at most five rows down
    EXPECT_FLOAT_EQ(g.unrotatedCellPosition({0, 0}).y, rest - 5 * 56);
}

TEST(BoardGeometryTest, PointsJustOutsideTruncateTowardZero) {
    const BoardGeometry g = makeGeometry(11, 10);
    const float y = g.unrotatedCellPosition({0, 0}).y;
    EXPECT_EQ(g.cellAt({1.0f, y}), (GridIndex{0, 0}));           // x - 2 is -1: column 0, not -1
    EXPECT_EQ(g.cellAt({-60.0f, y}), (GridIndex{0, 0}));         // within one diameter left
    EXPECT_EQ(g.cellAt({-70.0f, y}).col, -1);
    EXPECT_EQ(g.cellAt({100.0f, y + 40}).row, 0);                // above the top row
}

TEST(BoardGeometryTest, RotatingBoardTurnsCounterClockwise) {
    BoardGeometry g = makeGeometry(11, 20);
    g.mode = BoardMode::kRotating;
    g.rotationCentreCell = {5, 10};
    g.rotationAngle = 90;
    const engine::Vec2 centre = g.unrotatedCellPosition({5, 10});
    const float s = g.unrotatedCellPosition({7, 10}).x - centre.x;
    const engine::Vec2 turned = g.cellPosition({7, 10});
    EXPECT_NEAR(turned.x, centre.x, 1e-3);
    EXPECT_NEAR(turned.y, centre.y + s, 1e-3);
    EXPECT_EQ(g.cellPosition({5, 10}), centre);
}

TEST(BoardGeometryTest, RingDistances) {
    const BoardGeometry g = makeGeometry(11, 20);
    const float d = g.diameter();
    const engine::Vec2 c = g.cellPosition({5, 6});
    auto ringOf = [&](GridIndex other) {
        const float dist = c.distance(g.cellPosition(other));
        int ring = -1;
        for (int n = 0; n <= 3; ++n)
            if (g.isAtRingDistance(dist, n)) ring = n;
        return ring;
    };
    EXPECT_EQ(ringOf({5, 6}), 0);
    for (const GridIndex& n : neighbours(g, {5, 6})) EXPECT_EQ(ringOf(n), 1);
    EXPECT_EQ(ringOf({5, 4}), 2);  // two rows up: sqrt(3) d, which is beyond 1.1 d
    EXPECT_EQ(ringOf({7, 6}), 2);  // two along the row: 2 d
    EXPECT_FALSE(g.isAtRingDistance(1.8f * d, 1));
}

TEST(BoardGeometryTest, TopBandAndCeiling) {
    BoardGeometry g = makeGeometry(11, 20, 2);
    // The top of row startLine, three units down: H - 78 with no offset.
    EXPECT_FLOAT_EQ(g.ceilingY(), 1202.0f);
    EXPECT_EQ(g.topLinePosition(), engine::Vec2(420.0f, 1202.0f));
    g.mode = BoardMode::kRotating;
    EXPECT_EQ(g.topLinePosition(), engine::Vec2(360.0f, 5500.0f));
}

TEST(BoardGeometryTest, DegenerateBoardsAnswerNoCell) {
    BoardGeometry g;
    g.setColumns(0, 720);
    EXPECT_EQ(g.diameter(), 0.0f);
    EXPECT_EQ(g.cellAt({100, 100}), GridIndex::none());
    EXPECT_FALSE(g.isValidCell({0, 0}));
}

TEST(GridIndexTest, PacksColumnInTheLowHalf) {
    const GridIndex c{3, -2};
    EXPECT_EQ(c.packed() & 0xffffffffu, 3u);
    EXPECT_EQ(GridIndex::unpack(c.packed()), c);
    EXPECT_EQ(GridIndex::unpack(GridIndex::none().packed()), GridIndex::none());
    EXPECT_EQ(c + GridIndex(1, 1), GridIndex(4, -1));
}

}  // namespace
}  // namespace game
