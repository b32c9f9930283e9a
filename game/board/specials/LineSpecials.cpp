/*
 * Marks cells along a line and hands the area on with dispatch at the end. The row and column
 * start from a special's cell and delay the marks by distance, so the effect runs along the line.
 * The cannon line starts from the shooter, marks at delay 0 and picks its cells by comparing
 * screen angles with the aim.
 */
#include "game/board/specials/LineSpecials.h"

#include <cmath>
#include <limits>

#include "game/board/LayerBoardPlay.h"
#include "game/board/specials/SpecialArea.h"
#include "game/bubbles/Bubble.h"

namespace game {

namespace {

// Slightly below a full turn, so straight left comes out just past -90 and still gives -90 when
// markRowLine cuts it to an int.
constexpr double kTurn = 6.283185;

// Degrees of the direction from `from` to `to`: 0 up, 90 right, -90 left.
double screenAngle(const engine::Vec2& from, const engine::Vec2& to) {
    // Straight up is a quarter turn for atan2, so -90 + 90 gives 0; straight right is 0 and gives
    // 90.
    return std::atan2(static_cast<double>(to.y - from.y), static_cast<double>(to.x - from.x)) * -360.0 / kTurn + 90.0;
}

}  // namespace

void LineSpecials::markRowLine(GridIndex cell, float delay) {
    SpecialArea area(layer_, kMarkRow, kMarkRow);
    if (!layer_.isValidCell(cell)) return;
    area.markOwnCell(cell, delay, BubbleKind::kWaterBall);
    const engine::Vec2 origin = layer_.cellPosition(cell);
    for (int c = 0; c < layer_.geometry.rowWidth(cell.row); ++c) {
        if (c == cell.col) continue;
        const GridIndex at{c, cell.row};
        Bubble* b = area.at(at);
        const bool part = b && b->type == BubbleKind::kMirrorPart;
        // mark is called before part is tested, so a mirror part is marked too but gets no angle.
        // Three columns away means delay + 21/60.
        if (!area.mark(at, delay + static_cast<float>(std::abs(c - cell.col)) * 7.0f / 60.0f) || part) continue;
        // The removal pass sends it off sideways along this angle (90 right, -90 left).
        b->setTag(static_cast<int>(screenAngle(origin, layer_.cellPosition(at))));
    }
    area.dispatch();
}

void LineSpecials::markColumnAbove(GridIndex cell, float delay) {
    SpecialArea area(layer_, kMarkColumn, kMarkColumn);
    if (!layer_.isValidCell(cell)) return;
    area.markOwnCell(cell, delay, BubbleKind::kGreenBall);
    for (int j = 1; j <= kColumnReach; ++j) {
        const int r = cell.row - j;
        if (r < 0) break;
        const GridIndex at{cell.col, r};
        // A gap in the column is skipped and the line goes on above it; row 0 ends it.
        if (!layer_.isValidCell(at)) continue;
        area.mark(at, delay + static_cast<float>(j) * 11.0f / 60.0f);
    }
    area.dispatch();
}

int LineSpecials::markCannonLine(float aimAngle) {
    SpecialArea area(layer_, kMarkFlood);
    const engine::Vec2 shooter = LayerBoardPlay::bottomBubblePoses.empty() ? LayerBoardPlay::kDefaultShooterPosition
                                                                           : LayerBoardPlay::bottomBubblePoses[0];
    const float top = layer_.geometry.screenHeight;
    int count = 0;
    for (int r = layer_.rows - 1; r >= 0; --r) {
        if (layer_.cellPosition({0, r}).y > top) break;
        int best = std::numeric_limits<int>::min(), second = best;
        double bestGap = std::numeric_limits<double>::max(), secondGap = bestGap;
        // The columns beyond both edges take part so that an aim leaving the board finds its
        // nearest cells outside, instead of bending to the edge bubbles.
        for (int c = -2; c <= layer_.cols + 1; ++c) {
            const double gap = std::abs(static_cast<double>(aimAngle) - screenAngle(shooter, layer_.cellPosition({c, r})));
            if (gap < bestGap) {
                // The old best moves down to second. With aim 10 and cells at 4, 9 and 14 the gaps
                // are 6, 1 and 4, so 9 and 14 are taken.
                second = best;
                secondGap = bestGap;
                best = c;
                bestGap = gap;
            } else if (gap < secondGap) {
                second = c;
                secondGap = gap;
            }
        }
        for (const int c : {best, second}) {
            if (c == std::numeric_limits<int>::min()) continue;
            if (area.mark({c, r}, 0.0f)) ++count;
        }
    }
    area.dispatch();
    return count;
}

}  // namespace game
