#include "game/board/TouchRays.h"

#include <cmath>

namespace game {

void TouchRays::follow(const BoardGeometry& geometry, engine::Vec2 shooter, float width, float top) {
    const CellLocator locator(geometry);
    const Placement placement{!locator.rotating(), shooter.x, shooter.y, width, top, locator.placement()};
    if (placement.walked && placement == placement_) return;
    placement_ = placement;
    cells_.clear();
    ends_.clear();
    for (int i = 0; i < kRays; ++i) {
        const double b = -65.0 + 0.2 * i;
        float dx = static_cast<float>(20.0 / std::tan((b - 90.0) * 3.14159265358979323846 / 180.0));
        float dy = 20;
        for (int k = 0; k < 32 && dx > 20; ++k) {
            dx /= 2;
            dy /= 2;
        }
        float x = shooter.x, y = shooter.y, s = 1;
        const size_t rayStart = cells_.size();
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
            if (cells_.size() > rayStart && cells_.back() == cell) continue;
            cells_.push_back(cell);
        }
        ends_.push_back(cells_.size());
    }
}

}  // namespace game
