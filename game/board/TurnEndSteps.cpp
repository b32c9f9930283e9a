// The movers of the turn end: spitting worms, fairies flying to the shooter, flying bubbles
// that lost their hold, the elves, and the boss paths of mode 4.
#include <algorithm>
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/base/CommonHelpers.h"
#include "game/board/BoardMath.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/NodeBubbleBottomRing.h"
#include "game/board/RemovalEffects.h"
#include "game/board/ShotCycle.h"
#include "game/board/TurnEnd.h"
#include "game/bubbles/BossBubbles.h"
#include "game/bubbles/Bubble.h"
#include "game/bubbles/ColorAdoptingBubbles.h"
#include "game/bubbles/ColorBubble.h"
#include "game/bubbles/CreatureBubbles.h"
#include "game/level/LevelDataStore.h"

namespace game {

namespace {
}  // namespace

// Works bottom row upward, handling each worm in one visit: another worm ends the search for a
// free cell, so a push never moves a worm into a column still to be scanned. The board is
// rewritten immediately and the visible movement follows after delay, so code that reads the board
// right after this call sees the pushed state. Returns true if at least one worm spat.
bool TurnEnd::checkSpittingWorms(float delay) {
    bool spat = false;
    // Rows are limited to the visible window, lowest row first. With 20 live rows, a limit of 12
    // and a start line of 0, first is 19 and last is 8, which makes twelve rows.
    const int first = std::min(layer_.liveRows, layer_.rows) - 1;
    const int last = std::max(first - layer_.visibleRowLimit + 1, std::max(layer_.geometry.startLine, 0));
    for (int r = first; r >= last; --r)
        for (int c = 0; c < layer_.geometry.rowWidth(r); ++c) {
            // The kind first: a cast of every bubble on the board cost more than the worms' turn.
            Bubble* found = layer_.bubbleAt({c, r});
            if (!found || found->type != BubbleKind::kWorm) continue;
            auto* worm = dynamic_cast<WormBubble*>(found);
            if (!worm) continue;
            // The reference goes into the delayed callback below, so the worm object still exists
            // when its tick is due, even if it has left the board by then.
            engine::RefPtr<WormBubble> keep(worm);
            const int step = worm->flipped ? -1 : 1;
            int freeCol = -1;
            // Looks outward in the direction the worm faces, leftward when flipped. A null cell or
            // another worm blocks the way; any other bubble can be pushed, and the nearest empty
            // cell ends the search.
            for (int x = c + step; x >= 0 && x < layer_.geometry.rowWidth(r); x += step) {
                const Bubble* b = layer_.bubbleAt({x, r});
                if (!b || b->type == BubbleKind::kWorm) break;
                if (b->isEmpty()) {
                    freeCol = x;
                    break;
                }
            }
            bool thisSpat = false;
            if (freeCol >= 0 && worm->hitsLeft > 0) {
                playSoundEffect("kvx_lin_lead");
                // The free cell's empty object gives way to the bubbles pushed into it.
                if (Bubble* empty = layer_.bubbleAt({freeCol, r})) empty->removeFromParent();
                // Everything between the worm and the free cell moves one cell outward.
                for (int x = freeCol; x != c + step; x -= step) {
                    // The walk runs from the free cell back towards the worm, so no bubble is
                    // overwritten before it has moved. With a worm in column 2 facing right and
                    // column 5 free, 4 goes to 5, then 3 goes to 4, and column 3 is left for the
                    // new bubble. If the neighbouring cell is itself free, the loop does not run.
                    const GridIndex to{x, r};
                    engine::RefPtr<Bubble> moving(layer_.bubbleAt({x - step, r}));
                    if (!moving) continue;
                    layer_.board[static_cast<size_t>(r)][static_cast<size_t>(x)] = moving;
                    moving->column = x;
                    const engine::Vec2 place = layer_.cellPosition(to);
                    moving->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::MoveTo::create(0.5, place)));
                }
                // This cell still refers to the bubble just pushed out of it, or to the removed
                // empty one, until placeBubble stores the new bubble there.
                const GridIndex spawn{c + step, r};
                ColorBubble* fresh = ColorBubble::create(layer_.randomBoardColor());
                if (fresh && layer_.boardNode) {
                    layer_.boardNode->addChild(fresh);
                    layer_.placeBubble(spawn, fresh, false);
                    // The new bubble already owns its cell but stays hidden on top of the worm
                    // until the delay has passed, so it appears to come out as the row moves.
                    fresh->setVisible(false);
                    fresh->setPosition(worm->getPosition());
                    fresh->runAction(engine::Sequence::create(
                        engine::DelayTime::create(delay), engine::Show::create(),
                        engine::MoveTo::create(kWormSpitTime, layer_.cellPosition(spawn))));
                }
                thisSpat = spat = true;
            }
            // Every worm found gets its tick, including one that was blocked or had no hits left;
            // the flag tells it whether it spat.
            cycle_.after(delay, [keep, thisSpat] { keep->tickOrTransform(thisSpat); });
        }
    return spat;
}

// Sends the waiting fairies to the first shooter pose, or to the default position if no poses are
// stored. Arrival recolors the current shooter bubble, so with several fairies the last one to
// arrive decides the color.
void TurnEnd::sendFairies(float delay) {
    const engine::Vec2 shooter =
        LayerBoardPlay::bottomBubblePoses.empty() ? LayerBoardPlay::kDefaultShooterPosition : LayerBoardPlay::bottomBubblePoses[0];
    LayerBoardPlay* layer = &layer_;
    for (auto& fairy : cycle_.fairies) {
        if (!fairy) continue;
        const engine::Vec2 p = fairy->getPosition();
        // The first point lies a seventh of the distance behind the fairy, so the flight starts
        // with a small swing away from the shooter. A fairy 700 units above it gets a point 100
        // units higher still.
        const engine::BezierConfig path{p + (p - shooter) / 7, curveControlPoint(p, shooter, 0.15f, 0.7f), shooter};
        LayerBoardPlay::playTrailEffect(layer_.overlayNode, p, engine::EaseCubicIn::create(engine::BezierTo::create(0.5, path)));
        // The color travels in the fairy's tag and is copied here, so the callback does not need
        // the fairy.
        const BubbleColors color = toColor(fairy->getTag());
        fairy->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay), engine::EaseCubicIn::create(engine::BezierTo::create(0.5, path)),
            engine::CallFunc::create([layer, color, shooter] {
                playSoundEffect("kvx_tha_build");
                // The shooter is looked up on arrival, not at departure, because the queue may
                // have changed during the flight. A bubble of another kind at the front keeps its
                // look.
                if (!layer->shooterBubbles.empty()) {
                    auto* current = dynamic_cast<ColorBubble*>(layer->shooterBubbles.front().get());
                    if (current && current->type == BubbleKind::kColor) {
                        current->setColor(color);
                        current->refreshView();
                    }
                }
                LayerBoardPlay::playLayoutEffect(layer, "zoo/back_only.csb", shooter, 29);
            }),
            engine::RemoveSelf::create()));
    }
    // Emptying the list keeps these fairies from being sent a second time; their running actions
    // remove the nodes.
    cycle_.fairies.clear();
}

// Finds a new cell for each flying bubble that the hold survey did not mark as held, and swaps it
// with the empty bubble there. The result is also true when a flier has nowhere to go and stays
// put, since its hold state has still changed.
bool TurnEnd::moveFlyingBubbles() {
    if (!layer_.hasFlyOverlays) return false;
    bool moved = false;
    // The scan begins one row past the last live row, capped at the last board row: with 10 live
    // rows out of 30 it starts at index 10.
    for (int r = std::min(layer_.liveRows, layer_.rows - 1); r >= 0; --r)
        for (int c = 0; c < layer_.cols; ++c) {
            const GridIndex from{c, r};
            engine::RefPtr<Bubble> flier(layer_.bubbleAt(from));
            if (!flier || !flier->hasTop(BubbleTopKind::Fly) || flier->holdState == HoldSurvey::kHeld) continue;
            // Cells are tried in order of preference: next to the flier's own color, next to
            // another color on the board, then any reachable empty cell. The flier itself is the
            // last resort, which keeps the random pick below from dividing by zero.
            std::vector<Bubble*> candidates = layer_.reachableEmptyCellsNextToColor(flier->color());
            for (auto it = layer_.colorsOnBoard.begin(); candidates.empty() && it != layer_.colorsOnBoard.end(); ++it)
                candidates = layer_.reachableEmptyCellsNextToColor(*it);
            if (candidates.empty()) candidates = layer_.reachableEmptyCells();
            if (candidates.empty()) candidates.push_back(flier.get());
            engine::RefPtr<Bubble> empty(candidates[static_cast<size_t>(nonNegativeModulo(std::rand(), static_cast<int>(candidates.size())))]);
            const GridIndex to{empty->column, empty->row};
            moved = true;
            // A flier that drew its own cell is simply declared held, so that it does not count as
            // loose.
            if (!layer_.isValidCell(to) || to == from) {
                flier->holdState = HoldSurvey::kHeld;
                continue;
            }
            // Both bubbles are held by local references, so overwriting the two slots cannot
            // destroy either. Slots and the row and column fields must change together, because
            // other steps find a bubble's cell through those fields.
            layer_.board[static_cast<size_t>(to.row)][static_cast<size_t>(to.col)] = flier;
            layer_.board[static_cast<size_t>(r)][static_cast<size_t>(c)] = empty;
            flier->column = to.col;
            flier->row = to.row;
            empty->column = c;
            empty->row = r;
            empty->markDistance = -2.0f;
            empty->setPosition(layer_.cellPosition(from));
            // Besides recording the new hold, this stops the scan from moving the flier again when
            // it lands in a cell that is still to be visited.
            flier->holdState = HoldSurvey::kHeld;
            flier->runAction(engine::Sequence::create(engine::MoveTo::create(0.39, layer_.cellPosition(to)),
                                                      engine::CallFunc::create([flier] {
                                                          if (flier->flySkeleton) flier->flySkeleton->setAnimation(0, "idle", true);
                                                      })));
        }
    return moved;
}

// Gives each waiting elf a target, starts its flight and leaves the result to finishElves. With no
// elves it returns without ending the turn, so the caller has to deal with that case.
void TurnEnd::sendElves() {
    if (cycle_.elves.empty()) return;
    layer_.clearAllMarks();
    const bool bossMode = LevelDataStore::mode == BoardMode::kBoss;
    std::vector<GridIndex> targets;
    bool anyTarget = false;
    LayerBoardPlay* layer = &layer_;
    for (auto& elf : cycle_.elves) {
        if (!elf) continue;
        Bubble* target = nullptr;
        if (bossMode) {
            // A boss cell off the board means there is nothing to hit.
            target = bossBubble();
        } else {
            for (int r = std::min(layer_.liveRows, layer_.rows) - 1; r >= 0 && !target; --r)
                for (int c = 0; c < layer_.cols; ++c) {
                    Bubble* b = layer_.bubbleAt({c, r});
                    // Water balls come before plain bubbles, but only within the visible rows.
                    // With 20 occupied rows and a limit of 12, row 8 qualifies (20 - 8 = 12) and
                    // row 7 does not.
                    if (b && b->type == BubbleKind::kWaterBall &&
                        layer_.countOccupiedRows() - r <= layer_.visibleRowLimit && b->markDistance == -1.0f) {
                        target = b;
                        break;
                    }
                }
            if (!target) target = cycle_.matcher.pickRandomPlainBubble(true);
        }
        if (!target) {
            elf->removeFromParent();
            continue;
        }
        anyTarget = true;
        // Cells are stored instead of pointers, because the bubble may be replaced before
        // finishElves looks at it.
        targets.push_back({target->column, target->row});
        // The elf and its target can have different parents, so the target's world position is
        // converted into the elf's own space.
        const engine::Vec2 to = elf->getParent() ? elf->getParent()->convertToNodeSpace(target->getWorldPosition())
                                                 : target->getPosition();
        engine::RefPtr<engine::Node> keep(elf);
        // The flight takes 15 to 24 sixtieths of a second, 0.4 s at most. That must stay below the
        // wait of about 0.53 s in finishElves, which reads the boss lives after the hits.
        elf->runAction(engine::Sequence::create(
            engine::MoveTo::create((std::rand() % 10 + 15) / 60.0, to), engine::CallFunc::create([keep, layer, bossMode] {
                if (auto* s = dynamic_cast<engine::SkeletonNode*>(keep.get())) s->setAnimation(0, "4_last", false);
                playSoundEffect("kvx_sta_concrete");
                if (!bossMode) return;
                playSoundEffect("kvx_dig_bandwidth");
                BossData& boss = LevelDataStore::bossSettings;
                // Each elf takes one life and the count stops at zero: three elves against two
                // lives leave 0, and the third changes nothing.
                if (boss.lives > 0) {
                    --boss.lives;
                    layer->screen().setTargetCount(boss.lives);
                    const GridIndex cell{static_cast<int>(boss.bossCell.x), static_cast<int>(boss.bossCell.y)};
                    if (auto* b = dynamic_cast<BossBubble*>(layer->isValidCell(cell) ? layer->bubbleAt(cell) : nullptr))
                        b->playHit();
                }
            }),
            engine::DelayTime::create(0.46666), engine::RemoveSelf::create()));
    }
    layer_.clearAllMarks();
    cycle_.elves.clear();
    finishElves(anyTarget, targets);
}

// Closes the elves' step. With no target the turn ends at once; otherwise the outcome is settled
// after the hits. The cells are captured by value, since the caller's list is gone by the time the
// callback runs.
void TurnEnd::finishElves(bool anyTarget, const std::vector<GridIndex>& cells) {
    if (!anyTarget) {
        endTurn();
        return;
    }
    cycle_.after(0.33333334f + 0.2f, [this, cells] {
        if (layer_.levelFinished) return;
        if (LevelDataStore::mode == BoardMode::kBoss) {
            BossData& boss = LevelDataStore::bossSettings;
            if (boss.lives > 0) {
                endTurn();
                return;
            }
            if (auto* b = dynamic_cast<BossBubble*>(bossBubble())) b->playWinAnimation();
            playSoundEffect("kvx_tod_basket");
            // Set before the last wait, so that callbacks testing this flag during the half second
            // treat the level as over.
            layer_.levelFinished = true;
            cycle_.after(0.5f, [this] {
                cycle_.hold.dropAllBubbles();
                cycle_.completion.completeLevel(layer_.shotsRing ? layer_.shotsRing->bubblesLeft() : 0);
            });
            return;
        }
        // The board is read afresh here: cells that are now invalid, empty or at or below height
        // zero are passed over. A water ball marks its row, any other bubble its group, and one
        // removal then takes everything marked.
        for (const GridIndex& cell : cells) {
            if (!layer_.isValidCell(cell) || layer_.cellPosition(cell).y <= 0) continue;
            Bubble* b = layer_.bubbleAt(cell);
            if (!b || b->isEmpty()) continue;
            if (b->type == BubbleKind::kWaterBall) cycle_.specials().markRowLine(cell, 0.0f);
            else cycle_.matcher.markGroupLikeBubble(cell, b, 1, 0, false);
        }
        cycle_.removal.removeMarkedBubbles(true);
        layer_.clearAllMarks();
    });
}

// Index 0 of a route is the skull's cell, so the search for a gap begins at 1. Cells off the board
// or without an object do not count as gaps.
bool TurnEnd::isBossPathOpen() const {
    for (const auto& route : LevelDataStore::bossSettings.routes)
        for (size_t i = 1; i < route.size(); ++i) {
            const GridIndex cell{static_cast<int>(route[i].x), static_cast<int>(route[i].y)};
            const Bubble* b = layer_.isValidCell(cell) ? layer_.bubbleAt(cell) : nullptr;
            if (b && b->isEmpty()) return true;
        }
    return false;
}

// Moves each route by at most one cell per call and schedules itself again until no route has a
// gap. A route with three gaps takes three rounds, and a fourth call ends the work. The return
// value is the furthest gap filled in this round; 0 means that the paths are closed and, if
// requested, endTurn has already been called.
int TurnEnd::advanceBossPaths(float step, bool thenEndTurn) {
    int furthest = 0;
    for (const auto& route : LevelDataStore::bossSettings.routes) {
        if (route.empty()) continue;
        auto cellOf = [&route](size_t i) { return GridIndex{static_cast<int>(route[i].x), static_cast<int>(route[i].y)}; };
        const GridIndex skullCell = cellOf(0);
        auto* skull = dynamic_cast<SkullBubble*>(layer_.isValidCell(skullCell) ? layer_.bubbleAt(skullCell) : nullptr);
        if (!skull) continue;
        size_t j = 0;
        // Zero can stand for no gap because index 0 belongs to the skull. The first gap is taken,
        // so bubbles beyond it stay where they are.
        for (size_t i = 1; i < route.size() && !j; ++i) {
            const Bubble* b = layer_.isValidCell(cellOf(i)) ? layer_.bubbleAt(cellOf(i)) : nullptr;
            if (b && b->isEmpty()) j = i;
        }
        if (!j) {
            skull->close();
            continue;
        }
        furthest = std::max(furthest, static_cast<int>(j));
        if (Bubble* empty = layer_.bubbleAt(cellOf(j))) empty->removeFromParent();
        // Runs from the gap back to the entry so that nothing is overwritten early. With the gap
        // at 4, cell 3 moves to 4, 2 to 3 and 1 to 2, which leaves cell 1 for a new bubble. With
        // the gap at 1 nothing moves.
        for (size_t i = j; i > 1; --i) {
            const GridIndex from = cellOf(i - 1), to = cellOf(i);
            engine::RefPtr<Bubble> moving(layer_.isValidCell(from) ? layer_.bubbleAt(from) : nullptr);
            if (!moving || !layer_.isValidCell(to)) continue;
            layer_.board[static_cast<size_t>(to.row)][static_cast<size_t>(to.col)] = moving;
            moving->column = to.col;
            moving->row = to.row;
            // A bubble from the previous round may still be moving or growing, as both last
            // exactly one step. Stopping it and setting the full scale prevents competing moves
            // and a bubble stuck at partial size.
            moving->stopAllActions();
            moving->setScale(layer_.bubbleScale);
            moving->runAction(engine::MoveTo::create(step, layer_.cellPosition(to)));
        }
        const GridIndex entry = cellOf(1);
        Bubble* fresh = createPathBubble();
        if (fresh && layer_.boardNode && layer_.isValidCell(entry)) {
            layer_.boardNode->addChild(fresh);
            layer_.placeBubble(entry, fresh, false);
            fresh->setScale(0);
            fresh->setPosition(skull->getPosition());
            fresh->runAction(engine::Spawn::create(engine::MoveTo::create(step, layer_.cellPosition(entry)),
                                                   engine::ScaleTo::create(step, layer_.bubbleScale)));
            skull->openTowards(layer_.cellPosition(entry) - skull->getPosition());
        }
    }
    // The next round waits for this one's movement. Boss and turn are touched only in the round
    // that finds nothing to fill, so endTurn runs once per chain.
    if (furthest > 0) {
        cycle_.after(step, [this, step, thenEndTurn] { advanceBossPaths(step, thenEndTurn); });
    } else {
        if (auto* boss = dynamic_cast<BossBubble*>(bossBubble())) boss->stopThrowing();
        if (thenEndTurn) endTurn();
    }
    return furthest;
}

// Draws from the level's weighted list and falls back to a random color.
Bubble* TurnEnd::createPathBubble() {
    const BossData& boss = LevelDataStore::bossSettings;
    const int r = std::rand() % 100;
    int sum = 0;
    for (size_t i = 0; i < boss.throwBubbles.size() && i < boss.throwRates.size(); ++i) {
        // The rates add up to thresholds in percent. With rates 30 and 50, a roll of 0 to 29 takes
        // the first entry, 30 to 79 the second, and 80 to 99 goes on to the color fallback. An
        // entry with rate 0 is never chosen.
        sum += boss.throwRates[i];
        if (sum > r) {
            if (Bubble* b = Bubble::createFromConfig(boss.throwBubbles[i])) return b;
            break;
        }
    }
    const auto& colors = LevelDataStore::randomColors;
    const BubbleColors color =
        colors.empty() ? BubbleColors::Red
                        : colors[static_cast<size_t>(nonNegativeModulo(LayerBoardPlay::nextRandom(), static_cast<int>(colors.size())))];
    return ColorBubble::create(color);
}

}  // namespace game
