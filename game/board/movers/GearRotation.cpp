/*
 * Scans the live rows once from the bottom up and applies turns straight to the stored board, so
 * later cells of the scan see what earlier ones did. Ring moves are gathered in one list and shown
 * after the scan, whereas a marker starts its hop at once and hands over its direction kMarkerHop
 * later, looking its target up afresh because rings may have moved bubbles meanwhile. In
 * walking-path mode the walker's cell travels with the ring rotators.
 */
#include "game/board/movers/GearRotation.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/actions/Actions.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/board/BoardMath.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/ShotCycle.h"
#include "game/board/movers/MoverHooks.h"
#include "game/bubbles/Bubble.h"
#include "game/bubbles/GearBubble.h"
#include "game/bubbles/TurningBubbles.h"
#include "game/level/LevelDataStore.h"

namespace game {

namespace {
constexpr int kMarkerArrowEntry = 1599;
}  // namespace

// The places run counterclockwise, and turnRing and markerWay rely on this numbering. In an odd
// row the diagonal columns shift by one: place 0 of (3,4) is (2,3), but of (3,5) it is (3,4).
std::array<GridIndex, 6> GearRotation::ring(GridIndex cell) {
    const int c = cell.col, r = cell.row;
    const int o = (r & 1) ? 1 : 0;
    return {GridIndex{c - 1 + o, r - 1}, GridIndex{c - 1, r},     GridIndex{c - 1 + o, r + 1},
            GridIndex{c + o, r + 1},     GridIndex{c + 1, r},     GridIndex{c + o, r - 1}};
}

// Directions are paired, 0 with 1, 2 with 3, 4 with 5, and a bounce switches to the partner.
// Direction 2 looks at place 2 first, then at place 5 and carries on as 3, which looks at place 5
// first.
GearRotation::MarkerWay GearRotation::markerWay(int direction) {
    switch (direction) {
        case 0: return {1, 4, 1};
        case 1: return {4, 1, 0};
        case 2: return {2, 5, 3};
        case 3: return {5, 2, 2};
        case 4: return {3, 0, 5};
        case 5: return {0, 3, 4};
        default: return {-1, -1, -1};
    }
}

bool GearRotation::turnRing(GridIndex centre, int step, int blockingType,
                            std::vector<engine::RefPtr<Bubble>>& carried) {
    const auto places = ring(centre);
    std::array<engine::RefPtr<Bubble>, 6> moving;
    // All six places are checked before the first write, so a refusal leaves the board as it was.
    // A gear stops every ring; a ring rotator stops one when it is passed as blockingType.
    for (size_t i = 0; i < 6; ++i) {
        if (!layer_.isValidCell(places[i])) return false;
        Bubble* b = layer_.bubbleAt(places[i]);
        if (!b || b->type == blockingType || b->type == BubbleKind::kGear) return false;
        moving[i] = b;
    }
    const bool walking = LevelDataStore::mode == BoardMode::kWalkingPath && blockingType == BubbleKind::kRingRotator;
    GridIndex walkerTo = layer_.walkerCell;
    for (int i = 0; i < 6; ++i) {
        // A positive step turns clockwise: with step 1, place 1 (left) goes to 0 (upper-left) and
        // place 0 wraps round to 5.
        const GridIndex to = places[static_cast<size_t>(nonNegativeModulo(i + 6 - step, 6))];
        Bubble* b = moving[static_cast<size_t>(i)].get();
        layer_.board[static_cast<size_t>(to.row)][static_cast<size_t>(to.col)] = b;
        b->column = to.col;
        b->row = to.row;
        // A bubble moved by two rings is listed once, since showMoves starts one slide per entry.
        if (std::none_of(carried.begin(), carried.end(), [b](const auto& c) { return c.get() == b; }))
            carried.emplace_back(b);
        // The new walker cell is kept aside until the loop ends; written at once, with step -1 it
        // would match the next place again and be carried further.
        if (walking && places[static_cast<size_t>(i)] == layer_.walkerCell) walkerTo = to;
    }
    layer_.walkerCell = walkerTo;
    return true;
}

void GearRotation::showMoves(const std::vector<engine::RefPtr<Bubble>>& carried, GridIndex walkerFrom) {
    for (const auto& b : carried)
        b->runAction(engine::MoveTo::create(kMoveTime, layer_.cellPosition({b->column, b->row})));
    if (layer_.walkerCell != walkerFrom && layer_.walkerSkeleton)
        layer_.walkerSkeleton->runAction(engine::MoveTo::create(kMoveTime, layer_.cellPosition(layer_.walkerCell)));
}

Bubble* GearRotation::markerTarget(GridIndex cell, int direction, int* carried) const {
    const MarkerWay way = markerWay(direction);
    if (way.ahead < 0) return nullptr;
    const auto places = ring(cell);
    auto colorAt = [this](GridIndex at) -> Bubble* {
        Bubble* b = layer_.isValidCell(at) ? layer_.bubbleAt(at) : nullptr;
        // A bubble that already carries a marker is no target, so one marker does not overwrite
        // another.
        return b && b->isActiveColorBubble() && b->shiftDirection < 0 ? b : nullptr;
    };
    if (Bubble* t = colorAt(places[static_cast<size_t>(way.ahead)])) {
        if (carried) *carried = direction;
        return t;
    }
    if (Bubble* t = colorAt(places[static_cast<size_t>(way.behind)])) {
        if (carried) *carried = way.bounced;
        return t;
    }
    return nullptr;
}

void GearRotation::hopMarker(Bubble* b, GridIndex cell) {
    int carried = -1;
    Bubble* target = markerTarget(cell, b->shiftDirection, &carried);
    if (!target) return;
    b->setLocalZOrder(target->getLocalZOrder() + 1);
    if (b->shiftTimeline) b->shiftTimeline->gotoFrameAndPlay(120, 138, false);
    if (b->shiftNode)
        if (engine::Node* arrow = b->shiftNode->getChildByName(layoutName(kMarkerArrowEntry))) {
            const engine::Vec2 d = target->getPosition() - b->getPosition();
            // Radians become whole degrees with the sign flipped: d = (0, 1) gives -90.
            arrow->setRotation(static_cast<float>(truncToInt(std::atan2(d.y, d.x) * -360.0 / 6.283185)));
        }
    engine::RefPtr<Bubble> keep(b);
    LayerBoardPlay* layer = &layer_;
    ShotCycle* cycle = ShotCycle::of(layer);
    if (!cycle) return;
    // The stored directions stay as they are until the hop ends. By then the bubble may have left
    // its cell or another marker may have taken the target, so both are checked again.
    cycle->after(kMarkerHop, MoverHooks::deferred(layer_, [keep, layer](MoverHooks& h) {
        const GridIndex at{keep->column, keep->row};
        if (layer->bubbleAt(at) != keep.get() || keep->shiftDirection < 0) return;
        int now = -1;
        Bubble* t = h.gears.markerTarget(at, keep->shiftDirection, &now);
        if (!t) return;
        t->shiftDirection = now;
        keep->shiftDirection = -1;
        t->refreshView();
        keep->refreshView();
    }));
}

template <class Spinner>
void GearRotation::spin(Spinner* spinner, GridIndex cell, int blockingType,
                        std::vector<engine::RefPtr<Bubble>>& carried) {
    // A failed cast arrives as null and turns nothing. The spinner steps even when its ring is
    // blocked, and its direction is read after that step.
    if (!spinner) return;
    spinner->rotateStep();
    turnRing(cell, spinner->direction, blockingType, carried);
}

bool GearRotation::rotate() {
    if (layer_.liveRows < 0 || layer_.rows < 1) return false;
    bool rotation = false, turning = false, marker = false;
    // A bubble carried into a row not scanned yet acts once only.
    std::set<const Bubble*> seen;
    std::vector<engine::RefPtr<Bubble>> ringMoved;
    const GridIndex walkerFrom = layer_.walkerCell;
    for (int r = std::min(layer_.liveRows, layer_.rows - 1); r >= 0; --r)
        for (int c = 0; c < layer_.cols; ++c) {
            const GridIndex cell{c, r};
            Bubble* b = layer_.bubbleAt(cell);
            if (!b || !seen.insert(b).second) continue;
            if (b->type == BubbleKind::kGear || b->type == BubbleKind::kRingRotator) {
                if (b->type == BubbleKind::kGear)
                    spin(dynamic_cast<GearBubble*>(b), cell, BubbleKind::kGear, ringMoved);
                else spin(dynamic_cast<RotatorBubbleKind48*>(b), cell, BubbleKind::kRingRotator, ringMoved);
                // Set for every gear or ring rotator met, even when its ring was blocked.
                rotation = true;
            } else if (b->type == BubbleKind::kRotator) {
                if (auto* rotator = dynamic_cast<RotatorBubble*>(b)) rotator->rotateStep();
                turning = true;
            }
            if (b->arrowAngle >= 0) {
                b->rotateArrow();
                turning = true;
            }
            if (b->shiftDirection >= 0 && b->shiftDirection <= 5) {
                int carried = -1;
                // Asked ahead of hopMarker so that the sound plays just for markers that have
                // somewhere to go.
                if (markerTarget(cell, b->shiftDirection, &carried)) {
                    hopMarker(b, cell);
                    marker = true;
                }
            }
        }
    showMoves(ringMoved, walkerFrom);
    if (marker) playSoundEffect("kvx_int_theunitedstates");
    if (rotation) playSoundEffect("kvx_fun_rank");
    if (turning) playSoundEffect("kvx_com_smtp");
    return rotation;
}

}  // namespace game
