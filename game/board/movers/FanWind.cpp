/*
 * Works out afresh which empty cells carry wind. Old wind is wiped over the whole board first;
 * then the fans are taken from the lowest live row up to the start line, and their walks write
 * windAngle into empty cells and windLength into the fan before its picture is refreshed.
 */
#include "game/board/movers/FanWind.h"

#include <algorithm>

#include "game/board/LayerBoardPlay.h"
#include "game/bubbles/PlainBubbles.h"
#include "game/bubbles/SwitchingBubbles.h"

namespace game {

namespace {
}  // namespace

// Odd rows sit half a cell to the right, so a diagonal's column depends on the row: 240 takes
// (3,4) to (2,3) but (3,5) to (3,4).
GridIndex FanWind::nextCell(GridIndex cell, int angle) {
    const int odd = cell.row & 1;
    switch (angle) {
        case 0: return {cell.col + 1, cell.row};
        case 180: return {cell.col - 1, cell.row};
        case 240: return {cell.col - 1 + odd, cell.row - 1};
        case 300: return {cell.col + odd, cell.row - 1};
        default: return GridIndex::none();
    }
}

void FanWind::blow() {
    if (!layer_.kindsOnBoard[BubbleKind::kFan] || layer_.rows < 1) return;
    auto emptyAt = [this](GridIndex cell) -> EmptyCellBubble* {
        if (!layer_.isValidCell(cell)) return nullptr;
        Bubble* b = layer_.bubbleAt(cell);
        return b && b->isEmpty() ? dynamic_cast<EmptyCellBubble*>(b) : nullptr;
    };
    for (int r = 0; r < layer_.rows; ++r)
        for (int c = 0; c < layer_.cols; ++c)
            if (EmptyCellBubble* e = emptyAt({c, r})) e->windAngle = -1;
    const int lowest = std::min(layer_.liveRows - 1, layer_.rows - 1);
    for (int r = lowest; r >= std::max(0, layer_.geometry.startLine); --r)
        for (int c = 0; c < layer_.cols; ++c) {
            // The kind first, so that only fans pay for the cast.
            Bubble* found = layer_.bubbleAt({c, r});
            if (!found || found->type != BubbleKind::kFan) continue;
            auto* fan = dynamic_cast<FanBubble*>(found);
            if (!fan) continue;
            fan->windLength = 0;
            if (fan->on) {
                GridIndex at{c, r};
                for (int k = 0; k < kMaxReach; ++k) {
                    const GridIndex next = nextCell(at, fan->angle);
                    EmptyCellBubble* e = emptyAt(next);
                    if (!e) break;
                    ++fan->windLength;
                    // A cell gets the angle when the wind can leave it into another empty cell:
                    // with three empty cells before a bubble, windLength is 3 and the first two
                    // are marked. Where two walks cross, the fan scanned later sets the angle.
                    if (emptyAt(nextCell(next, fan->angle))) e->windAngle = fan->angle;
                    at = next;
                }
            }
            fan->refreshView();
        }
}

}  // namespace game
