#include "game/board/TouchRays.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Integral and small enough that a point's distance below it, in whole rows, comes out of the
// division exactly: no quotient then rounds across a whole number.
constexpr double kExactLimit = 65536.0;
bool isExactWhole(double v) { return std::floor(v) == v && std::fabs(v) < kExactLimit; }

// One ray's runs as they are added: one of each run of repeats.
class RunWriter {
public:
    explicit RunWriter(std::vector<TouchRays::Run>& runs) : runs_(runs) {}
    void add(float y, int32_t row, int32_t col) {
        if (any_ && row == row_ && col == col_) return;
        runs_.push_back({y, row, col});
        any_ = true;
        row_ = row;
        col_ = col;
    }

private:
    std::vector<TouchRays::Run>& runs_;
    bool any_ = false;
    int32_t row_ = 0, col_ = 0;
};

// The fan's row of points going up a ray: floor((top - y) / h), divided out only when a point
// leaves the last row's band. The band's edges are whole numbers and top - y is exact, so the
// comparison answers as the floor of the quotient does, and that quotient never rounds across
// a whole number (see kExactLimit).
class RowTrack {
public:
    RowTrack(double top, double rowHeight) : top_(top), height_(rowHeight) {}
    int32_t at(float y) {
        const double below = top_ - y;
        if (below >= low_ && below < high_) return row_;
        row_ = static_cast<int32_t>(std::floor(below / height_));
        low_ = row_ * height_;
        high_ = low_ + height_;
        return row_;
    }

private:
    double top_, height_;
    double low_ = 1, high_ = 0;  // no band yet
    int32_t row_ = 0;
};

// The locator's column of points in rows of one parity, asked of it again only when a point
// leaves the inside of the last column found: a billionth of a width away from a column's
// edges, its quotient cannot round across one.
class ColumnTrack {
public:
    ColumnTrack(const CellLocator& locator, double diameter, bool oddRow)
        : locator_(locator), diameter_(diameter), start_(oddRow ? diameter / 2.0 : 0.0), odd_(oddRow) {}
    int at(float x) {
        const double v = static_cast<double>(x) - BoardGeometry::kSideMargin - start_;
        if (v > low_ && v < high_) return col_;
        col_ = locator_.unrotatedColumnAt(x, odd_);
        constexpr double kInside = 1e-9;
        if (!(diameter_ > 0) || col_ < 0) {
            low_ = 1;
            high_ = 0;
        } else {
            // Truncation puts the part of a column left of zero into column 0.
            low_ = col_ == 0 ? -diameter_ * (1 - kInside) : col_ * diameter_ * (1 + kInside);
            high_ = (col_ + 1) * diameter_ * (1 - kInside);
        }
        return col_;
    }

private:
    const CellLocator& locator_;
    double diameter_, start_;
    bool odd_;
    double low_ = 1, high_ = 0;  // no column yet
    int col_ = 0;
};

}  // namespace

void TouchRays::follow(const BoardGeometry& geometry, engine::Vec2 shooter, float width, float top) {
    const CellLocator locator(geometry);
    const std::array<double, 4> cells = locator.placement();
    if (!locator.rotating()) {
        const Fan fan{true, shooter.x, shooter.y, width, {cells[0], cells[2], cells[3]}};
        if (!(fan == fan_)) keepFan(fan, cells[1]);
        if (int rows = 0; fanShifts_ && rowsScrolled(cells[1], cells[2], top, rows)) {
            const size_t parity = static_cast<size_t>(rows & 1);
            if (!shiftedWalked_[parity] || top > shifted_[parity].height) walkShifted(locator, parity, top);
            if (fanShifts_) {
                active_ = &shifted_[parity];
                rowShift_ = rows;
                reachUpTo(*active_, top);
                return;
            }
        }
    }
    const Placement placement{!locator.rotating(), shooter.x, shooter.y, width, top, cells};
    if (!placement.walked || !(placement == placement_)) walkPlacement(locator, placement);
    active_ = &placed_;
    rowShift_ = 0;
    reach_ = &placed_.ends;
}

void TouchRays::reachUpTo(const RunList& list, float top) {
    reach_ = &shiftedReach_;
    if (reachOf_ == &list && reachTop_ == top) return;
    reachOf_ = &list;
    reachTop_ = top;
    shiftedReach_.clear();
    // A ray only climbs: its runs below the top come first.
    for (size_t i = 0; i < list.ends.size(); ++i) {
        const auto from = list.runs.begin() + static_cast<std::ptrdiff_t>(i == 0 ? 0 : list.ends[i - 1]);
        const auto end = list.runs.begin() + static_cast<std::ptrdiff_t>(list.ends[i]);
        const auto reach = std::partition_point(from, end, [top](const Run& run) { return run.y < top; });
        shiftedReach_.push_back(static_cast<size_t>(reach - list.runs.begin()));
    }
}

void TouchRays::walkPlacement(const CellLocator& locator, const Placement& placement) {
    placement_ = placement;
    placed_.clear();
    const engine::Vec2 shooter{placement.shooterX, placement.shooterY};
    for (int i = 0; i < kRays; ++i) {
        RunWriter runs(placed_.runs);
        stepRay(i, shooter, placement.width, [&](float x, float y) {
            if (y >= placement.top) return false;
            const GridIndex cell = locator.cellAt({x, y});
            if (cell.col >= 0 && cell.row >= 0) runs.add(y, cell.row, cell.col);
            return true;
        });
        placed_.ends.push_back(placed_.runs.size());
    }
}

void TouchRays::keepFan(const Fan& fan, double boardTop) {
    fan_ = fan;
    fanTop_ = boardTop;
    const double rowHeight = fan.cells[1];
    fanShifts_ = fan.cells[0] != 0 && rowHeight >= 1 && std::floor(rowHeight) == rowHeight && isExactWhole(boardTop);
    for (RunList& list : shifted_) list.clear();
    shiftedWalked_ = {false, false};
    reachOf_ = nullptr;
}

void TouchRays::walkShifted(const CellLocator& locator, size_t parity, float top) {
    RunList& list = shifted_[parity];
    list.clear();
    reachOf_ = nullptr;
    list.height = top;
    // The points lie under the top, so under the same limit.
    if (!(top < kExactLimit)) fanShifts_ = false;
    // Room for about the runs a full fan crosses, so that the first walk does not copy them
    // again and again as the list grows.
    list.runs.reserve(static_cast<size_t>(kRays) * 32);
    list.ends.reserve(static_cast<size_t>(kRays));
    shiftedWalked_[parity] = true;
    const engine::Vec2 shooter{fan_.shooterX, fan_.shooterY};
    for (int i = 0; i < kRays && fanShifts_; ++i) {
        RunWriter runs(list.runs);
        ColumnTrack evenColumns(locator, fan_.cells[2], false), oddColumns(locator, fan_.cells[2], true);
        RowTrack rows(fanTop_, fan_.cells[1]);
        bool first = true;
        stepRay(i, shooter, fan_.width, [&](float x, float y) {
            if (y >= top) return false;
            // A point nearer zero has a finer grain than the exactness above allows for. A ray
            // only climbs, so its first point is its lowest.
            if (first && !(y >= 1.0f)) {
                fanShifts_ = false;
                return false;
            }
            first = false;
            const int32_t row = rows.at(y);
            // After an even scroll a row keeps its parity; after an odd one it flips.
            const bool oddRow = ((row + static_cast<int32_t>(parity)) & 1) != 0;
            if (const int col = oddRow ? oddColumns.at(x) : evenColumns.at(x); col >= 0) runs.add(y, row, col);
            return true;
        });
        list.ends.push_back(list.runs.size());
    }
    if (!fanShifts_)
        for (RunList& l : shifted_) l.clear();
}

bool TouchRays::rowsScrolled(double boardTop, double rowHeight, float top, int& rows) const {
    // Every point a ray lists lies below `top`, so at or under the board's top: its row is
    // not negative, where truncation and the fan's floor agree.
    if (!isExactWhole(boardTop) || static_cast<double>(top) > boardTop) return false;
    const double scrolled = (boardTop - fanTop_) / rowHeight;
    if (std::floor(scrolled) != scrolled || fanTop_ + scrolled * rowHeight != boardTop) return false;
    rows = static_cast<int>(scrolled);
    return true;
}

}  // namespace game
