// The best-color search's fan of rays against a plain walk of it: every ray stepped from the
// shooter, each step's cell looked up afresh in the geometry, one cell of each run kept. The fan keeps what it
// walked across placements, so one fan is taken through a run of scrolls, ceilings, shooters
// and boards, and every ray's cells must be the plain walk's after each change.
#include "game/board/TouchRays.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/level/BoardMode.h"

namespace game {
namespace {

using Rays = std::vector<std::vector<GridIndex>>;

Rays plainWalk(const BoardGeometry& g, engine::Vec2 shooter, float width, float top) {
    Rays rays;
    for (int i = 0; i < TouchRays::kRays; ++i) {
        std::vector<GridIndex>& cells = rays.emplace_back();
        TouchRays::stepRay(i, shooter, width, [&](float x, float y) {
            if (y >= top) return false;
            const GridIndex cell = g.cellAt({x, y});
            if (cell.col >= 0 && cell.row >= 0 && (cells.empty() || cells.back() != cell)) cells.push_back(cell);
            return true;
        });
    }
    return rays;
}

Rays fanCells(const TouchRays& fan) {
    Rays rays;
    for (size_t i = 0; i < fan.count(); ++i) {
        std::vector<GridIndex>& cells = rays.emplace_back();
        for (const GridIndex& cell : fan.ray(i)) cells.push_back(cell);
    }
    return rays;
}

TEST(TouchRaysTest, EveryRayCrossesThePlainWalksCellsThroughScrollsAndChanges) {
    struct Placement {
        const char* what;
        int cols, startLine, mode, liveRowsOverLimit;  // live rows beyond the view move the board up
        float screenHeight, ceiling;
        engine::Vec2 shooter;
        float angle;
    };
    const engine::Vec2 home{360, 150};
    const int clear = BoardMode::kClearBubbles, walking = BoardMode::kWalkingPath, rotating = BoardMode::kRotating;
    // In this order, through one fan: each row is a change from the one before.
    const Placement placements[] = {
        {"first walk", 12, 0, clear, 0, 1280, 1280, home, 0},
        {"one row up", 12, 0, clear, 1, 1280, 1280, home, 0},
        {"two rows up", 12, 0, clear, 2, 1280, 1280, home, 0},
        {"five rows up", 12, 0, clear, 5, 1280, 1280, home, 0},
        {"back to the first place", 12, 0, clear, 0, 1280, 1280, home, 0},
        {"first row hidden", 12, 1, clear, 0, 1280, 1280, home, 0},
        {"hidden and three up", 12, 1, clear, 3, 1280, 1280, home, 0},
        {"far up: the ceiling caps the top", 12, 0, clear, 14, 1280, 1280, home, 0},
        {"walking path, two rows down", 12, 0, walking, -2, 1280, 1280, home, 0},
        {"walking path, five rows down", 12, 0, walking, -5, 1280, 1280, home, 0},
        {"walking path, capped at five", 12, 0, walking, -8, 1280, 1280, home, 0},
        {"a screen of part of a unit", 12, 0, clear, 1, 1280.5f, 1280, home, 0},
        {"turned board", 12, 0, rotating, 0, 1280, 1280, home, 37.5f},
        {"flat again, scrolled", 12, 0, clear, 3, 1280, 1280, home, 0},
        {"shooter moved", 12, 0, clear, 3, 1280, 1280, {250, 110}, 0},
        {"moved shooter, one row down", 12, 0, clear, 2, 1280, 1280, {250, 110}, 0},
        {"tall screen", 12, 0, clear, 2, 1440, 1440, home, 0},
        {"tall screen, four up", 12, 0, clear, 6, 1440, 1440, home, 0},
        {"other cell size", 10, 0, clear, 1, 1280, 1280, home, 0},
        {"other cell size, one up", 10, 0, clear, 2, 1280, 1280, home, 0},
    };
    TouchRays fan;
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.what);
        BoardGeometry g;
        g.setColumns(p.cols, 720);
        g.rows = 60;
        g.startLine = p.startLine;
        g.mode = p.mode;
        g.screenHeight = p.screenHeight;
        g.visibleRowLimit = 14;
        g.liveRows = g.visibleRowLimit + p.liveRowsOverLimit;
        g.rotationCentreCell = {p.cols / 2, 8};
        g.rotationAngle = p.angle;
        const float top = std::min(g.cellPosition({0, 0}).y, p.ceiling);
        fan.follow(g, p.shooter, 720, top);
        const Rays expected = plainWalk(g, p.shooter, 720, top);
        const Rays got = fanCells(fan);
        ASSERT_EQ(got.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(got[i], expected[i]) << "ray " << i;
    }
}

}  // namespace
}  // namespace game
