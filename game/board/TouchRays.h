#pragma once
// The cells the best-color search's fan of rays passes through, ray by ray in the order each
// ray meets them. Where a ray goes depends only on the shooter's place, the side walls, the
// ceiling and where the board's cells lie, not on the bubbles, so the fan is walked once for
// a placement and kept until one of them changes; the search then only reads the bubbles in
// the listed cells. A ray steps a fraction of a cell at a time, so it meets each cell several
// times in a row: the list keeps one of each run, as a repeat finds the cell as the first
// visit left it.
//
// Every level of a column count on one screen places its cells alike, so the walks of the last
// few placements are shared by all boards: a level start finds its fan walked by an earlier
// level instead of walking 650 rays again (the walk costs more than the rest of the build).
#include <array>
#include <cstdint>
#include <memory>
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
    // Walks kept for all boards: the shipped levels on one screen place their cells in four ways.
    static constexpr size_t kSharedWalks = 4;

    TouchRays() = default;
    // Not copied: the rays may be read from the object's own walk.
    TouchRays(const TouchRays&) = delete;
    TouchRays& operator=(const TouchRays&) = delete;

    // Walks the fan again when the shooter, the walls, the ceiling or the cells' placement
    // differ from the last walk's (on the rotating board always: its cells turn), unless a
    // board walked that placement lately.
    void follow(const BoardGeometry& geometry, engine::Vec2 shooter, float width, float top);
    // How far ray `i` moves a step, before the walls turn it: up to 20 a step each way.
    static engine::Vec2 step(int i);
    size_t count() const { return walk_ ? walk_->ends.size() : 0; }
    // The cells of ray `i`, from the shooter on; cells off the board's top or left edge are
    // left out, as no board ever has them.
    std::span<const GridIndex> ray(size_t i) const {
        const size_t from = i == 0 ? 0 : walk_->ends[i - 1];
        return {walk_->cells.data() + from, walk_->ends[i] - from};
    }
    // Ray `i` without the cells at or below row `rows` where that leaves out only its start:
    // off the rotating board a ray only climbs, so its rows never grow and the cells below a
    // board of that many rows come first, passed over without a look at each. On the rotating
    // board the whole ray. A board still checks each cell kept.
    std::span<const GridIndex> rayAbove(size_t i, int rows) const;

private:
    struct Placement {
        bool walked = false;
        float shooterX = 0, shooterY = 0, width = 0, top = 0;
        std::array<double, 4> cells{};
        bool operator==(const Placement&) const = default;
    };
    struct Walk {
        Placement placement;
        std::vector<GridIndex> cells;
        std::vector<size_t> ends;
    };
    static void walk(const CellLocator& locator, engine::Vec2 shooter, float width, float top, Walk& into);
    static std::shared_ptr<const Walk> sharedWalk(const CellLocator& locator, const Placement& placement,
                                                  engine::Vec2 shooter, float width, float top);

    // The walk the rays are read from: a shared one, or turning_ on the rotating board.
    const Walk* walk_ = nullptr;
    std::shared_ptr<const Walk> shared_;
    // The rotating board's own walk, its storage kept from one refill to the next.
    Walk turning_;
};

}  // namespace game
