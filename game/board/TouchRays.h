#pragma once
// The cells the best-color search's fan of rays passes through, ray by ray in the order each
// ray meets them. Where a ray goes depends only on the shooter's place, the side walls, the
// ceiling and where the board's cells lie, not on the bubbles, so the fan is walked once and
// kept; the search then only reads the bubbles in the listed cells. A ray steps a fraction of
// a cell at a time, so it meets each cell several times in a row: the list keeps one of each
// run, as a repeat finds the cell as the first visit left it.
//
// The board scrolls by whole rows, and a whole-row scroll moves every point's row by the
// rows scrolled while its column depends only on whether that row is odd. So the fan is walked
// once for the shooter, the walls and the cell size, and keeps each run with its row as the
// board stood then: one list for an even number
// of rows scrolled since, one for an odd number, each walked when first asked for. A scroll then
// costs no walk; a ray's cells are its runs below the top of the moment, their rows moved by
// the rows scrolled. A top above the one a list was walked to walks that list again.
// The rotating board turns its cells, and a placement the kept fan cannot answer exactly is
// walked cell by cell as before.
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "game/board/BoardGeometry.h"
#include "game/board/GridIndex.h"

namespace game {

class TouchRays {
public:
    static constexpr int kRays = 650;
    static constexpr int kStepsPerRay = 100;

    // The first sample of a run: its height, and its cell.
    struct Run {
        float y;
        int32_t row;
        int32_t col;
    };

    // Steps ray `i` from the shooter, bouncing off the side walls, and hands each point off the
    // walls to `visit(x, y)` until it answers false or the ray's steps run out.
    template <class Visit>
    static void stepRay(int i, engine::Vec2 shooter, float width, Visit visit);

    // Readies the fan for this placement: a ray stops where it reaches `top`.
    void follow(const BoardGeometry& geometry, engine::Vec2 shooter, float width, float top);
    size_t count() const { return active_ ? active_->ends.size() : 0; }

    // The cells of one ray, from the shooter on; cells off the board's top or left edge are
    // left out, as no board ever has them.
    struct End {};
    class Cursor {
    public:
        Cursor(const Run* at, const Run* end, int rowShift) : at_(at), end_(end), rowShift_(rowShift) {}
        GridIndex operator*() const { return {at_->col, at_->row + rowShift_}; }
        Cursor& operator++() {
            ++at_;
            return *this;
        }
        bool operator!=(End) const { return at_ != end_; }

    private:
        const Run* at_;
        const Run* end_;
        int rowShift_;
    };
    class Cells {
    public:
        explicit Cells(Cursor begin) : begin_(begin) {}
        Cursor begin() const { return begin_; }
        End end() const { return {}; }

    private:
        Cursor begin_;
    };
    Cells ray(size_t i) const {
        const size_t from = i == 0 ? 0 : active_->ends[i - 1];
        const Run* runs = active_->runs.data();
        return Cells(Cursor(runs + from, runs + (*reach_)[i], rowShift_));
    }

private:
    struct RunList {
        std::vector<Run> runs;
        std::vector<size_t> ends;  // where each ray's runs end
        float height = 0;          // the top its rays were walked up to
        void clear() {
            runs.clear();
            ends.clear();
        }
    };
    // What the kept fan was walked for; the cells' part is the locator's placement without
    // its scroll.
    struct Fan {
        bool walked = false;
        float shooterX = 0, shooterY = 0, width = 0;
        std::array<double, 3> cells{};
        bool operator==(const Fan&) const = default;
    };
    // What a placement walked cell by cell was walked for.
    struct Placement {
        bool walked = false;
        float shooterX = 0, shooterY = 0, width = 0, top = 0;
        std::array<double, 4> cells{};
        bool operator==(const Placement&) const = default;
    };
    void keepFan(const Fan& fan, double boardTop);
    // Each parity's list is walked when a placement first asks for it, up to that placement's
    // top, and again for a placement whose top lies higher.
    void walkShifted(const CellLocator& locator, size_t parity, float top);
    // The rows scrolled since the fan's walk, when the fan answers this placement exactly.
    bool rowsScrolled(double boardTop, double rowHeight, float top, int& rows) const;
    void walkPlacement(const CellLocator& locator, const Placement& placement);
    void reachUpTo(const RunList& list, float top);

    Fan fan_;
    bool fanShifts_ = false;
    double fanTop_ = 0;               // the board's top the fan's rows count from
    std::array<RunList, 2> shifted_;  // by the parity of the rows scrolled
    std::array<bool, 2> shiftedWalked_{};
    Placement placement_;
    RunList placed_;
    const RunList* active_ = nullptr;
    int rowShift_ = 0;
    // Where each ray's runs stop for the top of the moment: a walked placement's rays stop
    // there already; a kept list's are cut once per top, not tested run by run.
    const std::vector<size_t>* reach_ = nullptr;
    std::vector<size_t> shiftedReach_;
    const RunList* reachOf_ = nullptr;
    float reachTop_ = 0;
};

template <class Visit>
void TouchRays::stepRay(int i, engine::Vec2 shooter, float width, Visit visit) {
    const double b = -65.0 + 0.2 * i;
    float dx = static_cast<float>(20.0 / std::tan((b - 90.0) * 3.14159265358979323846 / 180.0));
    float dy = 20;
    for (int k = 0; k < 32 && dx > 20; ++k) {
        dx /= 2;
        dy /= 2;
    }
    float x = shooter.x, y = shooter.y, s = 1;
    for (int step = 0; step < kStepsPerRay; ++step) {
        x += dx * s;
        y += dy;
        if (x >= width - 15 || x <= 15) {
            s = -s;
            continue;
        }
        if (!visit(x, y)) return;
    }
}

}  // namespace game
