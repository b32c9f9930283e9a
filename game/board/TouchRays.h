#pragma once
// The cells the best-color search's fan of rays passes through, ray by ray in the order each
// ray meets them. Where a ray goes depends only on the shooter's place, the side walls, the
// ceiling and where the board's cells lie, not on the bubbles, so the fan is walked once for
// a placement and kept until one of them changes; the search then only reads the bubbles in
// the listed cells. A ray steps a fraction of a cell at a time, so it meets each cell several
// times in a row: the list keeps one of each run, as a repeat finds the cell as the first
// visit left it.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "game/board/BoardGeometry.h"
#include "game/board/GridIndex.h"

namespace game {

class TouchRays {
public:
    static constexpr int kRays = 650;
    static constexpr int kStepsPerRay = 100;

    // Walks the fan again when the shooter, the walls, the ceiling or the cells' placement
    // differ from the last walk's (on the rotating board always: its cells turn).
    void follow(const BoardGeometry& geometry, engine::Vec2 shooter, float width, float top);
    size_t count() const { return ends_.size(); }
    // The cells of ray `i`, from the shooter on; cells off the board's top or left edge are
    // left out, as no board ever has them.
    std::span<const GridIndex> ray(size_t i) const {
        const size_t from = i == 0 ? 0 : ends_[i - 1];
        return {cells_.data() + from, ends_[i] - from};
    }

private:
    struct Placement {
        bool walked = false;
        float shooterX = 0, shooterY = 0, width = 0, top = 0;
        std::array<double, 4> cells{};
        bool operator==(const Placement&) const = default;
    };
    Placement placement_;
    std::vector<GridIndex> cells_;
    std::vector<size_t> ends_;
};

}  // namespace game
