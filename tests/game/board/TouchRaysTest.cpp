#include "game/board/TouchRays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace game {
namespace {

// A shooter's fan over one board: the geometry the rays cross and where they start.
struct Fan {
    BoardGeometry geometry;
    engine::Vec2 shooter{360, 150};
    float width = 720;
    // Where the rays stop; by default the first row's centre, as the layer has it.
    float ceiling = 0;
    float top() const { return ceiling > 0 ? ceiling : std::min(geometry.cellPosition({0, 0}).y, 1280.0f); }
};

Fan makeFan(int cols, int startLine, int liveRows, engine::Vec2 shooter = {360, 150}) {
    Fan fan;
    BoardGeometry& g = fan.geometry;
    g.setColumns(cols, 720);
    g.rows = 30;
    g.startLine = startLine;
    g.screenHeight = 1280;
    g.visibleRowLimit = 11 + startLine;
    g.liveRows = liveRows;
    fan.shooter = shooter;
    return fan;
}

// The fan marched step by step, each step's cell asked of the geometry afresh.
std::vector<std::vector<GridIndex>> marchedRays(const Fan& fan) {
    std::vector<std::vector<GridIndex>> rays;
    const float top = fan.top();
    for (int i = 0; i < TouchRays::kRays; ++i) {
        const engine::Vec2 d = TouchRays::step(i);
        const float dx = d.x, dy = d.y;
        float x = fan.shooter.x, y = fan.shooter.y, s = 1;
        std::vector<GridIndex>& ray = rays.emplace_back();
        for (int step = 0; step < TouchRays::kStepsPerRay; ++step) {
            x += dx * s;
            y += dy;
            if (x >= fan.width - 15 || x <= 15) {
                s = -s;
                continue;
            }
            if (y >= top) break;
            const GridIndex cell = fan.geometry.cellAt({x, y});
            if (cell.col < 0 || cell.row < 0 || (!ray.empty() && ray.back() == cell)) continue;
            ray.push_back(cell);
        }
    }
    return rays;
}

std::vector<std::vector<GridIndex>> raysOf(const TouchRays& rays) {
    std::vector<std::vector<GridIndex>> out;
    for (size_t i = 0; i < rays.count(); ++i) out.emplace_back(rays.ray(i).begin(), rays.ray(i).end());
    return out;
}

void follow(TouchRays& rays, const Fan& fan) { rays.follow(fan.geometry, fan.shooter, fan.width, fan.top()); }

// More placements than the boards share, each differing from the others in one thing the rays
// depend on: the column count, the scroll, the first row, the shooter's place.
std::vector<Fan> placements() {
    return {makeFan(12, 0, 0),  makeFan(11, 0, 0),  makeFan(12, 0, 14), makeFan(12, 1, 0),
            makeFan(11, 0, 13), makeFan(12, 0, 0, {300, 150}), makeFan(12, 0, 0, {360, 170})};
}

TEST(TouchRaysTest, BoardsTakingTurnsOverMorePlacementsThanAreSharedEachReadTheirOwnFan) {
    const std::vector<Fan> fans = placements();
    ASSERT_GT(fans.size(), TouchRays::kSharedWalks);
    std::vector<std::vector<std::vector<GridIndex>>> expected;
    for (const Fan& fan : fans) expected.push_back(marchedRays(fan));
    // Two boards walk the placements in opposite orders, twice round, so each finds some
    // placements walked by the other, some dropped since and some its own last.
    TouchRays a, b;
    for (int round = 0; round < 2 * static_cast<int>(fans.size()); ++round) {
        SCOPED_TRACE(round);
        const size_t i = static_cast<size_t>(round) % fans.size();
        const size_t j = fans.size() - 1 - i;
        follow(a, fans[i]);
        follow(b, fans[j]);
        EXPECT_EQ(raysOf(a), expected[i]);
        EXPECT_EQ(raysOf(b), expected[j]);
    }
}

TEST(TouchRaysTest, ABoardKeepsItsFanWhileOtherBoardsPushItOutOfTheShared) {
    const std::vector<Fan> fans = placements();
    TouchRays kept;
    follow(kept, fans[0]);
    const auto expected = marchedRays(fans[0]);
    {
        TouchRays other;
        for (size_t i = 1; i < fans.size(); ++i) follow(other, fans[i]);
    }
    EXPECT_EQ(raysOf(kept), expected);
    follow(kept, fans[0]);
    EXPECT_EQ(raysOf(kept), expected);
}

// Below a board a ray's cells are of no use: off the rotating board they are left out, whatever
// the board's height; on it, where a ray's rows go up and down as the cells turn, none are.
TEST(TouchRaysTest, CellsBelowTheBoardAreLeftOutWhereRaysOnlyClimb) {
    Fan turned = makeFan(12, 0, 0);
    turned.geometry.mode = BoardMode::kRotating;
    turned.geometry.rotationCentreCell = {6, 8};
    turned.geometry.rotationAngle = 140;
    std::vector<Fan> fans = placements();
    fans.push_back(turned);
    for (const Fan& fan : fans) {
        const bool rotating = fan.geometry.mode == BoardMode::kRotating;
        TouchRays rays;
        follow(rays, fan);
        for (const int rows : {0, 1, 9, 14, 22, 1000}) {
            SCOPED_TRACE(rows);
            size_t left = 0;
            for (size_t i = 0; i < rays.count(); ++i) {
                std::vector<GridIndex> expected;
                for (const GridIndex& cell : rays.ray(i))
                    if (rotating || cell.row < rows) expected.push_back(cell);
                const auto above = rays.rayAbove(i, rows);
                EXPECT_EQ(std::vector<GridIndex>(above.begin(), above.end()), expected);
                left += rays.ray(i).size() - above.size();
            }
            if (!rotating && rows == 14) {
                EXPECT_GT(left, 0u);
            }
        }
    }
}

// The rotating board's cells turn with it: each refill walks the fan at the board's turn, also
// after a fan of the same board unturned was shared, and with the ceiling where it was.
TEST(TouchRaysTest, TheRotatingBoardWalksAtEachTurn) {
    Fan fan = makeFan(12, 0, 0);
    fan.geometry.rotationCentreCell = {6, 8};
    fan.ceiling = 1100;
    TouchRays rays;
    for (const float angle : {0.0f, 30.0f, 30.0f, 95.0f}) {
        SCOPED_TRACE(angle);
        fan.geometry.mode = BoardMode::kClearBubbles;
        fan.geometry.rotationAngle = 0;
        follow(rays, fan);
        EXPECT_EQ(raysOf(rays), marchedRays(fan));
        fan.geometry.mode = BoardMode::kRotating;
        fan.geometry.rotationAngle = angle;
        follow(rays, fan);
        EXPECT_EQ(raysOf(rays), marchedRays(fan));
    }
}

}  // namespace
}  // namespace game
