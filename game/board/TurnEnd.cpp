// The turn-end sequence: continuation after the removals, the turn end proper, the outcome
// check and the board scroll. The per-turn movers are in TurnEndSteps.cpp.
#include "game/board/TurnEnd.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/LayerBoosterBall.h"
#include "game/board/NodeBubbleBottomRing.h"
#include "game/board/ShotCycle.h"
#include "game/bubbles/BossBubbles.h"
#include "game/bubbles/Bubble.h"
#include "game/level/LevelDataStore.h"

namespace game {

namespace {
// Path pieces whose cell would scroll to a height under this leave the board instead of moving
// there; a piece due at exactly 521 stays.
constexpr float kPathPieceLeaveY = 521.0f;
}  // namespace

TurnEnd::TurnEnd(ShotCycle& cycle) : cycle_(cycle), layer_(cycle.layer()) {}

// Each step that changes the board waits and then enters here again from the top, so the turn ends
// only on a pass that finds no cells to rematch, no flier to move and no gear to turn. The flag is
// false only on the pass straight after a gear turn, which keeps one turn of the gears from
// leading directly to the next.
void TurnEnd::continueAfterRemoval(bool allowGears) {
    if (!cycle_.rematchCells.empty()) {
        cycle_.after(kRematchWait, [this] {
            // A removed group comes back here through its own removal pass.
            if (!cycle_.matcher.rematchPendingCells()) continueAfterRemoval(true);
        });
        return;
    }
    if (moveFlyingBubbles()) {
        cycle_.after(kFlierWait, [this] { continueAfterRemoval(true); });
        return;
    }
    // The gears are asked last because asking turns them: the call is reached only when they are
    // allowed and the shot has had exactly one removal pass.
    if (!allowGears || cycle_.state.shotRemovalPasses != 1 || !cycle_.specials().rotateGears()) {
        endTurn();
        return;
    }
    cycle_.after(kGearWait, [this] {
        cycle_.hold.checkDrops();
        continueAfterRemoval(false);
    });
}

// The settings keep the cell as floats, cut to whole numbers here. The result is null when that
// cell lies off the board.
Bubble* TurnEnd::bossBubble() const {
    const engine::Vec2& cell = LevelDataStore::bossSettings.bossCell;
    const GridIndex boss{static_cast<int>(cell.x), static_cast<int>(cell.y)};
    return layer_.isValidCell(boss) ? layer_.bubbleAt(boss) : nullptr;
}

// The early returns for elves, boss paths and the villain leave outcomeScheduled false, so a later
// call can run the whole sequence again. Only a call that gets past them all schedules the
// outcome.
void TurnEnd::endTurn() {
    if (cycle_.state.outcomeScheduled) return;
    layer_.ensureEmptyBottomRows();
    layer_.clearAllMarks();
    cycle_.hold.surveyBoard();

    float d = 0;
    const Bubble* corner = layer_.bubbleAt({0, 0});
    // The top left bubble stands for the whole board: more than 5 points off its cell, it starts a
    // scroll. With no bubble there, d stays 0 and nothing scrolls.
    if (corner && std::fabs(layer_.cellPosition({0, 0}).y - corner->getPositionY()) > 5.0f) d = scrollBoard();

    const int mode = LevelDataStore::mode;
    if (mode == BoardMode::kBoss && cycle_.elves.empty() && isBossPathOpen())
        if (auto* boss = dynamic_cast<BossBubble*>(bossBubble())) boss->startThrowing();
    if (!cycle_.elves.empty()) {
        cycle_.after(std::max(d, 0.25f), [this] { sendElves(); });
        return;
    }
    if (mode == BoardMode::kBoss && isBossPathOpen()) {
        advanceBossPaths(kBossPathStep, true);
        return;
    }
    if (cycle_.state.modeSevenHold) {
        cycle_.specials().moveVillain(d + 0.2f);
        return;
    }
    layer_.checkShooterColors();
    const bool spat = checkSpittingWorms(d);
    cycle_.specials().advanceTurnBubbles();
    cycle_.specials().blowFans();
    // A worm's spit lengthens the wait before the refill and the outcome. Fairies start half a
    // second before the outcome: for a w of 0.8 they leave after 0.3, for a w of 0.4 at once.
    const float g = spat ? d + kWormSpitTime : d;
    const float w = std::max(g, kShortestOutcomeWait);
    sendFairies(std::max(w - 0.5f, 0.0f));
    if (!LayerBoosterBall::isAnyBoosterArmed() && !layer_.levelFinished) layer_.refillShooterQueue(g);
    // Set before the wait starts, so that another endTurn during it returns at the guard and the
    // outcome is not checked twice.
    cycle_.state.outcomeScheduled = true;
    cycle_.after(w, [this] { checkTurnOutcome(true); });
}

void TurnEnd::checkTurnOutcome(bool fromTurnEnd) {
    ++cycle_.state.turnsEnded;
    // Any shot that took nothing breaks the run of paying shots, a booster ball's too.
    if (cycle_.state.shotTookNothing()) layer_.comboCount = 0;
    layer_.refreshAllBubbles();
    if (cycle_.state.removedCount - cycle_.state.removedAtShot > kPraiseCount) {
        LayerBoardPlay::playLayoutEffect(layer_.overlayNode, "zoo/univ_prefer.csb", {0, 0}, 92);
        playSoundEffect("kvx_lib_germans");
    }
    // Leaving here skips the unblocking below, so input stays as it was while the walk runs. The
    // flag has to be cleared, or the next endTurn would return at its guard.
    if (LevelDataStore::mode == BoardMode::kWalkingPath && fromTurnEnd && cycle_.specials().checkWalkingPath()) {
        // The walk ends the turn again when it arrives.
        cycle_.state.outcomeScheduled = false;
        return;
    }
    cycle_.blockInput(false);
    cycle_.state.shotResolving = false;
    if (layer_.levelFinished) return;
    if (layer_.shotsRing && layer_.shotsRing->bubblesLeft() < 1) layer_.outOfShots = true;
    cycle_.hold.surveyBoard();
    // The survey may just have finished the level (the shots goal of mode 5): then no offer.
    if (!layer_.outOfShots || layer_.levelFinished) return;
    engine::Node* parent = layer_.getParent();
    const std::string name = layoutName(kOfferNameEntry);
    // The lookup by name keeps a second offer from being stacked on one that is still open.
    if (parent && !parent->getChildByName(name)) cycle_.specials().showOutOfShotsOffer(parent, name);
}

// Works in two passes: the first finds the longest move, the second gives every moving bubble that
// one duration, so near and far ones arrive together. The caller delays its next steps by the
// returned time, 0 when nothing has to move noticeably.
float TurnEnd::scrollBoard() {
    layer_.colorsOnBoard.clear();
    const int lastRow = std::min(layer_.liveRows + 10, layer_.rows - 1);
    float duration = 0;
    for (int r = lastRow; r >= 0; --r)
        for (int c = 0; c < layer_.cols; ++c)
            if (Bubble* b = layer_.bubbleAt({c, r})) {
                const float t = std::fabs(layer_.cellPosition({c, r}).y - b->getPositionY()) / kScrollSpeed;
                b->refreshView();
                // Moves of 0.05 seconds or less do not count; a longer one counts as at least
                // kShortestScroll.
                if (t > 0.05f) duration = std::max(duration, std::max(t, kShortestScroll));
            }
    const float tall = isTallScreen() ? 1540.0f : 1380.0f;
    for (int r = lastRow; r >= 0; --r)
        for (int c = 0; c < layer_.cols; ++c) {
            const GridIndex cell{c, r};
            // The reference keeps the bubble alive through this pass, even after placeEmptyBubble
            // has put another one in its cell.
            engine::RefPtr<Bubble> b(layer_.bubbleAt(cell));
            if (!b) continue;
            const engine::Vec2 target = layer_.cellPosition(cell);
            const engine::Vec2 now = b->getPosition();
            if (b->type == BubbleKind::kColorPad && target.y < kPathPieceLeaveY && b->ropeStage != 2) {
                layer_.placeEmptyBubble(cell, false);
                b->setLocalZOrder(100);
                // The share of the scroll it takes to reach the leaving line; 0 when it is
                // there already or does not move.
                float share = now.y != target.y ? (now.y - kPathPieceLeaveY) / (now.y - target.y) : 0.0f;
                if (!(share > 0)) share = 0;
                // A piece at 600 bound for 442 meets the line at 521 halfway, a share of 0.5; with
                // a duration of 1 it waits 0.5 seconds plus a random 0, 0.1 or 0.2.
                const double wait = share * duration + (std::rand() % 3) * 0.1;
                const engine::Vec2 away(now.x + static_cast<float>(std::rand() % 300 - 150), tall);
                b->runAction(engine::Sequence::create(engine::DelayTime::create(wait), engine::MoveTo::create(1.1, away),
                                                      engine::RemoveSelf::create()));
                continue;
            }
            b->runAction(engine::EaseSineOut::create(engine::MoveTo::create(duration, target)));
            const BubbleColors color = b->color();
            // The set was emptied at the start, so it ends up with the colors of the bubbles that
            // stay in the visited rows; pieces sent away above never reach this line.
            if (toInt(color) >= 1 && toInt(color) <= 8) layer_.colorsOnBoard.insert(color);
            const BubbleColors second = b->storedSecondColor();
            if (b->type == BubbleKind::kColor && toInt(second) >= 1 && toInt(second) <= 8)
                layer_.colorsOnBoard.insert(second);
        }
    const int mode = LevelDataStore::mode;
    if (mode == BoardMode::kWalkingPath && layer_.walkerSkeleton && layer_.isValidCell(layer_.walkerCell))
        layer_.walkerSkeleton->runAction(
            engine::EaseSineOut::create(engine::MoveTo::create(duration, layer_.cellPosition(layer_.walkerCell))));
    // The walker, villain and top band use the bubbles' duration and easing, so they keep step
    // with the rows. A held villain is left out, as endTurn moves him after the scroll.
    if (mode == BoardMode::kVillain && !cycle_.state.modeSevenHold && layer_.villainNode &&
        layer_.isValidCell(layer_.villainCell))
        layer_.villainNode->runAction(
            engine::EaseSineOut::create(engine::MoveTo::create(duration, layer_.cellPosition(layer_.villainCell))));
    if (layer_.topBand)
        layer_.topBand->runAction(engine::EaseSineOut::create(engine::MoveTo::create(duration, layer_.topLinePosition())));
    return duration;
}

}  // namespace game
