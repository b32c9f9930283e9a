#pragma once
// Where the cells of the hexagonal board lie on the board node: cell centres, the cell under
// a point, neighbours, the ring test of the distance search, the top band and the ceiling the
// aim stops at. Pure arithmetic over the board's size and scroll state; the gameplay layer
// keeps one and updates its live-row count and rotation as play goes on.
//
// The board sits at the bottom of a screen of height H: row `startLine` is the top visible
// row, rows grow downwards, and the whole board is moved up when more rows hold bubbles than
// fit the view (or, on the walking path, down by up to five rows while few rows are live).
// In the rotating-board mode every centre is turned about the centre cell's centre.
#include <algorithm>
#include <array>

#include "engine/core/Math.h"
#include "game/board/BoardMath.h"
#include "game/board/GridIndex.h"
#include "game/level/BoardMode.h"

namespace game {

class BoardGeometry {
public:
    // Bubble art is this wide at scale 1.
    static constexpr float kBubbleArtWidth = 120.0f;
    // The side walls leave 2 units on each side; the first row's centre is 75 + d/2 below the top.
    static constexpr float kSideMargin = 2.0f;
    static constexpr float kTopMargin = 75.0f;

    // Board size and the view it is laid out in.
    int cols = 0;
    int rows = 0;
    int startLine = 0;
    int mode = BoardMode::kClearBubbles;
    float screenWidth = 720.0f;
    float screenHeight = 1280.0f;
    // Scroll state: 1 + lowest row holding a bubble, and the visible rows plus startLine.
    int liveRows = 0;
    int visibleRowLimit = 0;
    // Rotating board: the centre cell and the turn in degrees, counter-clockwise positive.
    GridIndex rotationCentreCell;
    float rotationAngle = 0.0f;

    // Sets cols and the bubble diameter that fills the view width: (W - 4) / cols.
    void setColumns(int columns, float width);
    float diameter() const { return diameter_; }
    void setDiameter(float d) { diameter_ = d; }
    float bubbleScale() const { return diameter_ / kBubbleArtWidth; }
    // d * sqrt(3) / 2 in double precision, truncated.
    int rowHeight() const { return truncToInt(static_cast<double>(diameter_) * 1.732050807569 * 0.5); }
    // How far the board is moved up (positive) or down so the live rows stay in view.
    float verticalOffset() const {
        const int h = rowHeight();
        if (visibleRowLimit < liveRows) return static_cast<float>((liveRows - visibleRowLimit) * h);
        if (mode == BoardMode::kWalkingPath) return static_cast<float>(-h * std::min(visibleRowLimit - liveRows, 5));
        return 0.0f;
    }

    // Cells of a row: cols for even rows, cols - 1 for odd ones.
    int rowWidth(int row) const { return (row % 2 == 0) ? cols : cols - 1; }
    // Column 0.., row startLine..rows-1, inside the row's width. Inline: ray marches and
    // fills ask it for every step.
    bool isValidCell(GridIndex cell) const {
        if (cell.col < 0 || cell.row < startLine || cell.row < 0 || cell.row >= rows) return false;
        return cell.col < rowWidth(cell.row);
    }
    // Inside the stored arrays: every row stores cols cells, rows above startLine included.
    bool inStorage(GridIndex cell) const {
        return cell.col >= 0 && cell.col < cols && cell.row >= 0 && cell.row < rows;
    }

    // Inline, as the two above: every placed bubble asks for its centre.
    engine::Vec2 unrotatedCellPosition(GridIndex cell) const {
        const float d = diameter_;
        const float x = (cell.row % 2 == 0) ? d * static_cast<float>(cell.col) + d / 2 + kSideMargin
                                            : d * static_cast<float>(cell.col) + d + kSideMargin;
        const float h = static_cast<float>(rowHeight());
        const float y =
            screenHeight - kTopMargin - d / 2 - h * static_cast<float>(cell.row - startLine) + verticalOffset();
        return {x, y};
    }
    engine::Vec2 cellPosition(GridIndex cell) const {
        return mode != BoardMode::kRotating ? unrotatedCellPosition(cell) : rotatedCellPosition(cell);
    }
    // The cell a point falls in, with no validity check (truncation toward zero, so points
    // just left of or above the board still give column or row 0).
    GridIndex unrotatedCellAt(const engine::Vec2& point) const;
    GridIndex cellAt(const engine::Vec2& point) const;

    // Valid neighbours in the fixed order: left, right, the two above, the two below.
    // Fills `out` and returns how many.
    // Inline, as isValidCell: every step of a fill asks for them.
    // The candidates come in pairs of one row each, so a row is checked once for its pair.
    int neighbourCells(GridIndex cell, std::array<GridIndex, 6>& out) const {
        const int c = cell.col, r = cell.row;
        // The pairs above and below start one column further left from an even row.
        const int shift = r % 2 == 0 ? -1 : 0;
        // Inside the board, away from its edges, all six are valid: a column inside the row's
        // width with one to spare on either side is inside both neighbouring rows too.
        if (r - 1 >= startLine && r - 1 >= 0 && r + 1 < rows && c >= 1 && c + 1 < rowWidth(r)) {
            const int first = c + shift;
            out = {GridIndex{c - 1, r}, {c + 1, r}, {first, r - 1}, {first + 1, r - 1}, {first, r + 1}, {first + 1, r + 1}};
            return 6;
        }
        int n = 0;
        const auto pairInRow = [&](int row, int first) {
            if (row < startLine || row < 0 || row >= rows) return;
            const int width = rowWidth(row);
            if (first >= 0 && first < width) out[static_cast<size_t>(n++)] = {first, row};
            if (first + 1 >= 0 && first + 1 < width) out[static_cast<size_t>(n++)] = {first + 1, row};
        };
        // Left and right are two apart; each other pair is side by side.
        if (r >= startLine && r >= 0 && r < rows) {
            const int width = rowWidth(r);
            if (c - 1 >= 0 && c - 1 < width) out[static_cast<size_t>(n++)] = {c - 1, r};
            if (c + 1 >= 0 && c + 1 < width) out[static_cast<size_t>(n++)] = {c + 1, r};
        }
        pairInRow(r - 1, c + shift);
        pairInRow(r + 1, c + shift);
        return n;
    }
    // The six candidates before the validity check, in the same order.
    static std::array<GridIndex, 6> neighbourCandidates(GridIndex cell) {
        const int c = cell.col, r = cell.row;
        if (r % 2 == 0)
            return {GridIndex{c - 1, r}, {c + 1, r}, {c - 1, r - 1}, {c, r - 1}, {c - 1, r + 1}, {c, r + 1}};
        return {GridIndex{c - 1, r}, {c + 1, r}, {c, r - 1}, {c + 1, r - 1}, {c, r + 1}, {c + 1, r + 1}};
    }

    // Whether a distance counts as ring n of the distance search: n * 0.866 - 0.1 < D / d < n + 0.1.
    bool isAtRingDistance(float distance, int n) const;

    // Where the top band sits: out of view on the rotating board, else just above row startLine.
    engine::Vec2 topLinePosition() const;
    // The aim's ceiling outside the rotating board: the top of row startLine.
    float ceilingY() const;

private:
    engine::Vec2 rotatedCellPosition(GridIndex cell) const;

    float diameter_ = 0.0f;
};

// The cell under points of one unchanged geometry: cellAt's answer with the row height, the
// scroll and the half-diameter worked out once, for ray marches asking thousands of points.
// Made from the geometry as it is; stale once its size, scroll or rotation changes.
class CellLocator {
public:
    explicit CellLocator(const BoardGeometry& geometry);
    GridIndex unrotatedCellAt(const engine::Vec2& point) const;
    // The column unrotatedCellAt gives `x` in a row of this parity.
    int unrotatedColumnAt(float x, bool oddRow) const {
        double v = static_cast<double>(x) - BoardGeometry::kSideMargin;
        if (oddRow) v -= halfDiameter_;
        return truncToInt(v / diameter_);
    }
    GridIndex cellAt(const engine::Vec2& point) const {
        return rotating_ ? geometry_.cellAt(point) : unrotatedCellAt(point);
    }
    bool rotating() const { return rotating_; }
    // What unrotatedCellAt answers from: equal placements put every point in the same cell.
    std::array<double, 4> placement() const { return {sized_ ? 1.0 : 0.0, top_, rowHeight_, diameter_}; }

private:
    const BoardGeometry& geometry_;
    bool rotating_;
    bool sized_;
    double top_ = 0;  // the y row 0's band counts down from
    double rowHeight_ = 0;
    double diameter_ = 0;
    double halfDiameter_ = 0;
};

}  // namespace game
