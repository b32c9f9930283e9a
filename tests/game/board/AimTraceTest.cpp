#include "game/board/AimTrace.h"

#include <gtest/gtest.h>

#include <map>

namespace game {
namespace {

// A board of empty cells with a few bubbles put in by hand.
class FakeAimBoard : public AimBoard {
public:
    AimCellInfo cellInfo(GridIndex cell) const override {
        auto it = cells.find(cell.packed());
        if (it != cells.end()) return it->second;
        AimCellInfo empty;
        empty.exists = true;
        empty.empty = true;
        empty.landing = true;
        empty.rayPasses = true;
        return empty;
    }
    void putBubble(GridIndex cell, int kind = 1) {
        AimCellInfo b;
        b.exists = true;
        b.kind = kind;
        cells[cell.packed()] = b;
    }
    std::map<uint64_t, AimCellInfo> cells;
};

BoardGeometry elevenColumns(int rows = 14) {
    BoardGeometry g;
    g.setColumns(11, 720);
    g.rows = rows;
    g.screenHeight = 1280;
    g.visibleRowLimit = 11;
    return g;
}

AimSettings shooterAt(float x, float y) {
    AimSettings s;
    s.shooter = {x, y};
    s.width = 720;
    return s;
}

TEST(AimTraceTest, AngleAndValidity) {
    struct Case {
        engine::Vec2 offset;
        float angle;
        bool valid;
    };
    const Case cases[] = {
        {{0, 100}, 0, true},        {{100, 100}, 45, true},    {{-100, 100}, -45, true},
        {{214, 100}, 64.95f, true},  // just inside 65 degrees
        {{215, 100}, 65.06f, false}, {{-215, 100}, -65.06f, false},
        {{100, 0}, 90, false},       // level with the shooter
        {{0, -50}, 180, false},      // below it
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(AimTracer::aimAngle(c.offset), c.angle, 0.01) << c.offset.x << "," << c.offset.y;
        EXPECT_EQ(AimTracer::isValidAim(c.offset), c.valid) << c.offset.x << "," << c.offset.y;
    }
}

// On an empty board a 45-degree shot from (360, 150) meets the right wall 345 units across
// and up, at x = 720 - 15, then the left wall at x = 15 another 690 units up, and stops at the
// ceiling (H - 78 = 1202) in the top-left cell.
TEST(AimTraceTest, EmptyBoardBouncesOffBothWalls) {
    const BoardGeometry g = elevenColumns();
    FakeAimBoard board;
    AimResult r;
    AimTracer::trace(g, board, shooterAt(360, 150), {1, 1}, r);
    ASSERT_EQ(r.path.size(), 4u);
    EXPECT_EQ(r.path[0], engine::Vec2(360, 150));
    EXPECT_EQ(r.path[1], engine::Vec2(705, 495));
    EXPECT_EQ(r.path[2], engine::Vec2(15, 1185));
    EXPECT_EQ(r.path[3], engine::Vec2(35, 1202));
    EXPECT_EQ(r.endPoint, engine::Vec2(35, 1202));
    EXPECT_EQ(r.target, (GridIndex{0, 0}));
    EXPECT_EQ(r.pathToLeaf, r.path);
    EXPECT_TRUE(r.leafStop.isNone());
    EXPECT_FALSE(r.leftBottom);
}

// Steps of more than 10 units to the right are halved until they are not; steps to the left
// keep their length (the test is on the signed step), so a shallow shot climbs half as fast
// going right as going left.
TEST(AimTraceTest, OnlyRightwardStepsAreHalved) {
    const BoardGeometry g = elevenColumns();
    FakeAimBoard board;
    AimResult r;
    AimTracer::trace(g, board, shooterAt(360, 150), {3, 1}, r);
    ASSERT_GE(r.path.size(), 3u);
    EXPECT_EQ(r.path[1], engine::Vec2(705, 265));  // 46 steps of (7.5, 2.5)
    EXPECT_EQ(r.path[2], engine::Vec2(15, 495));   // 46 steps of (-15, 5)
}

TEST(AimTraceTest, PathEndsOnTheLandingCellNextToABubble) {
    const BoardGeometry g = elevenColumns();
    FakeAimBoard board;
    board.putBubble({4, 0});
    const float x = g.cellPosition({4, 0}).x + 10;
    AimResult r;
    AimTracer::trace(g, board, shooterAt(x, 150), {0, 1}, r);
    EXPECT_EQ(r.target, (GridIndex{4, 1}));
    ASSERT_EQ(r.path.size(), 2u);
    EXPECT_EQ(g.cellAt(r.endPoint), (GridIndex{4, 0}));  // the trace stops inside the bubble
    std::array<GridIndex, 6> around{};
    const int n = g.neighbourCells(r.target, around);
    EXPECT_NE(std::find(around.begin(), around.begin() + n, GridIndex{4, 0}), around.begin() + n);
}

TEST(AimTraceTest, HitBubbleIsTheTargetOfTheBallsThatActOnIt) {
    const BoardGeometry g = elevenColumns();
    FakeAimBoard board;
    board.putBubble({4, 0});
    const float x = g.cellPosition({4, 0}).x + 10;
    const std::pair<AimBall, GridIndex> cases[] = {
        {AimBall::None, {4, 1}},  {AimBall::Rainbow, {4, 1}}, {AimBall::Water, {4, 0}},
        {AimBall::Fire, {4, 0}},  {AimBall::Magic, {4, 0}},   {AimBall::Green, {4, 0}},
    };
    for (const auto& [ball, target] : cases) {
        AimSettings s = shooterAt(x, 150);
        s.ball = ball;
        AimResult r;
        AimTracer::trace(g, board, s, {0, 1}, r);
        EXPECT_EQ(r.target, target) << static_cast<int>(ball);
    }
}

TEST(AimTraceTest, BlueBallStopsAtTheFirstWall) {
    const BoardGeometry g = elevenColumns();
    FakeAimBoard board;
    AimSettings s = shooterAt(360, 150);
    s.ball = AimBall::Blue;
    AimResult r;
    AimTracer::trace(g, board, s, {-1, 1}, r);
    ASSERT_EQ(r.path.size(), 2u);
    EXPECT_EQ(r.path[1], engine::Vec2(15, 495));
    EXPECT_EQ(r.target, g.cellAt({15, 495}));
}

// A leaf is passed through: the shown path stops at it, the target goes on to the last
// landing cell before the bubble behind it.
TEST(AimTraceTest, LeafCutsTheShownPathButNotTheTarget) {
    const BoardGeometry g = elevenColumns();
    FakeAimBoard board;
    board.putBubble({4, 0});
    board.putBubble({4, 4}, 16);
    const float x = g.cellPosition({4, 0}).x + 10;
    AimResult r;
    AimTracer::trace(g, board, shooterAt(x, 150), {0, 1}, r);
    EXPECT_EQ(r.leafStop, (GridIndex{4, 4}));
    EXPECT_EQ(r.target, (GridIndex{4, 1}));
    ASSERT_EQ(r.pathToLeaf.size(), 2u);
    EXPECT_EQ(g.cellAt(r.pathToLeaf[1]), (GridIndex{4, 4}));
    ASSERT_EQ(r.path.size(), 2u);
    EXPECT_EQ(g.cellAt(r.path[1]), (GridIndex{4, 0}));

    // An iced leaf stops the shot where it is, with no landing cell passed before it.
    board.cells[GridIndex{4, 4}.packed()].blocksPassing = true;
    AimTracer::trace(g, board, shooterAt(x, 150), {0, 1}, r);
    EXPECT_EQ(g.cellAt(r.endPoint), (GridIndex{4, 4}));
    EXPECT_EQ(r.target, (GridIndex{4, 5}));
}

TEST(AimTraceTest, ShieldedCellIsNoLandingCell) {
    const BoardGeometry g = elevenColumns();
    FakeAimBoard board;
    board.putBubble({4, 0});
    AimCellInfo shielded = board.cellInfo({4, 1});
    shielded.shielded = true;
    board.cells[GridIndex{4, 1}.packed()] = shielded;
    const float x = g.cellPosition({4, 0}).x + 10;
    AimSettings s = shooterAt(x, 150);
    AimResult r;
    AimTracer::trace(g, board, s, {0, 1}, r);
    EXPECT_EQ(r.target, (GridIndex{4, 1}));  // shields count only while rotators are on the board
    s.rotatorsOnBoard = true;
    AimTracer::trace(g, board, s, {0, 1}, r);
    EXPECT_NE(r.target, (GridIndex{4, 1}));
    EXPECT_FALSE(r.target.isNone());
}

TEST(AimTraceTest, FlatMirrorSendsTheShotBackDownAndOutAtTheBottom) {
    const BoardGeometry g = elevenColumns();
    FakeAimBoard board;
    board.putBubble({4, 4}, 24);
    const float x = g.cellPosition({4, 4}).x;
    AimSettings s = shooterAt(x + 5, 150);
    s.deflectorsOnBoard = true;
    AimResult r;
    AimTracer::trace(g, board, s, {0, 1}, r);
    EXPECT_TRUE(r.leftBottom);
    EXPECT_TRUE(r.clearMarks);
    ASSERT_EQ(r.path.size(), 3u);
    EXPECT_LT(r.path[1].y, g.cellPosition({4, 4}).y);  // bounced on approach
    EXPECT_LT(r.endPoint.y, AimTracer::kBottomExit);
    // Without the board's deflector flag the mirror is an ordinary obstacle.
    s.deflectorsOnBoard = false;
    AimTracer::trace(g, board, s, {0, 1}, r);
    EXPECT_FALSE(r.leftBottom);
    EXPECT_EQ(r.target, (GridIndex{4, 5}));
}

TEST(AimTraceTest, ArrowCellsCarryTheShotAlong) {
    const BoardGeometry g = elevenColumns();
    FakeAimBoard board;
    for (int c = 2; c <= 6; ++c) {
        AimCellInfo arrow = board.cellInfo({c, 6});
        arrow.arrowDirection = 0;
        board.cells[GridIndex{c, 6}.packed()] = arrow;
    }
    board.putBubble({8, 6});
    const float x = g.cellPosition({3, 6}).x;
    AimSettings s = shooterAt(x + 5, 150);
    s.arrowCellsOnBoard = true;
    AimResult r;
    AimTracer::trace(g, board, s, {0, 1}, r);
    // Carried right to column 7, where the arrows end (no arrow: a new direction) next to
    // the bubble at column 8.
    EXPECT_EQ(r.target, (GridIndex{7, 6}));
    EXPECT_EQ(r.path.back(), g.cellPosition({7, 6}));
}

TEST(AimTraceTest, RotatingBoardBouncesOffTheTopWall) {
    BoardGeometry g = elevenColumns(30);
    g.mode = BoardMode::kRotating;
    g.rotationCentreCell = {5, 20};
    FakeAimBoard board;
    AimResult r;
    AimTracer::trace(g, board, shooterAt(360, 150), {0, 1}, r);
    ASSERT_GE(r.path.size(), 3u);
    EXPECT_EQ(r.path[1], engine::Vec2(360, 1265));
    EXPECT_TRUE(r.leftBottom);
    AimSettings tall = shooterAt(360, 150);
    tall.tallScreen = true;
    AimTracer::trace(g, board, tall, {0, 1}, r);
    EXPECT_EQ(r.path[1], engine::Vec2(360, 1425));
}

TEST(AimTraceTest, ReachableRaysStopAtTheFirstBubbleRow) {
    const BoardGeometry g = elevenColumns();
    FakeAimBoard board;
    for (int c = 0; c < 11; ++c) board.putBubble({c, 2});
    std::vector<uint8_t> reached;
    AimTracer::markReachable(g, board, {360, 150}, 720, reached);
    ASSERT_EQ(reached.size(), static_cast<size_t>(g.rows * g.cols));
    auto at = [&](int c, int r) { return reached[static_cast<size_t>(r * g.cols + c)]; };
    int wall = 0;
    for (int c = 0; c < 11; ++c) {
        EXPECT_EQ(at(c, 0), 0) << c;
        EXPECT_EQ(at(c, 1), 0) << c;
        wall += at(c, 2);
    }
    EXPECT_GE(wall, 9);
    EXPECT_EQ(at(5, 6), 1);
}

}  // namespace
}  // namespace game
