/*
 * Runs the once-per-turn changes of special bubbles and lets some of them act on their neighbours.
 * advance() scans the board from the lowest live row upward and hands the longer jobs to the
 * helpers: redrawShotValue, growVine, moveWalker and spitMonsterHeadBubbles. Board values mostly
 * change at once, while pictures and walking overlays follow through callbacks scheduled on the
 * ShotCycle. Those callbacks hold RefPtr references, because a bubble may leave the board before
 * they run. Monster heads are only collected during the scan and spit after it, since spitting
 * puts new bubbles into cells.
 */
#include "game/board/movers/TurnBubbles.h"

#include <algorithm>
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/base/CommonHelpers.h"
#include "game/board/BoardMath.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/ShotCycle.h"
#include "game/bubbles/Bubble.h"
#include "game/bubbles/ColorAdoptingBubbles.h"
#include "game/bubbles/ColorBubble.h"
#include "game/bubbles/CountingBubbles.h"
#include "game/bubbles/CreatureBubbles.h"
#include "game/bubbles/SwitchingBubbles.h"
#include "game/bubbles/TurningBubbles.h"
#include "game/level/LevelDataStore.h"

namespace game {

namespace {

// One flag per sound, raised during the scan, so that a turn with ten toggles still plays the
// toggle sound once.
struct Sounds {
    bool colorShift = false, cloud = false, toggle = false, dimming = false, vine = false;
};

}  // namespace

// Draws 1 to 3 and turns it negative in half of the cases, so the result is never 0. That matters
// because advance() takes 0 to mean a bubble without a shot value, and a drawn 0 would stop all
// later redraws.
void TurnBubbles::redrawShotValue(Bubble* b) {
    const int old = b->plusMinusValue;
    int next = std::rand() % 3 + 1;
    if (std::rand() % 100 <= 49) next = -next;
    b->plusMinusValue = next;
    // The frame range depends on the sign change: 2 to -1 plays 0 to 20, -1 to 3 plays 20 to 40, 1
    // to 3 plays 40 to 60 and -2 to -1 plays 61 to 80.
    if (b->plusMinusTimeline) {
        if (old > 0 && next < 0) b->plusMinusTimeline->gotoFrameAndPlay(0, 20, false);
        else if (old < 0 && next > 0) b->plusMinusTimeline->gotoFrameAndPlay(20, 40, false);
        else if (old > 0) b->plusMinusTimeline->gotoFrameAndPlay(40, 60, false);
        else b->plusMinusTimeline->gotoFrameAndPlay(61, 80, false);
    }
    // The value has already changed; only the redraw waits a third of a second while the timeline
    // runs. The reference keeps the bubble alive until then.
    engine::RefPtr<Bubble> keep(b);
    if (ShotCycle* cycle = ShotCycle::of(&layer_)) cycle->after(1.0f / 3.0f, [keep] { keep->refreshView(); });
}

// Moves the vine one growth step and, once it is grown, lets it cover at most one neighbour per
// turn. Returns true only when a neighbour's cover changed, which is what decides the vine sound.
bool TurnBubbles::growVine(Bubble* b, GridIndex cell, bool grow) {
    auto* vine = dynamic_cast<VineBubble*>(b);
    if (!vine) return false;
    vine->stepGrowth(grow);
    bool spread = false;
    if (vine->isGrown()) {
        Bubble* covered = nullptr;
        // A half covered neighbour comes first: with one neighbour at state 1 and another still
        // plain, the first goes to 2 and the plain one is left for a later turn.
        for (Bubble* n : layer_.neighbourBubbles(cell))
            if (n->isActiveColorBubble() && n->vineCoverState == 1) {
                covered = n;
                break;
            }
        if (covered) {
            covered->setVineCover(2);
            spread = true;
        } else {
            // With no cover to finish, the first plain color bubble gets state 1. The cast keeps
            // out active color bubbles of other classes.
            for (Bubble* n : layer_.neighbourBubbles(cell)) {
                auto* plain = dynamic_cast<ColorBubble*>(n);
                if (n->isActiveColorBubble() && plain && plain->isPlain()) {
                    n->setVineCover(1);
                    spread = true;
                    break;
                }
            }
        }
        // A grown vine that found nothing to cover takes a step with growth off, so the animation
        // below has to ask isGrown() again.
        if (!spread) vine->stepGrowth(false);
    }
    if (vine->viewTimeline) {
        const bool grown = vine->isGrown();
        vine->viewTimeline->gotoFrameAndPlay(grown ? 0 : 55, grown ? 27 : 85, false);
    }
    return spread;
}

// Expects a settled board, with liveRows as the lowest row in use. j counts rows upward from the
// first scanned row and limits the first group of changes; clouds, covers and monster heads are
// handled in every scanned row.
void TurnBubbles::advance() {
    if (layer_.liveRows < 0 || layer_.rows < 1) return;
    Sounds sounds;
    std::vector<engine::RefPtr<Bubble>> heads;
    // liveRows can exceed the stored rows. With liveRows 20, 18 rows and visibleRowLimit 10, the
    // scan starts at row 17 and the first group covers rows 17 to 6.
    const int first = std::min(layer_.liveRows, layer_.rows - 1);
    for (int r = first, j = 0; r >= 0; --r, ++j)
        for (int c = 0; c < layer_.cols; ++c) {
            const GridIndex cell{c, r};
            if (j < layer_.visibleRowLimit + 2) {
                Bubble* b = layer_.bubbleAt(cell);
                if (!b) continue;
                if (b->type == BubbleKind::kDirection) {
                    if (auto* d = dynamic_cast<DirectionBubble*>(b)) d->turnToAngle();
                } else if (b->type == BubbleKind::kSign) {
                    if (auto* s = dynamic_cast<SignBubble*>(b)) s->flipSign();
                } else if (b->type == BubbleKind::kColorShifter) {
                    if (auto* shifter = dynamic_cast<ColorShiftBubble*>(b)) {
                        BubbleColors next = shifter->colorValue();
                        // Draws until the color differs, at most kColorShiftDraws times. The limit
                        // ends the loop when the board offers only the present color; the last
                        // draw is then used although it is equal.
                        for (int i = 0; i < kColorShiftDraws; ++i) {
                            next = layer_.randomBoardColor();
                            if (next != shifter->colorValue()) break;
                        }
                        shifter->switchColor(next);
                        sounds.colorShift = true;
                    }
                } else if (b->type == BubbleKind::kToggle) {
                    if (auto* t = dynamic_cast<ToggleBubble*>(b)) t->change();
                    sounds.toggle = true;
                }
                if (b->dimState > 0) {
                    b->toggleDimmed();
                    sounds.dimming = true;
                }
                if (b->type == BubbleKind::kFan)
                    if (auto* fan = dynamic_cast<FanBubble*>(b)) fan->change();
                // Measured from liveRows and not from j, so the reach is shorter than the group's:
                // with liveRows 20 and visibleRowLimit 10, snow monsters walk only from row 10
                // downward.
                if (b->hasTop(BubbleTopKind::SnowMonster) && layer_.visibleRowLimit >= layer_.liveRows - r)
                    moveWalker(cell, BubbleTopKind::SnowMonster, BubbleTopKind::Ice);
                if (b->hasTop(BubbleTopKind::Octopus)) moveWalker(cell, BubbleTopKind::Octopus, BubbleTopKind::Shell);
                if (b->plusMinusValue != 0) redrawShotValue(b);
                // In the last two rows of the group growVine is called with growth off.
                if (b->type == BubbleKind::kVine && growVine(b, cell, j < layer_.visibleRowLimit)) sounds.vine = true;
            }
            Bubble* b = layer_.bubbleAt(cell);
            if (!b) continue;
            if (b->type == BubbleKind::kCloud) {
                if (auto* cloud = dynamic_cast<BlackCloudBubble*>(b)) cloud->toggleCloud();
                sounds.cloud = true;
            }
            if (b->hasTop(BubbleTopKind::Cover)) b->toggleOpenCover();
            // The counter ticks for heads in every scanned row, and the reference keeps a head
            // alive until it spits after the scan.
            if (b->type == BubbleKind::kMonsterHead)
                if (auto* head = dynamic_cast<MonsterHeadBubble*>(b); head && head->tickSpitCounter()) heads.emplace_back(b);
        }
    if (sounds.colorShift) playSoundEffect("kvx_unh_gui");
    if (sounds.cloud) playSoundEffect("kvx_mod_ide");
    if (sounds.toggle) playSoundEffect("kvx_cho_building");
    if (sounds.dimming) playSoundEffect("kvx_dec_solving");
    if (sounds.vine) playSoundEffect("kvx_eva_drop");
    for (auto& head : heads) spitMonsterHeadBubbles(head.get());
}

// Starts at a random neighbour and goes round once per pass: with 6 neighbours and start 4 the
// order is 4, 5, 0, 1, 2, 3. The first pass skips bubbles carrying the blocker, the second accepts
// them, so a walker surrounded by blockers can still move.
Bubble* TurnBubbles::walkTarget(GridIndex cell, BubbleTopKind walker, BubbleTopKind blocker) const {
    const std::vector<GridIndex> around = layer_.neighbourCells(cell);
    const int n = static_cast<int>(around.size());
    // A cell without neighbours on the board has nowhere to go.
    if (n == 0) return nullptr;
    const int s = nonNegativeModulo(std::rand(), n);
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < n; ++i) {
            Bubble* b = layer_.bubbleAt(around[static_cast<size_t>((s + i) % n)]);
            if (!b || b->isEmpty() || !b->countsAsBubble() || b->markDistance != -1.0f || b->hasTop(walker)) continue;
            if (pass == 0 && b->hasTop(blocker)) continue;
            return b;
        }
    return nullptr;
}

// Picks the target now but moves the overlay in two delayed steps: after 0.1 seconds it leaves the
// old bubble, 0.25 seconds later it appears on the new one. In between neither bubble carries it
// and only the jump effect shows it.
void TurnBubbles::moveWalker(GridIndex cell, BubbleTopKind walker, BubbleTopKind blocker) {
    Bubble* from = layer_.bubbleAt(cell);
    Bubble* to = from ? walkTarget(cell, walker, blocker) : nullptr;
    ShotCycle* cycle = ShotCycle::of(&layer_);
    if (!to || !cycle) return;
    const bool snow = walker == BubbleTopKind::SnowMonster;
    const std::string stem = snow ? "sus_young/sus_email/SnowMonster" : "sus_young/sus_email/octopus";
    engine::RefPtr<Bubble> a(from), b(to);
    LayerBoardPlay* layer = &layer_;
    cycle->after(0.1f, [layer, cycle, a, b, walker, blocker, stem, snow] {
        a->setTop(walker, false);
        // The walker leaves its blocker overlay behind, the same one walkTarget avoids in its
        // first pass.
        a->setTop(blocker, true);
        a->refreshView();
        if (engine::SkeletonNode* blast = layer->playSkeletonEffect(stem + ".skel", stem + ".atlas", "blast_effect",
                                                                    snow ? 0.733333f : 1.2f, a->getPosition())) {
            // The effect changes parent, and the extra reference keeps it from being released on
            // removal. Its position then counts from the bubble, hence 0, 0.
            engine::RefPtr<engine::SkeletonNode> keep(blast);
            blast->removeFromParent();
            blast->setPosition(0, 0);
            blast->setScale(1.0f);
            a->addChild(blast, -1);
        }
        if (engine::SkeletonNode* jump = layer->playSkeletonEffect(stem + ".skel", stem + ".atlas", "jump1", 0.25f,
                                                                   a->getPosition()))
            jump->runAction(engine::JumpTo::create(0.25, b->getPosition(), 100 * layer->bubbleScale, 1));
        playSoundEffect("kvx_ann_subtype");
        // The wait equals the jump time, so the overlay shows up as the jump ends.
        cycle->after(0.25f, [b, walker] {
            b->setTop(walker, true);
            b->refreshView();
        });
    });
}

// Collects empty cells that touch at least one filled cell and lie closer than kSpitReach bubble
// diameters to the centre; with a diameter of 60 that is 306. The centre is the rotation centre,
// or cell 0, 0 on boards without one.
std::vector<GridIndex> TurnBubbles::spitCells() {
    std::vector<GridIndex> list;
    const GridIndex centre = layer_.rotationCentre ? layer_.rotationCentreCell : GridIndex{0, 0};
    const engine::Vec2 origin = layer_.cellPosition(centre);
    const float reach = kSpitReach * layer_.bubbleDiameter;
    for (int r = std::min(layer_.liveRows, layer_.rows - 1); r >= std::max(0, layer_.geometry.startLine); --r)
        for (int c = 0; c < layer_.geometry.rowWidth(r); ++c) {
            const GridIndex cell{c, r};
            const Bubble* b = layer_.bubbleAt(cell);
            if (!b || !b->isEmpty()) continue;
            bool touches = false;
            for (const Bubble* n : layer_.neighbourBubbles(cell))
                if (!n->isEmpty()) touches = true;
            if (!touches || layer_.cellPosition(cell).distance(origin) >= reach) continue;
            // Inserted at a random place (the first at 0): the list comes out shuffled.
            const int at = list.empty() ? 0 : nonNegativeModulo(std::rand(), static_cast<int>(list.size()));
            list.insert(list.begin() + at, cell);
        }
    return list;
}

// Fills the first kSpitCount cells of the list, or fewer when the list is shorter. The list is
// built anew for each head, so cells filled by an earlier head no longer count as empty.
void TurnBubbles::spitMonsterHeadBubbles(Bubble* head) {
    if (!head || !layer_.boardNode) return;
    const std::vector<GridIndex> cells = spitCells();
    for (size_t i = 0; i < cells.size() && i < static_cast<size_t>(kSpitCount); ++i) {
        ColorBubble* b = ColorBubble::create(layer_.randomBoardColor());
        if (!b) continue;
        layer_.boardNode->addChild(b);
        // The bubble belongs to its cell from here on; the position set next only makes it appear
        // to fly out of the head.
        layer_.placeBubble(cells[i], b, true);
        b->setPosition(head->getPosition());
        b->runAction(engine::MoveTo::create(0.25, layer_.cellPosition(cells[i])));
    }
}

}  // namespace game
