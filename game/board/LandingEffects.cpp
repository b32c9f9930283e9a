/*
 * Changes and animates the board around a landing: cannons and the villain fill empty cells,
 * run-out counters turn into color bubbles, and a wobble spreads outwards from the landing cell.
 * New bubbles take their cell in the board at once, while their appearance or flight follows later
 * through actions, so the board's logic runs ahead of the picture. The wobble works in two passes
 * over the distance marks stored on the bubbles: one spreads the marks ring by ring, the other
 * reads them to choose each bubble's push.
 */
#include "game/board/LandingEffects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "game/base/CommonHelpers.h"
#include "game/board/BoardMath.h"
#include "game/board/LandingWobble.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/ShotCycle.h"
#include "game/bubbles/Bubble.h"
#include "game/bubbles/ColorBubble.h"
#include "game/bubbles/CountingBubbles.h"
#include "game/bubbles/SwitchingBubbles.h"

namespace game {

namespace {

// The length of the push by ring, from the landing bubble (14) to ring 4 (7); the direct
// neighbours move furthest. It needs one entry for each ring from 0 to kWobbleRings.
constexpr float kWobble[5] = {14, 27, 21, 24, 7};

// These kinds get no wobble of their own, but they are still marked, so the rings spread on
// through them to the bubbles behind.
bool staysStill(const Bubble* b) {
    return b->type == BubbleKind::kWall || b->type == BubbleKind::kGear || b->type == BubbleKind::kCrack ||
           b->type == BubbleKind::kMirrorBoss;
}

}  // namespace

LandingEffects::LandingEffects(ShotCycle& cycle) : cycle_(cycle), layer_(cycle.layer()) {}

bool LandingEffects::spitCannons() {
    bool fired = false;
    // Counts upwards from the lowest live row: with 12 live rows of 20, first is 11 and rows 11 to
    // 4 are tried.
    const int first = std::min(layer_.liveRows, layer_.rows) - 1;
    for (int r = first; r >= 0 && r > first - kCannonRows; --r)
        for (int c = 0; c < layer_.cols; ++c)
            if (Bubble* b = layer_.bubbleAt({c, r}); b && b->type == BubbleKind::kCannon && cannonSpit(b)) fired = true;
    return fired;
}

GridIndex LandingEffects::cannonTarget(GridIndex cell) {
    const std::vector<GridIndex> around = layer_.neighbourCells(cell);
    if (!around.empty()) {
        // The search starts at a random neighbour and wraps around, so each one is looked at once
        // and the first empty one wins.
        const size_t start = static_cast<size_t>(std::rand() % static_cast<int>(around.size()));
        for (size_t i = 0; i < around.size(); ++i) {
            const GridIndex n = around[(start + i) % around.size()];
            if (const Bubble* b = layer_.bubbleAt(n); b && b->isEmpty()) return n;
        }
    }
    if (layer_.bubbleDiameter <= 0) return GridIndex::none();
    // Lower and upper bounds of the three rings, in bubble diameters between cell centres. A cell
    // 2 diameters away falls in the first ring and one 3 away in the second; a distance in a gap,
    // such as 2.3, belongs to none. A farther ring is used only when the nearer ones have no empty
    // cell.
    static constexpr float kRings[3][2] = {{1.6320509f, 2.1f}, {2.4980764f, 3.1f}, {3.364102f, 4.1f}};
    std::vector<GridIndex> rings[3];
    const engine::Vec2 origin = layer_.cellPosition(cell);
    for (int i = -6; i <= 5; ++i)
        for (int j = -6; j <= 5; ++j) {
            const GridIndex n{cell.col + i, cell.row + j};
            if (!layer_.isValidCell(n)) continue;
            const Bubble* b = layer_.bubbleAt(n);
            if (!b || !b->isEmpty()) continue;
            const float d = layer_.cellPosition(n).distance(origin) / layer_.bubbleDiameter;
            for (int k = 0; k < 3; ++k)
                if (d > kRings[k][0] && d < kRings[k][1]) rings[k].push_back(n);
        }
    for (const auto& ring : rings)
        if (!ring.empty()) return ring[static_cast<size_t>(std::rand() % static_cast<int>(ring.size()))];
    return GridIndex::none();
}

bool LandingEffects::cannonSpit(Bubble* bubble) {
    auto* cannon = dynamic_cast<CannonBubble*>(bubble);
    if (!cannon) return false;
    // The target is found before the cannon fires, so a cannon with nowhere to spit, or one that
    // refuses to fire, leaves the board as it was.
    const GridIndex target = cannonTarget({cannon->column, cannon->row});
    if (target.isNone()) return false;
    const engine::Vec2 place = layer_.cellPosition(target);
    if (!cannon->fire(place)) return false;
    // The cannon keeps the color it first spat in its node tag (0: none yet).
    if (cannon->getTag() < 1 || cannon->getTag() > 8) cannon->setTag(toInt(layer_.randomBoardColor()));
    ColorBubble* spat = ColorBubble::create(toColor(cannon->getTag()));
    // The cannon has already fired here, so the answer stays true even when no bubble can be put
    // on the board.
    if (!spat || !layer_.boardNode) return true;
    spat->setVisible(false);
    spat->column = target.col;
    spat->row = target.row;
    spat->refreshView();
    spat->runAction(engine::Sequence::create(engine::DelayTime::create(kCannonBubbleDelay), engine::Show::create()));
    layer_.boardNode->addChild(spat);
    // The hidden bubble takes its cell now, not when it is shown 0.73 s later, so that the board
    // already counts it while the shot is still playing.
    layer_.placeBubble(target, spat, true);
    return true;
}

// Spreads breadth first, so each bubble gets its shortest distance through occupied cells. A mark
// of -1 means not reached yet; old marks must be cleared first, or the spread stops at them. With
// 4 rings and a start delay of 0, r runs from 0 to 3 and the marks reach 4. An empty or already
// marked start marks nothing.
void LandingEffects::markDistanceRings(GridIndex cell, int rings, int startDelay) {
    Bubble* start = layer_.bubbleAt(cell);
    if (!start || !start->countsAsBubble() || start->markDistance != -1.0f) return;
    start->markDistance = static_cast<float>(startDelay);
    // Each ring follows the one before in the kept list: [ringBegin, ringEnd) is the ring
    // being spread from.
    std::vector<GridIndex>& reached = ringCells_;
    reached.clear();
    reached.push_back(cell);
    size_t ringBegin = 0;
    for (int r = startDelay; r < startDelay + rings && ringBegin < reached.size(); ++r) {
        const size_t ringEnd = reached.size();
        // Cells are read by index up to the fixed ringEnd, because the list grows inside this loop
        // and may move in memory; the cells added now wait for the next ring.
        for (size_t f = ringBegin; f < ringEnd; ++f) {
            std::array<GridIndex, 6> around;
            const int count = layer_.geometry.neighbourCells(reached[f], around);
            for (int k = 0; k < count; ++k) {
                const GridIndex n = around[static_cast<size_t>(k)];
                Bubble* b = layer_.bubbleAt(n);
                if (!b || b->isEmpty() || b->markDistance != -1.0f) continue;
                b->markDistance = static_cast<float>(r + 1);
                reached.push_back(n);
            }
        }
        ringBegin = ringEnd;
    }
}

void LandingEffects::shakeOpenNeighbours(GridIndex cell) {
    layer_.clearAllMarks();
    markDistanceRings(cell, kWobbleRings, 0);
    const Bubble* centre = layer_.bubbleAt(cell);
    const engine::Vec2 origin = layer_.cellPosition(cell);
    // A ring moves at most one row away, so the bubbles marked for a landing in row 7 lie in rows
    // 3 to 11; the band scanned, 2 to 12, covers them without walking the whole board.
    const int lastRow = std::min(cell.row + kWobbleRings + 1, layer_.rows - 1);
    for (int r = std::max(cell.row - kWobbleRings - 1, 0); r <= lastRow; ++r)
        for (int c = 0; c < layer_.cols; ++c) {
            // Unheld: nothing here takes a bubble off the board, and a count taken and given
            // back on every cell of the band would write to each bubble's memory for nothing.
            Bubble* b = layer_.bubbleAt({c, r});
            // Skips unreached bubbles and keeps the ring within 0 to 4, the valid indexes of
            // kWobble.
            if (!b || b->markDistance < 0 || b->markDistance > kWobbleRings) continue;
            const int ring = static_cast<int>(b->markDistance);
            engine::Vec2 direction;
            // The landing bubble has no direction away from itself, so its push comes from its
            // node tag, an angle in hundredths of a radian: 157 is 1.57 radians, almost straight
            // along the y axis.
            if (b == centre) {
                const float radians = static_cast<float>(b->getTag()) / 100.0f;
                direction = {std::cos(radians), std::sin(radians)};
            } else {
                direction = b->getPosition() - origin;
                const float length = direction.length();
                if (length > 0) direction = direction / length;
            }
            // Nearer rings are drawn above farther ones: 5 for the landing bubble down to 1 for
            // ring 4.
            if (b->isActiveColorBubble()) b->setLocalZOrder(5 - ring);
            if (staysStill(b)) continue;
            const engine::Vec2 v = direction * kWobble[ring];
            using engine::EaseKind;
            // The four factors 1, -1.15, 0.2 and -0.05 add up to zero, so the bubble ends where it
            // began. For the landing bubble this is 14 out, 16.1 back, 2.8 out and 0.7 back, in
            // about 0.88 s.
            b->runAction(LandingWobble::create(b, {{{EaseKind::SineOut, 1.0 / 6.0, v},
                                                    {EaseKind::SineIn, 0.31666666, v * -1.15f},
                                                    {EaseKind::SineOut, 0.26666668, v * 0.2f},
                                                    {EaseKind::SineIn, 0.13333334, v * -0.05f}}}));
        }
}

bool LandingEffects::countDownCounterBubbles() {
    bool spawned = false;
    const int first = std::min(layer_.liveRows, layer_.rows) - 1;
    for (int r = first; r >= 0 && r > first - layer_.visibleRowLimit; --r)
        for (int c = 0; c < layer_.cols; ++c) {
            // The kind first: a cast per cell of the visible rows costs more than the rest.
            Bubble* b = layer_.bubbleAt({c, r});
            if (!b || b->type != BubbleKind::kCounter) continue;
            auto* counter = dynamic_cast<CounterBubble*>(b);
            if (!counter || counter->count <= 0) continue;
            // A true answer leaves the counter in its cell for a later landing; a false one has it
            // replaced by a color bubble below.
            if (counter->decrementCount()) continue;
            spawned = true;
            ColorBubble* fresh = ColorBubble::create(layer_.randomBoardColor());
            if (!fresh || !layer_.boardNode) continue;
            fresh->setVisible(false);
            layer_.boardNode->addChild(fresh);
            layer_.placeBubble({c, r}, fresh, false);
            // Both bubbles are held until the delayed call runs, since the counter has already
            // lost its cell and either could otherwise be freed first. The counter leaves and the
            // new bubble shows in the same call, so the cell never looks empty between them.
            engine::RefPtr<CounterBubble> old(counter);
            engine::RefPtr<ColorBubble> shown(fresh);
            cycle_.after(kCounterSpawnDelay, [old, shown] {
                old->removeFromParent();
                shown->setVisible(true);
            });
        }
    return spawned;
}

// Collects empty cells of the visible rows that touch at least one occupied cell, so a thrown
// bubble has something beside it. Each find is inserted at a random place (with three collected,
// at 0 to 3), which shuffles the list as it grows and lets the caller simply take cells from the
// front.
std::vector<GridIndex> LandingEffects::throwCandidates() {
    std::vector<GridIndex> cells;
    const int first = std::min(layer_.liveRows, layer_.rows) - 1;
    const int last = std::max(layer_.liveRows - layer_.visibleRowLimit, 0);
    for (int r = first; r >= last; --r)
        for (int c = 0; c < layer_.cols; ++c) {
            const GridIndex cell{c, r};
            const Bubble* b = layer_.isValidCell(cell) ? layer_.bubbleAt(cell) : nullptr;
            if (!b || !b->isEmpty()) continue;
            bool touches = false;
            for (const Bubble* n : layer_.neighbourBubbles(cell))
                if (!n->isEmpty()) touches = true;
            if (!touches) continue;
            // A random place among those so far, the end included (the first goes in at 0).
            const size_t at = static_cast<size_t>(std::rand() % static_cast<int>(cells.size() + 1));
            cells.insert(cells.begin() + static_cast<long>(at), cell);
        }
    return cells;
}

void LandingEffects::throwIceAtBubbles() {
    const std::vector<GridIndex> cells = throwCandidates();
    // Throws no more bubbles than there are candidates, so that each gets a cell of its own.
    const int count = std::min<int>(layer_.villainThrow.badBubbleCount, static_cast<int>(cells.size()));
    const engine::Vec2 from = layer_.isValidCell(layer_.villainCell) ? layer_.cellPosition(layer_.villainCell)
                                                                     : engine::Vec2(360.0f, 1000.0f);
    ShotCycle* cycle = &cycle_;
    for (int j = 0; j < count; ++j) {
        const GridIndex cell = cells[static_cast<size_t>(j)];
        Bubble* thrown = Bubble::createFromConfig(layer_.villainThrow.badBubble);
        if (!thrown) thrown = ColorBubble::create(layer_.randomBoardColor());
        if (!thrown || !layer_.boardNode) continue;
        layer_.boardNode->addChild(thrown);
        layer_.placeBubble(cell, thrown, true);
        // Set after placing, so that the flight starts at the villain although the bubble already
        // belongs to its target cell.
        thrown->setPosition(from);
        if (j == 0) cycle_.blockInput(true);
        engine::RefPtr<Bubble> keep(thrown);
        // Only the first bubble blocks input and ends the turn, so a throw of several ends it
        // once. All fly in step, and the turn ends 0.7 s after the throw (0.3 + 0.25 + 0.15).
        const bool first = j == 0;
        thrown->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.3), engine::CallFunc::create([keep, cycle, first] {
                keep->setLocalZOrder(12);
                playSoundEffect("kvx_sor_datagram");
                if (first) cycle->blockInput(true);
            }),
            engine::MoveTo::create(0.25, layer_.cellPosition(cell)), engine::CallFunc::create([keep] { keep->refreshView(); }),
            engine::DelayTime::create(0.15), engine::CallFunc::create([cycle, first] {
                if (first) cycle->turn.endTurn();
            })));
    }
}

}  // namespace game
