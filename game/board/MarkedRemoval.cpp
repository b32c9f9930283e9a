/*
 * Takes marked bubbles off the board in one pass and, when asked, carries the turn on afterwards.
 * removeMarkedBubbles walks the board twice: first for the deepest delay and the quest pieces,
 * then to turn each delay into seconds and hand the bubble to removeBubble. There the bubble loses
 * an overlay and stays, is handled by its type, or has its cell emptied and an exit action
 * started, whose callback finishRemoval does the counters, effects and score. The passes of one
 * shot share the counters in cycle_.state, so that only the last one continues the turn.
 */
#include "game/board/MarkedRemoval.h"

#include <algorithm>
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/board/BoardMath.h"
#include "game/board/HideThenLeave.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/RemovalEffects.h"
#include "game/board/ShotCycle.h"
#include "game/board/specials/SpecialArea.h"
#include "game/bubbles/Bubble.h"
#include "game/bubbles/BubbleCatalogue.h"
#include "game/bubbles/ColorBubble.h"
#include "game/hud/NodeQuest.h"
#include "game/hud/ScoreProgressBar.h"
#include "game/level/LevelDataStore.h"

namespace game {

namespace {

constexpr float kLeaveTime = 0.41666666f;

// A delay of 0 counts as marked, so bubbles that go first are included. The unmarked value is -1,
// which removeBubble writes back once it has taken the mark.
bool isMarked(const Bubble* b) { return b && b->markDistance >= 0.0f; }

// Calls `fn(bubble, cell)` for every marked bubble, rows from the bottom, cells from the left:
// the order removals start in. Reads the rows directly: the walk visits every cell of the
// board twice a shot. A row is looked up again for each cell, since a removal may add rows.
template <class Fn>
void forEachMarked(const LayerBoardPlay& layer, Fn fn) {
    const auto& board = layer.board;
    // The smaller of the declared and the stored size bounds the walk, so neither can lead past
    // the other. An empty board starts at -1 and visits nothing.
    for (int r = std::min(layer.rows, static_cast<int>(board.size())) - 1; r >= 0; --r) {
        const auto row = static_cast<size_t>(r);
        const int width = std::min(layer.cols, static_cast<int>(board[row].size()));
        for (int c = 0; c < width; ++c)
            if (Bubble* b = board[row][static_cast<size_t>(c)].get(); isMarked(b)) fn(b, GridIndex{c, r});
    }
}

// A timed step of `seconds` on `node`.
void onNodeAfter(engine::Node* node, float seconds, std::function<void()> fn) {
    // A negative delay is raised to zero.
    node->runAction(engine::Sequence::create(engine::DelayTime::create(seconds > 0 ? seconds : 0),
                                             engine::CallFunc::create(std::move(fn))));
}

}  // namespace

MarkedRemoval::MarkedRemoval(ShotCycle& cycle) : cycle_(cycle), layer_(cycle.layer()) {}

float MarkedRemoval::stepLength(int deepest, bool volcanoes) {
    if (volcanoes) return kVolcanoStep;
    const float s = static_cast<float>(0.2 - 0.03 * static_cast<double>(deepest));
    return std::max(kShortestStep, s);
}

// The argument is a bubble's markKind, not its type, although the cases are written with
// BubbleKind constants.
bool MarkedRemoval::delayInSeconds(int kind) {
    switch (kind) {
        case BubbleKind::kStone:
        case BubbleKind::kMagicBall:
        case BubbleKind::kRainbowBall:
        case BubbleKind::kWaterBall:
        case BubbleKind::kGreenBall:
        case BubbleKind::kDirection:
        case BubbleKind::kRandomProp:
        case BubbleKind::kBottle: return true;
        default: return false;
    }
}

// With a combo of 3 a color match gives 30 + 10 = 40 points and every other mark 30 + 50 = 80. The
// keyword format ignores the combo.
int MarkedRemoval::scoreFor(int kind, int combo, bool keywordFormat) {
    if (keywordFormat) return kind == kMarkColorMatch ? kKeywordColorScore : kKeywordSpecialScore;
    return 10 * combo + (kind == kMarkColorMatch ? kColorMatchScore : kSpecialScore);
}

// With nothing marked the answer is 0, yet with continueTurn the drop check and the continuation
// are still scheduled.
float MarkedRemoval::removeMarkedBubbles(bool continueTurn) {
    const BubbleColors quest = NodeQuest::color();
    int questPieces = 0;
    int deepest = 0;
    // The step length depends on the deepest delay, so it must be known before the first removal
    // is timed. Firework targets are handled here too, so that a bubble marked by them is still
    // found by the second walk.
    forEachMarked(layer_, [&](Bubble* b, GridIndex cell) {
        if (b->type == BubbleKind::kFireworks) cycle_.matcher.markFireworkTargets(cell, b->markDistance);
        // Without the None test, bubbles that have no color would count as quest pieces when no
        // quest color is set.
        if (quest != BubbleColors::None && b->color() == quest) ++questPieces;
        deepest = std::max(deepest, truncToInt(b->markDistance));
    });
    const float step = stepLength(deepest, layer_.hasVolcanoes);
    if (continueTurn) cycle_.rematchCells.clear();

    float end = 0;
    int taken = 0;
    forEachMarked(layer_, [&](Bubble* b, GridIndex cell) {
        const float m = b->markDistance;
        // With a step of 0.11 s a delay of 2 steps starts at 0.22 s, while a delay of 2 given in
        // seconds starts at 2 s.
        const float t = delayInSeconds(b->markKind) ? m : step * m;
        end = std::max(end, t);
        // Some types need time after their start, so they push the end of the pass out: a bottle
        // starting at 0.5 s moves it to at least 1.67 s. The row mark below is tested separately,
        // and the largest result wins.
        switch (b->type) {
            case BubbleKind::kBottle: end = std::max(end, t + 1.1666666f); break;
            case BubbleKind::kLoop17: case BubbleKind::kBubblifier: end = std::max(end, t + 1.1333333f); break;
            case BubbleKind::kColorLock: end = std::max(end, t + 1.25f); break;
            case BubbleKind::kPaint: end = std::max(end, t + 0.83f); break;
            case BubbleKind::kIceBall: end = std::max(end, t + 0.66f); break;
            default: break;
        }
        if (b->markKind == kMarkRow) end = std::max(end, t + 1.3333334f);
        // removeBubble finds the cell through these two fields, so they are set from the walk's
        // position before the call.
        b->column = cell.col;
        b->row = cell.row;
        // Empty cells can carry a mark and are removed like the rest, but they earn no combo or
        // coins.
        if (!b->isEmpty()) ++taken;
        removeBubble(b, t);
    });

    if (continueTurn) {
        ++cycle_.state.pendingContinuations;
        // The two waits add up to end + 0.42 s, about kLeaveTime after the end of the pass. With
        // an end of 1 s the drop check runs at 0.67 s and the turn continues at 1.42 s.
        cycle_.after(end / 2 + 0.16666667f, [this, end, questPieces] {
            cycle_.hold.checkDrops();
            cycle_.after(end / 2 + 0.25f, [this, questPieces] {
                // Only the last pass of a shot carries the turn on; earlier ones would end
                // the turn while later pops are still playing.
                if (--cycle_.state.pendingContinuations > 0) return;
                // Tested after the counter went down, so the count of pending passes stays right
                // even when the level is over.
                if (layer_.levelFinished) return;
                if (NodeQuest::shouldShow() && questPieces > 0) NodeQuest::tempCount += questPieces;
                if (cycle_.state.hasTopRuleOverlays) cycle_.specials().moveTopRuleBubbles();
                else cycle_.turn.continueAfterRemoval(true);
            });
        });
        ++cycle_.state.shotRemovalPasses;
        // Coins and the combo reward what a shot takes off the board, not that it was shot.
        if (taken > 0) {
            ++layer_.comboCount;
            // The combo grows with each pass that took something, the coins only with the first
            // such pass of a shot. They equal the combo just raised: a combo of 2 becomes 3 and
            // pays 3 coins.
            if (cycle_.state.shotTakingPasses++ == 0) {
                cycle_.state.levelCoins += layer_.comboCount;
                cycle_.specials().addShownCoins(layer_.comboCount);
            }
        }
    }
    return end;
}

// Answers true when an overlay took the hit and the bubble stays on the board. Shell and dirt
// exclude each other, so a bubble with both loses only the shell. The bee and rope checks run
// after either, so a shell and a bee overlay can go in the same hit.
bool MarkedRemoval::removeOverlay(Bubble* b, float delay) {
    // The delayed callbacks copy this reference, which keeps the bubble alive until they have run.
    engine::RefPtr<Bubble> keep(b);
    bool stays = false;
    if (b->hasTop(BubbleTopKind::Shell)) {
        stays = true;
        onNodeAfter(b, delay, [keep] {
            playSoundEffect("kvx_dec_guard");
            keep->setTop(BubbleTopKind::Shell, false);
            keep->refreshView();
        });
    } else if (b->hasDirt) {
        stays = true;
        onNodeAfter(b, delay, [keep] {
            keep->hasDirt = false;
            keep->refreshView();
        });
    }
    LayerBoardPlay* layer = &layer_;
    if (b->hasTop(BubbleTopKind::BeeCell) || b->hasTop(BubbleTopKind::BeeCells)) {
        // With both bee overlays present only BeeCell goes now; BeeCells waits for another hit.
        const bool first = b->hasTop(BubbleTopKind::BeeCell);
        onNodeAfter(b, delay, [keep, layer, first] {
            if (!first) playSoundEffect("kvx_gac_reach");
            keep->setTop(first ? BubbleTopKind::BeeCell : BubbleTopKind::BeeCells, false);
            keep->refreshView();
            layer->playSkeletonEffect("sus_young/sus_east/bee.skel", "sus_young/sus_east/bee.atlas",
                                      first ? "blast" : "blast_dark", 1.5f, keep->getPosition());
        });
        return true;
    }
    // The rope takes two hits: this one lowers the stage from 2 to 1, and at stage 1 it no longer
    // holds the bubble back.
    if (b->ropeStage == 2) {
        onNodeAfter(b, delay, [keep, layer] {
            playSoundEffect("kvx_obj_ebco");
            keep->ropeStage = 1;
            // removeBubble has already cleared the mark; this drops one set again during the
            // delay.
            keep->markDistance = -1.0f;
            effects::playAt(*layer, "zoo/univ_teapot.csb", 60, keep->getPosition());
            keep->refreshView();
        });
        return true;
    }
    return stays;
}

// Expects column and row to be current. The order matters: the villain reacts first, then overlays
// may save the bubble, then its type decides, and only what is left empties its cell.
void MarkedRemoval::removeBubble(Bubble* b, float delay) {
    if (!b) return;
    engine::RefPtr<Bubble> keep(b);
    const GridIndex cell{b->column, b->row};
    if (LevelDataStore::mode == BoardMode::kVillain && !layer_.villainCell.isNone()) {
        if (cell == layer_.villainCell) {
            // A bubble in the villain's own cell hits it each time. Neighbours hit only while
            // villainTouched is unset, so one wide removal next to the villain counts once. The
            // last argument is 1 when the villain's column is smaller than the bubble's, otherwise
            // 0.
            cycle_.specials().hitVillain(delay, 2);
        } else if (!cycle_.state.villainTouched) {
            const auto around = layer_.neighbourCells(cell);
            if (std::find(around.begin(), around.end(), layer_.villainCell) != around.end()) {
                cycle_.state.villainTouched = true;
                cycle_.specials().hitVillain(delay, layer_.villainCell.col < cell.col ? 1 : 0);
            }
        }
    }
    // Cleared before the overlay check, so a bubble that stays is not taken again by the next
    // pass.
    b->markDistance = -1.0f;
    if (removeOverlay(b, delay)) return;

    switch (b->type) {
        case BubbleKind::kMirrorPart: return;
        case BubbleKind::kMirrorBoss: cycle_.specials().killMirrorBoss(b, delay); return;
        case BubbleKind::kPlain29: {
            playSoundEffect("kvx_cli_dinosaur");
            effects::playAt(layer_, "zoo/back_gettogether.csb", 40, b->getPosition());
            static constexpr int kKinds[4] = {BubbleKind::kBlast, BubbleKind::kWaterBall, BubbleKind::kGreenBall,
                                              BubbleKind::kFireBall};
            // A draw of 0 to 99 divided by 25 picks one of the four kinds with equal share: 63
            // gives index 2, the green ball. The new bubble takes over the cell, so no empty one
            // is placed.
            Bubble* special = createBubbleOfKind(kKinds[nonNegativeModulo(LayerBoardPlay::nextRandom(), 100) / 25]);
            if (special && layer_.boardNode) {
                layer_.boardNode->addChild(special);
                layer_.placeBubble(cell, special, true);
            }
            return;
        }
        default: break;
    }
    // In these two level formats a color match takes only one of the two colors. The bubble keeps
    // its cell and is neither counted nor scored by finishRemoval.
    const bool twoColor = b->type == BubbleKind::kColor && b->markKind == kMarkColorMatch &&
                           b->storedSecondColor() != BubbleColors::None &&
                           (LevelDataStore::format == LevelDataStore::kFormatJson ||
                            LevelDataStore::format == LevelDataStore::kFormatXml);
    if (twoColor) {
        splitTwoColorBubble(b, delay);
        return;
    }
    leaveOverlayCreatures(b);
    // Only the bubble's own cell is emptied: one already off the board leaves the cell's new
    // occupant alone.
    if (layer_.bubbleAt(cell) == b) layer_.placeEmptyBubbleAfterExit(cell);
    // The running action keeps the bubble alive; a callback without a reference of its own
    // needs no allocation.
    b->runAction(HideThenLeave::create(
        delay, [this, b] { finishRemoval(b); }, kLeaveTime));
}

// Changes the color at once, while the new look, the pop and the sound wait for the delay. If the
// tag says red and the second color is blue, the bubble turns blue and a red pop plays.
void MarkedRemoval::splitTwoColorBubble(Bubble* b, float delay) {
    auto* bubble = dynamic_cast<ColorBubble*>(b);
    if (!bubble) return;
    // Read before setColor, since the delayed effect needs the color that was matched.
    const BubbleColors matched = toColor(b->getTag());
    // The remembered second color is what the bubble keeps showing once split.
    if (matched != bubble->color2) bubble->setColor(bubble->color2);
    bubble->color2 = BubbleColors::None;
    engine::RefPtr<ColorBubble> keep(bubble);
    LayerBoardPlay* layer = &layer_;
    onNodeAfter(b, delay, [keep, layer, matched] {
        keep->refreshView();
        effects::playAt(*layer, Bubble::popEffectLayoutPath(matched), 33, keep->getPosition());
        playSoundEffect("kvx_tra_follow");
    });
}

void MarkedRemoval::leaveOverlayCreatures(Bubble* b) {
    auto jumpAway = [this, b](const char* stem, const char* animation) {
        engine::SkeletonNode* s =
            engine::SkeletonNode::create(std::string(stem) + ".skel", std::string(stem) + ".atlas", 1.0f);
        if (!s || !layer_.overlayNode) return;
        s->setAnimation(0, animation, true);
        s->setScale(layer_.bubbleScale);
        const engine::Vec2 from = b->getPosition();
        s->setPosition(from);
        layer_.overlayNode->addChild(s);
        // Lands -150 to 149 sideways of the start after 0.8 to 1.05 s. The jump height is a fifth
        // of the start's y plus 50 to 149, so from y = 600 it lies between 170 and 269.
        const float x = from.x + static_cast<float>(nonNegativeModulo(LayerBoardPlay::nextRandom(), 300) - 150);
        const double duration = 0.05 * (std::rand() % 6) + 0.8;
        const float height = from.y / 5 + static_cast<float>(nonNegativeModulo(LayerBoardPlay::nextRandom(), 100) + 50);
        s->runAction(engine::JumpToAndRemove::create(duration, {x, -100.0f}, height, 1));
    };
    if (b->hasTop(BubbleTopKind::SnowMonster)) {
        b->setTop(BubbleTopKind::SnowMonster, false);
        b->refreshView();
        jumpAway("sus_young/sus_email/SnowMonster", "snow_monster");
    }
    if (b->hasTop(BubbleTopKind::Octopus)) {
        b->setTop(BubbleTopKind::Octopus, false);
        b->refreshView();
        jumpAway("sus_young/sus_email/octopus", "octopus");
    }
    if (b->hasTop(BubbleTopKind::Helmet)) {
        playSoundEffect("kvx_bla_steep");
        layer_.playSkeletonEffect("sus_young/sus_sell/casque.skel", "sus_young/sus_sell/casque.atlas", "blast1", 0.5f,
                                  b->getPosition());
    }
}

// Runs from the exit action, when the cell may already hold another bubble, so effects are placed
// by the bubble's own position.
void MarkedRemoval::finishRemoval(Bubble* b) {
    ShotCycleHooks& s = cycle_.specials();
    ++cycle_.state.removedCount;
    s.reactAroundRemoved(b);
    // A count of 0 still plays one hit.
    if (b->hasExtraShots())
        for (int i = 0; i < std::max(1, b->elvesCount); ++i) s.playElvesHit(b->getPosition());
    if (LevelDataStore::mode == BoardMode::kClearBubbles && b->isActiveColorBubble()) s.addTargetCount(-1);
    s.collectGem(b);
    s.breakIronChain(b);
    if (takeShotsAway(b)) {
        const int now = localClockSeconds();
        // Many such bubbles can vanish together, so the sound keeps 2 s between plays: after one
        // at 100 it is silent at 101 and plays again at 102.
        if (now - lastShotsSoundTime_ >= 2) {
            playSoundEffect("kvx_you_season");
            lastShotsSoundTime_ = now;
        }
    }
    s.awardExtraShots(b);
    s.feedGaugeAndReleaseFly(b);
    if (b->arrowAngle >= 0) effects::playAt(layer_, "zoo/univ_usa.csb", 60, b->getPosition());
    playRemovalEffect(b);
    if (b->markKind == kMarkBroom) effects::playAt(layer_, "zoo/univ_bottle_mark.csb", 33, b->getPosition());
    if (b->markKind == kMarkBird)
        if (engine::Node* beam = effects::playAt(layer_, layoutName(2580), 70, b->getPosition()))
            beam->setRotation(b->getPositionX() < 360 ? -90.0f : 90.0f);
    if (b->hasTop(BubbleTopKind::Net)) {
        b->setTop(BubbleTopKind::Net, false);
        b->refreshView();
    }
    const bool keyword = LevelDataStore::levelFormat() == LevelDataStore::kFormatKeyword;
    // The combo is read now, not when the bubble was marked, so raises made during the delay
    // count.
    ScoreProgressBar::addScore(scoreFor(b->markKind, layer_.comboCount, keyword));
}

}  // namespace game
