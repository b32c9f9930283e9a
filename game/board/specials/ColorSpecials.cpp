/*
 * Chooses bubbles by color and writes their mark and delay, or their distance, into them. The
 * rainbow and the flood spread from cell to cell by sweeping the whole board until a sweep changes
 * nothing, using the marks in the bubbles as their working state. The bottle and the magic color
 * skip connections and take matching bubbles from the visible rows, while the glass group spreads
 * by bubble type instead of color. Since the marks double as search state, the order of writing
 * and testing them matters.
 */
#include "game/board/specials/ColorSpecials.h"

#include <algorithm>
#include <cmath>

#include "game/board/BoardMath.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/ShotCycle.h"
#include "game/board/specials/SpecialArea.h"
#include "game/bubbles/Bubble.h"
#include "game/bubbles/PlainBubbles.h"

namespace game {

namespace {


// Both ends count: 1 and 9 are plain, 0 and 10 are not.
bool isPlainColor(BubbleColors c) { return toInt(c) >= 1 && toInt(c) <= 9; }

}  // namespace

template <class Visit>
void ColorSpecials::forVisibleRows(Visit visit) {
    // With liveRows 12, 20 rows and a limit of 9 this visits rows 11 down to 3. A limit of zero or
    // less visits nothing, and visit is never handed a null bubble.
    const int bottom = std::min(layer_.liveRows, layer_.rows) - 1;
    const int count = std::max(0, layer_.visibleRowLimit);
    for (int r = bottom; r >= 0 && r > bottom - count; --r)
        for (int c = 0; c < layer_.geometry.rowWidth(r); ++c)
            if (layer_.isValidCell({c, r}))
                if (Bubble* b = layer_.bubbleAt({c, r})) visit(b, GridIndex{c, r});
}

void ColorSpecials::markRainbowSpread(GridIndex cell, float delay) {
    SpecialArea area(layer_, kMarkRainbow);
    if (!layer_.isValidCell(cell)) return;
    // A rainbow shot lands on an empty cell: the wave starts there without marking it.
    if (Bubble* own = area.at(cell); own && !own->isEmpty()) {
        own->markKind = kMarkRainbow;
        own->markDistance = delay;
    }
    // The start cell may be empty and unmarked, so its delay is supplied here instead of being
    // read from the bubble.
    auto delayOf = [&](GridIndex n, const Bubble* b) { return n == cell ? delay : b->markDistance; };
    // Marks are changed in place, so one sweep can carry the wave several cells along the scan
    // direction but a single cell against it. Hence the repeated sweeps, up to the limit.
    for (int sweep = 0; sweep < kRainbowSweeps; ++sweep) {
        bool any = false;
        for (int r = layer_.rows - 1; r >= 0; --r)
            for (int c = 0; c < layer_.geometry.rowWidth(r); ++c) {
                const GridIndex at{c, r};
                Bubble* b = area.at(at);
                if (!b || b->isEmpty() || at == cell || !b->countsAsBubble() || b->isFullyBlocked() ||
                    layer_.isShieldedByRotator(b))
                    continue;
                for (const GridIndex& n : layer_.neighbourCells(at)) {
                    Bubble* nb = layer_.bubbleAt(n);
                    if (!nb) continue;
                    const float nd = delayOf(n, nb);
                    // A marked bubble is taken again when a neighbour offers a shorter way, so
                    // delays shrink towards the shortest route. A negative neighbour delay passes
                    // nothing on.
                    const bool earlier = SpecialArea::unmarked(b) || nd + kRainbowStep < b->markDistance;
                    if (!earlier || nd < 0.0f) continue;
                    // A neighbour delay equal to the start's means the first ring, which is taken
                    // whatever its color. Farther out a bubble needs a plain color and must match
                    // that neighbour. From delay 0 the rings get 0.06, 0.12 and so on.
                    if (nd == delay) {
                        if (nb->type == BubbleKind::kMirrorPart) {
                            ColorMatcher* m = area.matcher();
                            any = (m && m->markMirrorBossFrom(nb, delay + kRainbowStep, kMarkBlast)) || any;
                            break;
                        }
                    } else if (!isPlainColor(b->color()) || !b->matchesBubble(nb, false)) {
                        continue;
                    }
                    // Read before the mark is written, so that a special whose delay is lowered
                    // later is not collected a second time.
                    const bool first = !SpecialArea::marked(b);
                    b->markKind = kMarkRainbow;
                    b->markDistance = nd + kRainbowStep;
                    if (first && b->isTriggeredSpecial()) area.collect(at);
                    any = true;
                    break;
                }
            }
        if (!any) break;
    }
    area.dispatch();
}

void ColorSpecials::markBottleColor(GridIndex cell, float delay) {
    auto* bottle = dynamic_cast<BubbleType14*>(layer_.isValidCell(cell) ? layer_.bubbleAt(cell) : nullptr);
    if (!bottle || bottle->type != BubbleKind::kBottle) return;
    bottle->markKind = kMarkBlast;
    bottle->markDistance = delay;
    // Cleared before the color is settled, so a bottle that finds no color keeps no targets from
    // before.
    bottle->targets.clear();
    if (!isPlainColor(bottle->touchColor)) bottle->touchColor = layer_.randomBoardColor();
    const BubbleColors color = bottle->touchColor;
    if (color == BubbleColors::None) return;
    SpecialArea area(layer_, kMarkBlast);
    forVisibleRows([&](Bubble* b, GridIndex at) {
        if (!b->matchesColor(color, false, false) || !area.markable(at)) return;
        // Takes its mark through write and gets neither a tag nor a place in targets.
        if (b->type == BubbleKind::kMirrorPart) {
            area.write(b, delay + 7.0f / 6.0f);
            return;
        }
        b->markKind = kMarkBlast;
        b->markDistance = delay + 7.0f / 6.0f;
        // Which of the flights into the bottle it takes.
        b->setTag(nonNegativeModulo(LayerBoardPlay::nextRandom(), 20));
        bottle->targets.emplace_back(b);
    });
}

void ColorSpecials::markMagicColor(GridIndex cell, BubbleColors color) {
    SpecialArea area(layer_, kMarkFlood);
    if (!layer_.isValidCell(cell)) return;
    area.markOwnCell(cell, 0.0f, -1);
    if (color == BubbleColors::None) return;
    forVisibleRows([&](Bubble* b, GridIndex at) {
        if (b->isEmpty() || !b->matchesColor(color, false, false)) return;
        // A straight distance counted in rows and columns: 3 rows and 4 columns away gives 5. The
        // half-cell shift of rows is not considered.
        const double dr = at.row - cell.row, dc = at.col - cell.col;
        b->markDistance = static_cast<float>(std::sqrt(dr * dr + dc * dc));
    });
}

void ColorSpecials::markGlassGroup(GridIndex cell, float delay) {
    // An explicit stack replaces recursion. Cells may be pushed repeatedly; the test after popping
    // drops those already done, off the board or of another type.
    std::vector<GridIndex> open{cell};
    while (!open.empty()) {
        const GridIndex at = open.back();
        open.pop_back();
        Bubble* b = layer_.isValidCell(at) ? layer_.bubbleAt(at) : nullptr;
        if (!b || b->type != BubbleKind::kTouch40 || !SpecialArea::unmarked(b)) continue;
        // This is the only sign that a cell was visited. The delay must make unmarked answer
        // false, or two neighbouring cells would push each other forever.
        b->markDistance = delay;
        for (const GridIndex& n : layer_.neighbourCells(at)) open.push_back(n);
    }
}

std::vector<Bubble*> ColorSpecials::floodColorDistances(GridIndex start, BubbleColors color) {
    std::vector<Bubble*> listed;
    Bubble* first = layer_.isValidCell(start) ? layer_.bubbleAt(start) : nullptr;
    if (!first || !first->matchesColor(color, false, true)) return listed;
    first->markKind = kMarkFlood;
    first->markDistance = 0.0f;
    listed.push_back(first);
    // The area is a temporary that ends with this statement; the matcher pointer is kept for the
    // sweeps and may be null.
    ColorMatcher* matcher = SpecialArea(layer_, kMarkFlood).matcher();
    for (int k = 0; k < kFloodSweeps; ++k) {
        bool any = false;
        for (int r = layer_.rows - 1; r >= 0; --r)
            for (int c = 0; c < layer_.geometry.rowWidth(r); ++c) {
                const GridIndex at{c, r};
                if (!layer_.isValidCell(at)) continue;
                Bubble* b = layer_.bubbleAt(at);
                if (!SpecialArea::unmarked(b) || layer_.isShieldedByRotator(b) || !b->matchesColor(color, false, true))
                    continue;
                for (const GridIndex& n : layer_.neighbourCells(at)) {
                    const Bubble* nb = layer_.bubbleAt(n);
                    // Sweep k accepts just neighbours at distance k, so bubbles marked k + 1 in
                    // the same sweep do not spread yet and the counts are shortest step counts.
                    // Whole numbers this small are exact in a float, which makes the comparison
                    // sound.
                    if (!nb || nb->markDistance != static_cast<float>(k) || !nb->matchesColor(color, false, true)) continue;
                    if (b->type == BubbleKind::kMirrorPart) {
                        // The answer lists the core that the matcher returns, not the part that
                        // was touched. Without a core nothing is listed, and the sweep does not
                        // count as a change because of it.
                        Bubble* core = matcher ? matcher->markMirrorBossFrom(b, static_cast<float>(k + 1), kMarkFlood) : nullptr;
                        if (!core) break;
                        listed.push_back(core);
                    } else {
                        b->markKind = kMarkFlood;
                        b->markDistance = static_cast<float>(k + 1);
                        listed.push_back(b);
                    }
                    any = true;
                    break;
                }
            }
        if (!any) break;
    }
    return listed;
}

}  // namespace game
