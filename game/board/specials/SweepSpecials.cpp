/*
 * Marks the bubbles that the volcano, bee, broom and bird specials remove, each with a delay that
 * sets its place in the sweep. The volcano and bird mark through a special area and, once their
 * region is complete, dispatch the other specials they reached. The bee and broom write marks
 * directly and set off nothing else. An existing mark is mostly what stops a bubble from being
 * taken twice, so marks must be written before a scan moves on.
 */
#include "game/board/specials/SweepSpecials.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/RemovalEffects.h"
#include "game/board/specials/SpecialArea.h"
#include "game/bubbles/BubbleLooks.h"
#include "game/bubbles/CrackBubble.h"
#include "game/bubbles/PlainBubbles.h"
#include "game/bubbles/SkeletonBubbles.h"
#include "game/level/BubbleTopKind.h"

namespace game {

namespace {


// The on/off bytes of kinds 26 and 28, which the volcano's heat and the bird switch off.
void clearStateByte(Bubble* b) {
    if (auto* t28 = dynamic_cast<BubbleType28*>(b)) t28->flag28 = false;
    if (auto* t26 = dynamic_cast<BubbleType26*>(b)) t26->flag26 = false;
}

// Writes straight to the bubble, whatever mark it had and without the mirror-part handoff of
// SpecialArea::write.
void markSelf(Bubble* b, float delay) {
    b->markKind = kMarkBlast;
    b->markDistance = delay;
}

// The two tops differ by one letter: BeeCell is a comb piece, BeeCells is the hive the bee flies
// to.
bool isComb(const Bubble* b) { return b->hasTop(BubbleTopKind::BeeCell); }
bool isHive(const Bubble* b) { return b->hasTop(BubbleTopKind::BeeCells); }

}  // namespace

void SweepSpecials::markVolcanoCone(GridIndex cell, float delay) {
    SpecialArea area(layer_, kMarkBlast);
    auto* volcano = dynamic_cast<BubbleType44*>(area.at(cell));
    if (!volcano || volcano->type != BubbleKind::kVolcano) return;
    // The volcano is marked before its cone, so a later look at it finds it marked and
    // igniteVolcanoesAround does not start it again.
    markSelf(volcano, delay);
    const int height = volcano->variant == kTallVolcano ? kTallVolcanoRows : kVolcanoRows;
    int left = cell.col, right = cell.col, row = cell.row;
    for (int i = 1; i <= height; ++i) {
        // The cone widens by one cell per row, and the parity of the row being left decides to
        // which side. From column 4 on row 6 it covers columns 3-4 on row 5, 3-5 on row 4 and 2-5
        // on row 3.
        const int p = rowParity(row);
        left += p - 1;
        right += p;
        if (--row < 0) break;
        for (int c = std::max(left, 0); c <= right; ++c) {
            const GridIndex at{c, row};
            Bubble* b = area.at(at);
            if (!b || b->isEmpty()) continue;
            // Collected before the mark is tested, so a special that is already marked is set off
            // again; the chain bound in SpecialArea keeps two volcanoes in each other's reach from
            // recursing forever.
            if (b->isTriggeredSpecial()) area.collect(at);
            // Active color bubbles inside the cone are left unmarked, so the eruption itself does
            // not remove them.
            if (!SpecialArea::unmarked(b) || b->isActiveColorBubble()) continue;
            area.write(b, delay + 0.3f * static_cast<float>(i));
            clearStateByte(b);
        }
    }
    area.dispatch();
}

void SweepSpecials::igniteVolcanoesAround(const Bubble* popped) {
    if (!popped) return;
    // The popped bubble's distance is turned into a delay of a tenth per step plus a tenth: a
    // distance of 4 gives 0.5.
    const float delay = popped->markDistance * 0.1f + 0.1f;
    for (const GridIndex& n : layer_.neighbourCells({popped->column, popped->row})) {
        Bubble* b = layer_.bubbleAt(n);
        // Tested again for every neighbour, because a cone started earlier in this loop may have
        // marked this one.
        if (!SpecialArea::unmarked(b)) continue;
        if (b->type == BubbleKind::kVolcano) {
            markVolcanoCone(n, delay);
        } else if (b->type == BubbleKind::kWideCover) {
            // A foot has no cone of its own. Its volcano is looked for in the two cells above:
            // columns 3 and 4 for a foot at column 4 on an even row, 4 and 5 on an odd one.
            const int p = rowParity(n.row);
            for (const GridIndex& up : {GridIndex{n.col + p - 1, n.row - 1}, GridIndex{n.col + p, n.row - 1}}) {
                // Both feet of a wide volcano touch the group; it goes off once.
                Bubble* v = layer_.isValidCell(up) ? layer_.bubbleAt(up) : nullptr;
                if (v && v->type == BubbleKind::kVolcano && SpecialArea::unmarked(v)) markVolcanoCone(up, delay);
            }
        }
    }
}

void SweepSpecials::playVolcanoEruption(Bubble* volcano) {
    if (!volcano) return;
    playSoundEffect("kvx_jou_mexico");
    engine::Node* eruption = effects::playAt(layer_, "zoo/univ_return.csb", 85, volcano->getPosition());
    if (!eruption) return;
    const auto* v = dynamic_cast<const BubbleType44*>(volcano);
    const bool tall = v && v->variant == kTallVolcano;
    // The layout carries the parts for both sizes, so those of the other size are hidden.
    for (const int entry : tall ? std::vector<int>{1616} : std::vector<int>{1617, 1618})
        if (engine::Node* part = looks::partByEntry(eruption, entry)) part->setVisible(false);
}

void SweepSpecials::markBeeCells(GridIndex cell, float delay) {
    auto* bee = dynamic_cast<BeeBubble*>(layer_.isValidCell(cell) ? layer_.bubbleAt(cell) : nullptr);
    if (!bee || bee->type != BubbleKind::kBee) return;
    markSelf(bee, delay);
    // Results of an earlier flight are cleared first, so without a hive the bee is marked but has
    // no target and no comb is touched.
    bee->spread = false;
    bee->beeTarget.reset();
    // The nearest hive by rows, looking up before down in each column.
    Bubble* hive = nullptr;
    const int live = std::min(layer_.liveRows, layer_.rows);
    // Row distance is the outer loop and column the next, so for a bee on row 5 the order is row
    // 5, then rows 4 and 6 together column by column. At equal distance the hive further left
    // wins.
    for (int j = 0; j < live && !hive; ++j)
        for (int c = 0; c < layer_.cols && !hive; ++c)
            for (const int r : {cell.row - j, cell.row + j}) {
                if (j == 0 && r != cell.row) continue;
                if (!layer_.isValidCell({c, r})) continue;
                if (Bubble* b = layer_.bubbleAt({c, r}); b && isHive(b)) {
                    hive = b;
                    break;
                }
            }
    if (!hive) return;
    bee->beeTarget = hive;
    markSelf(hive, delay + kHiveDelay);
    // The mark spreads outwards from the hive in repeated scans until one adds nothing. A comb
    // beside the hive gets the hive's delay plus 0.06, the next one 0.12.
    for (int round = 0; round < layer_.cols; ++round) {
        bool any = false;
        for (int r = layer_.rows - 1; r >= 0; --r)
            for (int c = 0; c < layer_.geometry.rowWidth(r); ++c) {
                if (!layer_.isValidCell({c, r})) continue;
                Bubble* b = layer_.bubbleAt({c, r});
                if (!SpecialArea::unmarked(b) || !isComb(b)) continue;
                for (const GridIndex& n : layer_.neighbourCells({c, r})) {
                    const Bubble* nb = layer_.bubbleAt(n);
                    // The first marked neighbour found sets the delay, not the one with the
                    // smallest delay, so the scan order affects the timing.
                    if (!SpecialArea::marked(nb) || !(isComb(nb) || isHive(nb))) continue;
                    markSelf(b, nb->markDistance + kCombStep);
                    bee->spread = true;
                    any = true;
                    break;
                }
            }
        if (!any) break;
    }
}

void SweepSpecials::markBroomSweep(GridIndex cell, float delay) {
    Bubble* broom = layer_.isValidCell(cell) ? layer_.bubbleAt(cell) : nullptr;
    if (!broom || broom->type != BubbleKind::kBroom) return;
    markSelf(broom, delay);
    SpecialArea area(layer_, kMarkBroom);
    // Neither hands a mirror part's mark to its boss nor collects specials: whatever the broom
    // passes is marked as swept and does not go off.
    auto sweepMark = [&](Bubble* b, float at) {
        b->markKind = kMarkBroom;
        b->markDistance = at;
    };
    GridIndex start{-1, -1};
    // The walk starts from the lowest live row that has a bubble in column 0; without one only the
    // broom itself is marked.
    for (int r = std::min(layer_.liveRows, layer_.rows) - 1; r >= 0; --r)
        if (const Bubble* b = area.at({0, r}); b && !b->isEmpty()) {
            start = {0, r};
            break;
        }
    if (start.row < 0) return;
    Bubble* first = area.at(start);
    if (SpecialArea::unmarked(first)) sweepMark(first, delay + 1.1f + 0.1f);
    std::deque<GridIndex> path{start};
    GridIndex current = start;
    // The start cell goes at 1.2 after the broom's delay, so counting from 2 puts the next bubble
    // at 1.22 and the one after at 1.28.
    int step = 2;
    // Every push marks a new bubble and every pop shortens the path, so the walk ends by itself;
    // the bound only guards against a board that changes under it.
    const int bound = 4 * std::max(1, layer_.rows * layer_.cols) + 8;
    for (int guard = 0; guard < bound && !path.empty(); ++guard) {
        const int c = current.col, r = current.row, p = rowParity(r);
        // The order is the walk's preference: down-left, down-right, right, up-right, up-left,
        // left. Changing it changes the path.
        const GridIndex candidates[6] = {{c - 1 + p, r + 1}, {c + p, r + 1}, {c + 1, r},
                                         {c + p, r - 1},     {c - 1 + p, r - 1}, {c - 1, r}};
        bool moved = false;
        for (const GridIndex& n : candidates) {
            Bubble* b = area.at(n);
            if (!b || b->isEmpty() || !b->countsAsBubble() || b->isFullyBlocked() || !SpecialArea::unmarked(b)) continue;
            sweepMark(b, delay + 1.1f + static_cast<float>(step) * 0.06f);
            ++step;
            path.push_back(n);
            current = n;
            moved = true;
            break;
        }
        if (moved) {
            if (current.col == layer_.geometry.rowWidth(current.row) - 1) return;
            continue;
        }
        // A dead end steps back one cell and tries its remaining neighbours. Cells stepped back
        // from keep their marks.
        path.pop_back();
        if (!path.empty()) current = path.back();
    }
}

void SweepSpecials::markBirdSweep() {
    SpecialArea area(layer_, kMarkBird);
    // The row count is refreshed first because the view is measured upwards from the lowest
    // occupied row.
    layer_.liveRows = layer_.countOccupiedRows();
    // Without a diameter (a board never laid out) every bubble goes at the base delay.
    const float diameter = layer_.bubbleDiameter > 0 ? layer_.bubbleDiameter : 0.0f;
    const int bottom = std::min(layer_.liveRows, layer_.rows) - 1;
    const int count = std::max(0, layer_.visibleRowLimit);
    for (int r = bottom; r >= 0 && r > bottom - count; --r)
        for (int c = 0; c < layer_.geometry.rowWidth(r); ++c) {
            const GridIndex at{c, r};
            if (!area.markable(at, false)) continue;
            Bubble* b = area.at(at);
            const engine::Vec2 centre = layer_.cellPosition(at);
            const float across = diameter > 0 ? std::fabs(centre.x - 360.0f) / diameter : 0.0f;
            // The delay grows by a quarter per bubble width from x = 360: with a diameter of 72, a
            // bubble at x = 504 is 2 widths away and gets 2.3.
            if (!area.mark(at, across * 15.0f / 60.0f + 1.8f, false)) continue;
            b->setPosition(centre);
            clearStateByte(b);
        }
    area.dispatch();
}

}  // namespace game
