/*
 * Collects the bubbles within two rings of a cell and schedules a change on each one, while the
 * effect and sound start immediately. When a change is due, a plain color bubble is altered in
 * place and any other is replaced through replaceWithColor. Painting uses one color for the whole
 * area, whereas resetting leaves plain bubbles their color and draws a new one for each
 * replacement.
 */
#include "game/board/movers/AreaRecolor.h"

#include <algorithm>
#include <functional>

#include "engine/actions/Actions.h"
#include "game/base/CommonHelpers.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/movers/MoverHooks.h"
#include "game/bubbles/Bubble.h"
#include "game/bubbles/ColorBubble.h"

namespace game {

namespace {

// A bubble with a second color does not count as plain, so it is replaced as a whole and no second
// color is left behind.
bool isPlainColor(const Bubble* b) {
    return b->type == BubbleKind::kColor && b->storedSecondColor() == BubbleColors::None;
}

// The change of one bubble, on the bubble itself, so that it goes with it.
void runAfter(Bubble* b, float seconds, std::function<void()> change) {
    b->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(change))));
}

// Plays a layout effect on a bubble at its origin.
void playOn(Bubble* b, const char* effect, int frames) {
    if (engine::Node* e = LayerBoardPlay::playLayoutEffect(b, effect, {0, 0}, frames)) e->setLocalZOrder(20);
}
}  // namespace

// Neighbours of neighbours repeat many cells: with six neighbours each, the first loop adds 36
// entries for at most 19 different cells. The sort is needed because unique removes only equal
// entries that stand side by side.
std::vector<GridIndex> AreaRecolor::area(GridIndex centre) const {
    std::vector<GridIndex> out;
    for (const GridIndex& n : layer_.neighbourCells(centre))
        for (const GridIndex& m : layer_.neighbourCells(n)) out.push_back(m);
    for (const GridIndex& n : layer_.neighbourCells(centre)) out.push_back(n);
    if (layer_.isValidCell(centre)) out.push_back(centre);
    std::sort(out.begin(), out.end(),
              [](GridIndex a, GridIndex b) { return a.col != b.col ? a.col < b.col : a.row < b.row; });
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// Mirror cores and their parts are still in this list; both callers skip them on their own, and a
// new caller has to decide the same.
std::vector<Bubble*> AreaRecolor::takingPart(GridIndex centre) const {
    std::vector<Bubble*> out;
    for (const GridIndex& cell : area(centre)) {
        Bubble* b = layer_.isValidCell(cell) ? layer_.bubbleAt(cell) : nullptr;
        if (!b || b->markDistance != -1.0f || b->isEmpty()) continue;
        if (b->type == BubbleKind::kBoss || b->type == BubbleKind::kHidden || b->type == BubbleKind::kSkull) continue;
        out.push_back(b);
    }
    return out;
}

// The cell is read from the old bubble when the change is due, so one that has moved with its
// fields updated is replaced where it now stands. The pointer must not be null.
void AreaRecolor::replaceWithColor(Bubble* old, BubbleColors color, const char* effect, int frames) {
    const GridIndex cell{old->column, old->row};
    // Only the bubble that was in the cell is replaced: a cell taken over since stays.
    if (layer_.bubbleAt(cell) != old || !layer_.boardNode) return;
    ColorBubble* fresh = ColorBubble::create(color);
    if (!fresh) return;
    layer_.boardNode->addChild(fresh);
    layer_.placeBubble(cell, fresh, true);
    playOn(fresh, effect, frames);
}

void AreaRecolor::paintAround(GridIndex centre) {
    // Drawn once, before the loop, so that every painted bubble gets the same color.
    const BubbleColors k = layer_.randomBoardColor();
    for (Bubble* b : takingPart(centre)) {
        if (b->type == BubbleKind::kMirrorBoss || b->type == BubbleKind::kMirrorPart) continue;
        engine::RefPtr<Bubble> keep(b);
        runAfter(b, kPaintDelay, MoverHooks::deferred(layer_, [keep, k](MoverHooks& h) {
            // The test is made when the change lands, so it judges the bubble as it is then.
            // Painting in place takes off the shell but leaves a fly or cover top.
            if (isPlainColor(keep.get())) {
                if (auto* bubble = dynamic_cast<ColorBubble*>(keep.get())) bubble->setColor(k);
                keep->setTop(BubbleTopKind::Shell, false);
                keep->refreshView();
                playOn(keep.get(), "zoo/univ_pixel.csb", 48);
            } else {
                h.recolor.replaceWithColor(keep.get(), k, "zoo/univ_pixel.csb", 48);
            }
        }));
    }
    if (layer_.isValidCell(centre))
        LayerBoardPlay::playLayoutEffect(layer_.overlayNode, "zoo/univ_chant.csb", layer_.cellPosition(centre), 65);
    playSoundEffect("kvx_ber_boorbell");
}

void AreaRecolor::resetAround(GridIndex centre) {
    LayerBoardPlay* layer = &layer_;
    for (Bubble* b : takingPart(centre)) {
        if (b->type == BubbleKind::kMirrorBoss || b->type == BubbleKind::kMirrorPart) continue;
        engine::RefPtr<Bubble> keep(b);
        runAfter(b, kResetDelay, MoverHooks::deferred(layer_, [keep, layer](MoverHooks& h) {
            if (isPlainColor(keep.get())) {
                // Here the fly and cover tops go as well as the shell, and the bubble keeps its
                // own color.
                keep->setTop(BubbleTopKind::Fly, false);
                keep->setTop(BubbleTopKind::Shell, false);
                keep->setTop(BubbleTopKind::Cover, false);
                keep->refreshView();
            } else {
                h.recolor.replaceWithColor(keep.get(), layer->randomBoardColor(),
                                             "zoo/univ_multidimensional.csb", 37);
            }
        }));
    }
    if (layer_.isValidCell(centre))
        LayerBoardPlay::playLayoutEffect(layer_.overlayNode, "zoo/univ_could.csb", layer_.cellPosition(centre), 60);
    playSoundEffect("kvx_get_board");
}

}  // namespace game
