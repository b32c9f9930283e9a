/*
 * Plays the villain's side of a level, from the hits it takes to its jump at the end of a turn. A
 * hit runs through hit() and applyHit() and, at zero lives, on to win(); a move runs through
 * move(), findCell(), jumpTo() and land(), with delayed steps in between. The delayed steps find
 * this object again through MoverHooks. Lives, cell and the finished flag are kept in the layer,
 * and winning_ makes sure that hits start the win only once. A move that came from the turn end
 * must either finish the level or hand the turn back, or play would stop.
 */
#include "game/board/movers/VillainMoves.h"

#include <algorithm>
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/base/CommonHelpers.h"
#include "game/board/BoardMath.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/NodeBubbleBottomRing.h"
#include "game/board/ShotCycle.h"
#include "game/board/movers/MoverHooks.h"
#include "game/bubbles/Bubble.h"
#include "game/bubbles/ColorBubble.h"
#include "game/level/LevelDataStore.h"

namespace game {

namespace {

// Plays the first animation once and queues the second behind it; a missing skeleton is ignored.
void play(engine::SkeletonNode* s, const char* first, const char* then, bool loopThen) {
    if (!s) return;
    s->setAnimation(0, first, false);
    s->addAnimation(0, then, loopThen);
}

}  // namespace

ShotCycle* VillainMoves::cycle() const { return ShotCycle::of(&layer_); }

int VillainMoves::lives() const { return layer_.villainThrow.bossTarget; }

// The only place here that writes the lives: it stops at 0 and keeps the target count on screen
// equal to them.
void VillainMoves::setLives(int n) {
    layer_.villainThrow.bossTarget = std::max(0, n);
    layer_.screen().setTargetCount(lives());
}

void VillainMoves::hit(float delay, int side) {
    if (ShotCycle* c = cycle()) c->after(delay, MoverHooks::deferred(layer_, [side](MoverHooks& h) { h.villain.applyHit(side); }));
}

// Side hits each cost a life, drops at most one per shot. With 3 lives, two drops and one side hit
// in the same shot leave 1.
void VillainMoves::applyHit(int side) {
    ShotCycle* c = cycle();
    if (!c) return;
    if (layer_.villainTimeline) layer_.villainTimeline->gotoFrameAndPlay(77, 100, false);
    if (side == 2) {
        play(layer_.villainSkeleton, "Jump1", "hit", true);
        // Several drops under the villain in one shot cost it one life only.
        if (lives() > 0 && !c->state.villainHitThisShot) {
            c->state.villainHitThisShot = true;
            setLives(lives() - 1);
        }
        // A villain that survives a drop slides to height 200 in its own column.
        if (lives() > 0 && layer_.villainNode) {
            const float x = layer_.villainNode->getPositionX();
            layer_.villainNode->runAction(engine::Sequence::create(
                engine::MoveTo::create(0.5, {x, 200.0f}), engine::CallFunc::create([] { playSoundEffect("kvx_hal_resolve"); })));
        }
    } else {
        play(layer_.villainSkeleton, side == 0 ? "right1" : "left1", "idle_1", true);
        playSoundEffect("kvx_dig_bandwidth");
        if (lives() > 0) setLives(lives() - 1);
    }
    layer_.screen().setTargetCount(lives());
    // Further hits can still arrive after the last life is gone; they play their animation but
    // must not schedule a second win.
    if (lives() >= 1 || winning_) return;
    // Beaten: no shot may be fired at the board while the villain gives up.
    winning_ = true;
    layer_.levelFinished = true;
    c->after(0.8f, MoverHooks::deferred(layer_, [](MoverHooks& h) { h.villain.win(1.5f); }));
}

void VillainMoves::win(float wait) {
    playSoundEffect("kvx_tod_basket");
    play(layer_.villainSkeleton, "win1", "win2", true);
    if (layer_.villainTimeline) layer_.villainTimeline->gotoFrameAndPause(0);
    layer_.levelFinished = true;
    ShotCycle* c = cycle();
    if (!c) return;
    LayerBoardPlay* layer = &layer_;
    c->after(wait, [layer, c] {
        if (layer->villainNode)
            layer->villainNode->runAction(
                engine::MoveTo::create(0.5, {layer->villainNode->getPositionX(), -300.0f}));
        c->hold.dropAllBubbles();
        // The shots left in the ring go into the level result; without a ring they count as 0.
        c->completion.completeLevel(layer->shotsRing ? layer->shotsRing->bubblesLeft() : 0);
    });
}

// Draws a starting row and searches upward for the first row with an active color bubble. From row
// 20, with an average jump of 5 rows and jitter 2, the target is 17 and the search starts at row
// 14.
GridIndex VillainMoves::findCell() const {
    const int cols = layer_.cols;
    if (cols < 3 || layer_.rows < 1) return GridIndex::none();
    const int jitter = std::rand() % kMaxRowJitter;
    const int target = layer_.villainCell.isNone() ? layer_.liveRows - jitter
                                                   : layer_.villainCell.row + jitter - layer_.villainThrow.bossAvgJumpRows;
    // The drawn row can lie below the board: the scan starts at the last row at most.
    const int top = std::max(1, layer_.geometry.startLine);
    const int first = std::min(std::max(target - 3, 1), layer_.rows - 1);
    // One draw serves all rows. With 11 columns and a remainder of 4, the columns run 5 to 10 and
    // then 0 to 2, leaving out 3 and 4.
    const int d = std::rand();
    for (int r = first; r >= top; --r) {
        bool colorFound = false;
        GridIndex last = GridIndex::none();
        for (int j = 1; j <= cols - 2; ++j) {
            // (D + j) mod cols, without the sum overflowing for a large draw.
            const GridIndex cell{(nonNegativeModulo(d, cols) + j) % cols, r};
            if (!layer_.isValidCell(cell)) continue;
            const Bubble* b = layer_.bubbleAt(cell);
            if (!b || b->isEmpty()) continue;
            if (b->isActiveColorBubble()) colorFound = true;
            // The last filled cell in this order wins. It need not be the color bubble that
            // qualified the row.
            last = cell;
        }
        if (colorFound) return last;
    }
    return GridIndex::none();
}

// Gives every neighbour cell that is missing or empty a random color bubble, so villainCell must
// be set before the call.
void VillainMoves::fillEmptyNeighbours() {
    if (!layer_.isValidCell(layer_.villainCell) || !layer_.boardNode) return;
    for (const GridIndex& n : layer_.neighbourCells(layer_.villainCell)) {
        const Bubble* b = layer_.bubbleAt(n);
        if (b && !b->isEmpty()) continue;
        ColorBubble* fresh = ColorBubble::create(layer_.randomBoardColor());
        if (!fresh) continue;
        layer_.boardNode->addChild(fresh);
        layer_.placeBubble(n, fresh, true);
    }
}

void VillainMoves::continueTurn() {
    if (ShotCycle* c = cycle()) c->turn.endTurn();
}

void VillainMoves::move(float delay) {
    ShotCycle* c = cycle();
    if (!c) return;
    // The hold is this turn's villain step: the turn end that follows runs its ordinary steps.
    const bool fromTurnEnd = c->state.modeSevenHold;
    c->state.modeSevenHold = false;
    if (lives() <= 0 || layer_.levelFinished) {
        if (fromTurnEnd) continueTurn();
        return;
    }
    const GridIndex cell = findCell();
    if (cell.isNone()) {
        setLives(0);
        // Set before win(), so that a hit still under way cannot start the win again.
        winning_ = true;
        win(1.5f);
        return;
    }
    layer_.villainCell = cell;
    // Before the level start the villain has not arrived yet (its node is shown then).
    if (!layer_.villainNode || !layer_.villainNode->isVisible()) {
        fillEmptyNeighbours();
        if (fromTurnEnd) continueTurn();
        return;
    }
    c->after(delay, MoverHooks::deferred(layer_, [cell](MoverHooks& h) { h.villain.jumpTo(cell); }));
}

// The arc and the landing callback share kJumpTime, so land() runs as the jump ends.
void VillainMoves::jumpTo(GridIndex cell) {
    if (layer_.villainTimeline) layer_.villainTimeline->gotoFrameAndPause(0);
    play(layer_.villainSkeleton, "Jump1", "Jump2", false);
    if (layer_.villainNode) layer_.villainNode->runAction(engine::JumpTo::create(kJumpTime, layer_.cellPosition(cell), 350, 1));
    if (ShotCycle* c = cycle()) c->after(kJumpTime, MoverHooks::deferred(layer_, [cell](MoverHooks& h) { h.villain.land(cell); }));
}

void VillainMoves::land(GridIndex cell) {
    ShotCycle* c = cycle();
    // A hit during the jump may have ended the level; the turn must not go on then.
    if (!c || layer_.levelFinished) return;
    playSoundEffect("kvx_eur_hundred");
    if (layer_.villainTimeline) layer_.villainTimeline->gotoFrameAndPlay(0, 20, false);
    if (layer_.villainSkeleton) layer_.villainSkeleton->setAnimation(0, "idle_1", true);
    fillEmptyNeighbours();
    const int above = cell.row > 1 ? cell.row - 1 : 1;
    // Rows are cleared only when the board reaches far enough below: landing on row 10 gives 9 + 5
    // = 14, so liveRows must be at least 16. Otherwise the turn continues here.
    if (above + 5 < layer_.liveRows - 1) c->hold.clearRowsBelowVillain();
    else continueTurn();
    LayerBoardPlay* layer = &layer_;
    c->after(0.33333f, [layer] {
        if (layer->villainTimeline) layer->villainTimeline->gotoFrameAndPlay(23, 77, true);
    });
}

}  // namespace game
