/*
 * Starts a level by blocking touch, bringing in the shooter bubbles and then running the selected
 * boosters as a chain of delayed steps. applyPreLevelBoosters schedules runNextLink, which handles
 * one selection flag, starts its effect and schedules itself again; when no flag and no video
 * booster is left, endChain shows the guides and lifts the blocker. The links share the screen's
 * flag array, fromVideo_ and videoBooster. Waits between links are fixed times rather than signals
 * from the effects, so changing an effect's timing means checking its kAfter constant too.
 */
#include "game/board/BoosterChain.h"

#include <algorithm>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/ui/Widget.h"
#include "game/base/CommonHelpers.h"
#include "game/base/GameItem.h"
#include "game/board/BoosterEffectLayers.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/ShotCycle.h"
#include "game/bubbles/BossBubbles.h"
#include "game/bubbles/Bubble.h"
#include "game/bubbles/PlainBubbles.h"
#include "game/bubbles/SkeletonBubbles.h"
#include "game/hud/LevelStartBoosterSlot.h"
#include "game/level/LevelDataStore.h"
#include "game/tutorial/LayerTutorialGuide.h"
#include "game/ui/NodeHelpers.h"

namespace game {

int BoosterChain::videoBooster = -1;
std::function<void(LayerBoardPlay&)> BoosterChain::guides;
std::array<bool, 4> BoosterChain::fromVideo_{};

namespace {

// A point of the board node in the layer's space.
engine::Vec2 onLayer(const LayerBoardPlay& layer, const engine::Vec2& boardPoint) {
    // Going through world space keeps the result right while the board node is shifted, for
    // example during a shake.
    return layer.boardNode ? layer.convertToNodeSpace(layer.boardNode->convertToWorldSpace(boardPoint)) : boardPoint;
}

void setBlocker(LayerBoardPlay& layer, bool blocking) {
    if (layer.touchBlocker) layer.touchBlocker->setEnabled(blocking);
}

}  // namespace

void BoosterChain::startPlay(LayerBoardPlay& layer) {
    // The marks are static and outlive a board, so a chain cut short in an earlier level must not
    // leave one behind. videoBooster is left alone here because the popup has already set it for
    // this level.
    fromVideo_ = {};
    setBlocker(layer, true);
    if (LevelDataStore::mode == BoardMode::kBoss) {
        LayerBoardPlay* board = &layer;
        runAfterDelay(&layer, [board] {
            const engine::Vec2 cell = LevelDataStore::bossSettings.bossCell;
            const GridIndex bossCell{static_cast<int>(cell.x), static_cast<int>(cell.y)};
            if (board->isValidCell(bossCell))
                if (auto* boss = dynamic_cast<BossBubble*>(board->bubbleAt(bossCell))) boss->startThrowing();
            ShotCycle* cycle = ShotCycle::of(board);
            // The shooter bubbles and the chain both get the time these steps take at 0.15 s each:
            // 4 steps give 0.6 s, and the first link then runs at 0.7 s.
            const int steps = cycle ? cycle->turn.advanceBossPaths(0.15f, false) : 0;
            const float t = static_cast<float>(steps) * 0.15f;
            board->showShooterBubbles(true, t);
            applyPreLevelBoosters(*board, t);
        }, 1.5f);
        return;
    }
    const float t = layer.level == 1 ? 0.5f : 1.5f;
    layer.showShooterBubbles(true, t);
    applyPreLevelBoosters(layer, t);
}

void BoosterChain::applyPreLevelBoosters(LayerBoardPlay& layer, float delay) {
    LayerBoardPlay* board = &layer;
    runAfterDelay(&layer, [board] { runNextLink(*board); }, delay + kLinkDelay);
}

void BoosterChain::runNextLink(LayerBoardPlay& layer) {
    bool* select = layer.screen().preLevelBoosters();
    // Takes the booster from stock unless the video paid for it.
    auto take = [](int index) {
        // The mark is used up on reading, so one video pays for one run. Index 2 stands for item
        // 5.
        const bool video = fromVideo_[static_cast<size_t>(index)];
        fromVideo_[static_cast<size_t>(index)] = false;
        if (!video) LevelStartBoosterSlot::consumeBooster(static_cast<GameItem>(3 + index));
    };
    // Each link clears its flag before scheduling the next one; a flag left set would run the same
    // booster again and again and the chain would never end.
    if (select[3]) {
        select[3] = false;
        take(3);
        placeBoosterSpecials(layer);
        applyPreLevelBoosters(layer, kAfterSpecials);
        return;
    }
    if (select[2]) {
        select[2] = false;
        take(2);
        addExtraShotBubbles(layer, 3);
        applyPreLevelBoosters(layer, kAfterOverlays);
        return;
    }
    if (select[1]) {
        select[1] = false;
        take(1);
        addShooterBubbles(layer, 3);
        applyPreLevelBoosters(layer, kAfterShots);
        return;
    }
    if (select[0]) {
        select[0] = false;
        take(0);
        strikeLightning(layer, 3);
        applyPreLevelBoosters(layer, kAfterLightning);
        return;
    }
    // Reached once the chosen boosters are done. Item 5 becomes index 2: its flag and video mark
    // are set, and the next link runs it without touching the stock, even if the same booster was
    // also chosen and has already run. The value is reset even when out of range, since otherwise
    // this branch would repeat forever.
    if (videoBooster != -1) {
        if (videoBooster >= 3 && videoBooster <= 6) {
            const auto index = static_cast<size_t>(videoBooster - 3);
            select[index] = true;
            fromVideo_[index] = true;
        }
        videoBooster = -1;
        applyPreLevelBoosters(layer, 0);
        return;
    }
    endChain(layer);
}

void BoosterChain::endChain(LayerBoardPlay& layer) {
    fromVideo_ = {};
    if (guides) guides(layer);
    if (LevelDataStore::levelFormat() == 1 && layer.level == 20 && LayerTutorialGuide::instance) {
        Bubble* first = nullptr;
        // The scan goes from the highest live row index down and from column 0 up. With 12 live
        // rows but 10 rows in the grid it starts at row 9; if nothing matches, the hint gets null.
        const int top = std::min(layer.liveRows, layer.rows) - 1;
        for (int r = top; r >= 0 && !first; --r)
            for (int c = 0; c < layer.cols && !first; ++c)
                if (Bubble* b = layer.bubbleAt({c, r}); b && b->type == BubbleKind::kBlast) first = b;
        LayerTutorialGuide::instance->showBoardHint(first);
    }
    // Nothing else here lifts the blocker, so every link must either schedule another or reach
    // this point.
    setBlocker(layer, false);
}

// Strikes fire at 0.33, 0.67 and 1.0 s for n = 3, and each picks its bubble when it fires and hits
// it 0.38 s later. The clean-up hangs on the last strike, so n must be at least 1.
void BoosterChain::strikeLightning(LayerBoardPlay& layer, int n) {
    layer.clearAllMarks();
    LayerLightningEffect* effect = LayerLightningEffect::create();
    if (effect) layer.addChild(effect);
    setBlocker(layer, true);
    LayerBoardPlay* board = &layer;
    engine::RefPtr<LayerLightningEffect> keep(effect);
    for (int k = 0; k < n; ++k) {
        const bool last = k == n - 1;
        runAfterDelay(&layer, [board, keep, last] {
            Bubble* picked = board->pickRandomPlainBubble(true);
            if (picked) {
                const GridIndex cell{picked->column, picked->row};
                engine::RefPtr<Bubble> target(picked);
                if (keep) keep->strikeAt(onLayer(*board, board->cellPosition(cell)));
                runAfterDelay(board, [board, target, cell, last] {
                    board->clearAllMarks();
                    // The second pick (0.67 s) comes before the first hit (0.72 s), so an earlier
                    // hit may have emptied this cell. Holding a reference to the target keeps its
                    // address from being reused, which makes the pointer comparison reliable.
                    if (board->bubbleAt(cell) == target.get()) {
                        board->markGroupLikeBubble(cell, target.get(), 1, 0, false);
                        if (ShotCycle* cycle = ShotCycle::of(board)) cycle->removal.removeMarkedBubbles(last);
                    }
                    board->clearAllMarks();
                }, 0.38333333f);
            }
            // The last strike tidies up even when it found no bubble, so the layer never stays.
            if (!last) return;
            // Removing the effect layer also ends its shaker, whose closing step may not have run,
            // so the board node is brought back to its origin here.
            runAfterDelay(board, [board, keep] {
                if (keep) keep->removeFromParent();
                if (board->boardNode) {
                    board->boardNode->stopAllActions();
                    board->boardNode->setPosition(0, 0);
                }
            }, 0.38333333f + 0.16666667f);
        }, (20.0f * static_cast<float>(k) + 20.0f) / 60.0f);
    }
}

// Unlike the lightning, all bubbles are picked at once. For n = 3 the elves leave at 0.5, 0.67 and
// 0.83 s, and each overlay appears 1 s after its flight began.
void BoosterChain::addExtraShotBubbles(LayerBoardPlay& layer, int n) {
    // The elves that fly out to the bubbles bring the overlays.
    LayerElvesEffect* elves = LayerElvesEffect::create();
    if (elves) layer.addChild(elves, 0, kOverlayLayerName);
    playSoundEffect(kBoosterSound);
    LayerBoardPlay* board = &layer;
    engine::RefPtr<LayerElvesEffect> keep(elves);
    for (int k = 0; k < n; ++k) {
        Bubble* picked = layer.pickRandomPlainBubble(true);
        const float wait = (10.0f * static_cast<float>(k) + 30.0f) / 60.0f;
        const bool last = k == n - 1;
        if (picked) {
            engine::RefPtr<Bubble> target(picked);
            runAfterDelay(&layer, [board, keep, target] {
                if (keep) keep->playAt(onLayer(*board, target->getPosition()));
            }, wait);
            runAfterDelay(&layer, [target] {
                target->setTop(BubbleTopKind::ExtraShots, true);
                target->refreshView();
            }, wait + 1.0f);
        }
        // Removed after the last step even when the last pick found nothing.
        if (last) runAfterDelay(&layer, [keep] {
                if (keep) keep->removeFromParent();
            }, wait + 2.0f);
    }
}

// Pictures leave at 1.08, 1.25 and 1.42 s, and each swap follows 1 s later. The cell is remembered
// at picking time, while the flight aims at the bubble's position when it starts.
void BoosterChain::placeBoosterSpecials(LayerBoardPlay& layer) {
    LayerPreLevelBoosterFly* fly = LayerPreLevelBoosterFly::create();
    if (fly) layer.addChild(fly);
    playSoundEffect(kBoosterSound);
    LayerBoardPlay* board = &layer;
    engine::RefPtr<LayerPreLevelBoosterFly> keep(fly);
    for (int k = 0; k < 3; ++k) {
        Bubble* picked = layer.pickRandomPlainBubble(true);
        const float wait = (65.0f + 10.0f * static_cast<float>(k)) / 60.0f;
        if (picked) {
            const GridIndex cell{picked->column, picked->row};
            engine::RefPtr<Bubble> target(picked);
            runAfterDelay(&layer, [board, keep, target, k] {
                if (keep) keep->sendSpecial(k, onLayer(*board, target->getPosition()));
            }, wait);
            runAfterDelay(&layer, [board, target, cell, k] {
                // The bubble may have gone meanwhile; its cell then keeps what is there now.
                if (board->bubbleAt(cell) != target.get() || !board->boardNode) return;
                // The same k selects the flying picture in sendSpecial, so both orders must stay
                // in step.
                Bubble* special = k == 0 ? static_cast<Bubble*>(BubbleType4::create())
                                  : k == 1 ? static_cast<Bubble*>(BubbleType7::create())
                                           : static_cast<Bubble*>(GreenPropBubble::create());
                if (!special) return;
                special->setScale(board->bubbleScale);
                board->boardNode->addChild(special);
                board->placeBubble(cell, special, true);
            }, wait + 1.0f);
        }
        if (k == 2) runAfterDelay(&layer, [keep] {
                if (keep) keep->removeFromParent();
            }, wait + 2.0f);
    }
}

void BoosterChain::addShooterBubbles(LayerBoardPlay& layer, int n) {
    layer.outOfShots = false;
    playSoundEffect(kBoosterSound);
    // The award layer adds the shots itself, one per landing bubble, and finds the board through
    // its parent; it must therefore be a direct child of the board layer.
    if (LayerExtraBubblesAward* award = LayerExtraBubblesAward::create()) {
        award->playAddBubbles(n);
        layer.addChild(award, 0);
    }
}

}  // namespace game
