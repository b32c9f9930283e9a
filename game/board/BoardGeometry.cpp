/*
 * Converts between cells and points. Rotation is layered on the plain grid: a cell's centre is
 * computed unrotated and then turned, and a point is turned back before the plain lookup. Point
 * lookups end in CellLocator, so single queries and ray marches share one formula.
 */
#include "game/board/BoardGeometry.h"

#include <algorithm>
#include <cmath>

#include "game/board/BoardMath.h"

namespace game {

namespace {
// The turn of the rotating board is converted with this value of pi, as the art was tuned to.
constexpr double kRotationPi = 3.1415925;

engine::Vec2 turnAbout(const engine::Vec2& centre, const engine::Vec2& point, double degrees) {
    const double dx = static_cast<double>(point.x) - centre.x;
    const double dy = static_cast<double>(point.y) - centre.y;
    const double a = std::atan2(dy, dx) + degrees / 360.0 * 2.0 * kRotationPi;
    const double s = std::sqrt(dx * dx + dy * dy);
    return {static_cast<float>(centre.x + s * std::cos(a)), static_cast<float>(centre.y + s * std::sin(a))};
}
}  // namespace

void BoardGeometry::setColumns(int columns, float width) {
    cols = columns;
    screenWidth = width;
    // At width 720 ten columns give 71.6; zero columns give 0, which the lookups treat as having
    // no size.
    diameter_ = columns > 0 ? (width - 2 * kSideMargin) / static_cast<float>(columns) : 0.0f;
}

engine::Vec2 BoardGeometry::rotatedCellPosition(GridIndex cell) const {
    return turnAbout(unrotatedCellPosition(rotationCentreCell), unrotatedCellPosition(cell), rotationAngle);
}

GridIndex BoardGeometry::unrotatedCellAt(const engine::Vec2& point) const {
    return CellLocator(*this).unrotatedCellAt(point);
}

GridIndex BoardGeometry::cellAt(const engine::Vec2& point) const {
    if (mode != BoardMode::kRotating) return unrotatedCellAt(point);
    return unrotatedCellAt(turnAbout(unrotatedCellPosition(rotationCentreCell), point, -rotationAngle));
}

bool BoardGeometry::isAtRingDistance(float distance, int n) const {
    if (diameter_ <= 0) return false;
    const float ratio = distance / diameter_;
    // Cells n rings away lie between n * 0.866 and n diameters off, so ring 2 accepts ratios from
    // about 1.63 to 2.1.
    return static_cast<float>(n) * 0.8660254f - 0.1f < ratio && ratio < static_cast<float>(n) + 0.1f;
}

engine::Vec2 BoardGeometry::topLinePosition() const {
    if (mode == BoardMode::kRotating) return {360.0f, 5500.0f};
    return {360.0f + 30.0f * static_cast<float>(startLine), ceilingY()};
}

float BoardGeometry::ceilingY() const {
    // 60 times the scale is half a diameter, which leads from the row's centre to its top edge.
    return cellPosition({0, startLine}).y + 60.0f * bubbleScale() - 3.0f;
}

CellLocator::CellLocator(const BoardGeometry& geometry)
    : geometry_(geometry), rotating_(geometry.mode == BoardMode::kRotating) {
    const int h = geometry.rowHeight();
    sized_ = h > 0 && geometry.diameter() > 0;
    if (!sized_) return;
    const double g = static_cast<double>(geometry.startLine) * h + geometry.verticalOffset();
    // Summed in the order the single-point lookup always used, so every cell comes out the same.
    top_ = g + geometry.screenHeight - BoardGeometry::kTopMargin;
    rowHeight_ = h;
    diameter_ = geometry.diameter();
    halfDiameter_ = geometry.diameter() / 2.0;
}

GridIndex CellLocator::unrotatedCellAt(const engine::Vec2& point) const {
    if (!sized_) return GridIndex::none();
    // Centres lie half a diameter below their band's top. With diameter 71.6 and row height 62,
    // row 3 gives (35.8 + 186) / 62 = 3.58, truncated to 3.
    const int row = truncToInt((top_ - point.y) / rowHeight_);
    // Comparing with 0 also treats negative odd rows as odd, since their remainder is -1.
    return {unrotatedColumnAt(point.x, row % 2 != 0), row};
}

}  // namespace game
