#include "game/board/TouchRays.h"

#include <algorithm>
#include <cmath>

namespace game {

void TouchRays::follow(const BoardGeometry& geometry, engine::Vec2 shooter, float width, float top) {
    const CellLocator locator(geometry);
    const Placement placement{!locator.rotating(), shooter.x, shooter.y, width, top, locator.placement()};
    if (!placement.walked) {
        shared_.reset();
        turning_.placement = placement;
        walk(locator, shooter, width, top, turning_);
        walk_ = &turning_;
        return;
    }
    if (shared_ && shared_->placement == placement) return;
    shared_ = sharedWalk(locator, placement, shooter, width, top);
    walk_ = shared_.get();
}

std::shared_ptr<const TouchRays::Walk> TouchRays::sharedWalk(const CellLocator& locator, const Placement& placement,
                                                             engine::Vec2 shooter, float width, float top) {
    // Most recently asked first. A board holds its walk on its own, so one dropped here stays
    // whole for the boards still reading it.
    static std::vector<std::shared_ptr<const Walk>> kept;
    auto found = std::find_if(kept.begin(), kept.end(), [&](const auto& w) { return w->placement == placement; });
    if (found == kept.end()) {
        auto fresh = std::make_shared<Walk>();
        fresh->placement = placement;
        walk(locator, shooter, width, top, *fresh);
        if (kept.size() >= kSharedWalks) kept.pop_back();
        kept.insert(kept.begin(), std::move(fresh));
    } else {
        std::rotate(kept.begin(), found, found + 1);
    }
    return kept.front();
}

std::span<const GridIndex> TouchRays::rayAbove(size_t i, int rows) const {
    const std::span<const GridIndex> cells = ray(i);
    if (walk_ == &turning_) return cells;
    const auto first = std::partition_point(cells.begin(), cells.end(), [rows](GridIndex c) { return c.row >= rows; });
    return cells.subspan(static_cast<size_t>(first - cells.begin()));
}

engine::Vec2 TouchRays::step(int i) {
    const double b = -65.0 + 0.2 * i;
    float dx = static_cast<float>(20.0 / std::tan((b - 90.0) * 3.14159265358979323846 / 180.0));
    float dy = 20;
    for (int k = 0; k < 32 && dx > 20; ++k) {
        dx /= 2;
        dy /= 2;
    }
    return {dx, dy};
}

void TouchRays::walk(const CellLocator& locator, engine::Vec2 shooter, float width, float top, Walk& into) {
    std::vector<GridIndex>& cells = into.cells;
    cells.clear();
    into.ends.clear();
    for (int i = 0; i < kRays; ++i) {
        const engine::Vec2 d = step(i);
        const float dx = d.x, dy = d.y;
        float x = shooter.x, y = shooter.y, s = 1;
        const size_t rayStart = cells.size();
        for (int step = 0; step < kStepsPerRay; ++step) {
            x += dx * s;
            y += dy;
            if (x >= width - 15 || x <= 15) {
                s = -s;
                continue;
            }
            if (y >= top) break;
            const GridIndex cell = locator.cellAt({x, y});
            if (cell.col < 0 || cell.row < 0) continue;
            if (cells.size() > rayStart && cells.back() == cell) continue;
            cells.push_back(cell);
        }
        into.ends.push_back(cells.size());
    }
}

}  // namespace game
