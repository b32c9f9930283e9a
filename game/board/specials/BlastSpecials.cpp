/*
 * Plans blasts by writing a mark kind and a delay in seconds into the bubbles a special will hit.
 * A method opens a SpecialArea, marks the special's own bubble and then gives cells farther along
 * later delays, so the blast travels outwards. Dispatch comes last, once the marks are written;
 * the random walk has no such call and triggers the specials it meets as it goes. The cauldrons
 * take no start cell: they are searched for on the board, and the answer tells whether a drop
 * landed.
 */
#include "game/board/specials/BlastSpecials.h"

#include <algorithm>
#include <vector>

#include "game/board/BoardMath.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/ShotCycle.h"
#include "game/board/specials/SpecialArea.h"
#include "game/bubbles/CreatureBubbles.h"
#include "game/bubbles/TurningBubbles.h"

namespace game {

namespace {


// One step of the direction bubble's ray; false for an angle that goes nowhere.
bool rayStep(int angle, GridIndex& cell) {
    // The side step depends on the parity of the row being left, so p is read before cell is
    // overwritten. Angle 30 from column 4 leads to column 5 with p 1 and stays in column 4 with p
    // 0.
    const int p = rowParity(cell.row);
    switch (angle) {
        case 30: cell = {cell.col + p, cell.row - 1}; return true;
        case 90: cell = {cell.col + 1, cell.row}; return true;
        case -90: cell = {cell.col - 1, cell.row}; return true;
        case -30: cell = {cell.col - 1 + p, cell.row - 1}; return true;
        default: return false;
    }
}

// One step of the rocket; rows grow downwards, so 60 and 120 go down the screen.
bool rocketStep(int angle, GridIndex& cell) {
    // Angle 120 from column 4 stays in column 4 with p 1 and leads to column 3 with p 0. An angle
    // outside the six leaves cell unchanged, which ends the flight.
    const int p = rowParity(cell.row);
    switch (angle) {
        case 0: cell = {cell.col + 1, cell.row}; return true;
        case 60: cell = {cell.col + p, cell.row + 1}; return true;
        case 120: cell = {cell.col + p - 1, cell.row + 1}; return true;
        case 180: cell = {cell.col - 1, cell.row}; return true;
        case 240: cell = {cell.col + p - 1, cell.row - 1}; return true;
        case 300: cell = {cell.col + p, cell.row - 1}; return true;
        default: return false;
    }
}

}  // namespace

void BlastSpecials::markBombRing(GridIndex cell, float delay) {
    SpecialArea area(layer_, kMarkBlast);
    Bubble* bomb = area.at(cell);
    if (!bomb) return;
    // Written straight into the bubble, so it replaces a mark that is already there; the ring goes
    // through area.mark instead.
    bomb->markKind = kMarkBlast;
    bomb->markDistance = delay;
    for (const GridIndex& n : layer_.neighbourCells(cell)) area.mark(n, delay + 1.0f / 6.0f);
    area.dispatch();
}

void BlastSpecials::markBigBombArea(GridIndex cell, float delay) {
    SpecialArea area(layer_, kMarkBlast);
    area.markOwnCell(cell, delay, BubbleKind::kFireBall);
    const std::vector<GridIndex> ring = layer_.neighbourCells(cell);
    for (const GridIndex& n : ring) area.mark(n, delay + 1.0f / 3.0f);
    // The neighbours of the ring include the centre and ring cells again, and two ring cells can
    // share an outer one. The inner ring therefore goes first, with its earlier delay.
    for (const GridIndex& n : ring)
        for (const GridIndex& m : layer_.neighbourCells(n)) area.mark(m, delay + 2.0f / 3.0f);
    area.dispatch();
}

void BlastSpecials::markDirectionRay(GridIndex cell, float delay) {
    SpecialArea area(layer_, kMarkBlast);
    auto* ray = dynamic_cast<DirectionBubble*>(area.at(cell));
    if (!ray || ray->type != BubbleKind::kDirection) return;
    ray->markKind = kMarkBlast;
    ray->markDistance = delay;
    GridIndex at = cell;
    for (int i = 1; i <= kRayLength; ++i) {
        // The step is taken before the check, so the ray ends at the first cell off the board. The
        // answer of mark is ignored: a cell that refuses the mark does not stop the ray. The
        // fourth cell gets delay + 0.25.
        if (!rayStep(ray->angle, at) || !layer_.isValidCell(at)) break;
        area.mark(at, delay + static_cast<float>(i) * 3.75f / 60.0f);
    }
    area.dispatch();
}

void BlastSpecials::markRocketPath(GridIndex cell, float delay) {
    SpecialArea area(layer_, kMarkBlast);
    auto* rocket = dynamic_cast<DirectionalBlastBubble*>(area.at(cell));
    if (!rocket || rocket->type != BubbleKind::kLineBlast) return;
    rocket->markKind = kMarkBlast;
    rocket->markDistance = delay;
    // Start values for a rocket that is blocked at once: it stays on its own cell, with a flight
    // time above zero.
    rocket->flightTarget = layer_.cellPosition(cell);
    rocket->flightTime = 1.0f / 60.0f;
    GridIndex end = cell;
    int entered = 0;
    for (int h = 1; h <= kRocketSteps; ++h) {
        GridIndex next = end;
        if (!rocketStep(rocket->angle, next)) break;
        Bubble* b = area.at(next);
        if (!b) break;
        const float t = static_cast<float>(h) * 5.0f / 60.0f;
        // Empty cells and bubbles marked earlier let the rocket through and keep their state.
        // Unmarked kPlain15 and kLeaf bubbles are marked and flown through; another bubble stops
        // it in the cell before.
        const bool passable = b->isEmpty() || SpecialArea::marked(b);
        const bool leaf = SpecialArea::unmarked(b) && (b->type == BubbleKind::kPlain15 || b->type == BubbleKind::kLeaf);
        if (!passable && !leaf) break;
        if (leaf) {
            b->markKind = kMarkBlast;
            b->markDistance = delay + t;
        }
        // These four move together, so the target, the flight time and the centre of the end blast
        // belong to the last cell entered. flightTime leaves out delay, unlike the marks.
        end = next;
        entered = h;
        rocket->flightTarget = layer_.cellPosition(next);
        rocket->flightTime = t;
    }
    // The blast comes 10 frames of a sixtieth after the last cell entered: with 3 cells that is
    // delay + 25/60, while flightTime is 15/60.
    const float blast = delay + static_cast<float>(5 * entered + 10) / 60.0f;
    for (const GridIndex& n : layer_.neighbourCells(end)) area.mark(n, blast);
    area.dispatch();
}

void BlastSpecials::markRandomWalk3(GridIndex cell, float delay) {
    SpecialArea area(layer_, kMarkWalk);
    if (!layer_.isValidCell(cell)) return;
    if (Bubble* own = area.at(cell); own && !own->isEmpty()) {
        own->markKind = kMarkWalk;
        own->markDistance = delay;
    }
    std::vector<GridIndex> walk;
    GridIndex current = cell;
    for (int step = 0; step < kWalkSteps; ++step) {
        const std::vector<GridIndex> around = layer_.neighbourCells(current);
        // A cell without neighbours on the board (one column, a corner above the top line)
        // has nothing to draw from.
        if (around.empty()) continue;
        // The draws are limited because the neighbours may all be taken or unmarkable. A step
        // without a hit leaves current where it is, so the next step draws around the same cell.
        for (int draw = 0; draw < kWalkDraws; ++draw) {
            const GridIndex pick =
                around[static_cast<size_t>(nonNegativeModulo(LayerBoardPlay::nextRandom(), static_cast<int>(around.size())))];
            if (pick == cell || std::find(walk.begin(), walk.end(), pick) != walk.end()) continue;
            if (!area.markable(pick)) continue;
            // Uses the length before the pick is added, so the three picks get delay + 10/60,
            // 20/60 and 30/60.
            const float at = delay + static_cast<float>(10 * static_cast<int>(walk.size()) + 10) / 60.0f;
            walk.push_back(pick);
            current = pick;
            // A refused write still uses up the step: the pick is already in walk and is the new
            // centre, but it triggers nothing.
            if (!area.write(area.at(pick), at)) break;
            if (Bubble* b = area.at(pick); b && b->type != BubbleKind::kMirrorPart && b->isTriggeredSpecial())
                area.trigger(pick);
            break;
        }
    }
}

bool BlastSpecials::dropCauldrons() {
    if (!layer_.kindsOnBoard[BubbleKind::kCauldron] || layer_.rows <= 0) return false;
    SpecialArea area(layer_, kMarkCauldron);
    bool any = false;
    // With 20 rows, liveRows 12 and visibleRowLimit 9, depth is 10 and rows 12 to 3 are searched,
    // from the bottom up.
    const int bottom = std::min(layer_.liveRows, layer_.rows - 1);
    const int depth = std::max(0, layer_.visibleRowLimit) + 1;
    for (int r = bottom; r >= 0 && r > bottom - depth; --r)
        for (int c = 0; c < layer_.cols; ++c) {
            auto* cauldron = dynamic_cast<CauldronBubble*>(area.at({c, r}));
            if (!cauldron || cauldron->type != BubbleKind::kCauldron) continue;
            const int p = rowParity(r);
            // The drop falls straight down row by row until a row takes a mark. An odd distance
            // lies between two columns and tries both; an even one has a single cell right below.
            for (int l = 1; l <= depth && r + l < layer_.rows; ++l) {
                std::vector<GridIndex> targets;
                if (l % 2 == 1) targets = {{c + p - 1, r + l}, {c + p, r + l}};
                else targets = {{c, r + l}};
                bool marked = false;
                for (const GridIndex& t : targets) {
                    // Must come before the bubble is used: b is read below without a null check,
                    // and c + p - 1 can be -1.
                    if (!area.markable(t)) continue;
                    Bubble* b = area.at(t);
                    if (b->type == BubbleKind::kMirrorPart) {
                        ColorMatcher* m = area.matcher();
                        // The call stands before the "or", so the second target is tried even when
                        // the first was marked.
                        marked = (m && m->markMirrorBossFrom(b, static_cast<float>(l) * 10.0f / 60.0f, kMarkCauldron)) || marked;
                    } else {
                        marked = area.mark(t, static_cast<float>(l) * 7.0f / 60.0f) || marked;
                    }
                }
                if (!marked) continue;
                // Only the drop that lands is shown.
                cauldron->dropRows = l;
                if (engine::Sprite* drop = cauldron->playDrop()) cauldron->addChild(drop);
                any = true;
                break;
            }
        }
    area.dispatch();
    return any;
}

}  // namespace game
