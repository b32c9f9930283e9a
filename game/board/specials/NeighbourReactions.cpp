/*
 * Changes the neighbours of a removed bubble in place, using the board layer as the only shared
 * state. The entry point runs the shell, ice, rope and color checks in turn, and the rope check
 * must come before the color check because both read and write the rope stages. Bubbles that gain
 * a color are queued on the shot cycle or just recolored, depending on their class, while an
 * opened gift is replaced by a newly created bubble.
 */
#include "game/board/specials/NeighbourReactions.h"

#include <vector>

#include "engine/actions/Actions.h"
#include "game/base/CommonHelpers.h"
#include "game/board/BoardMath.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/RemovalEffects.h"
#include "game/board/ShotCycle.h"
#include "game/board/specials/SpecialArea.h"
#include "game/board/specials/TouchSpecials.h"
#include "game/bubbles/BubbleCatalogue.h"
#include "game/bubbles/ColorAdoptingBubbles.h"
#include "game/bubbles/CountingBubbles.h"

namespace game {

namespace {


}  // namespace

// The popped bubble's column and row must still name the cell it occupied, since every check finds
// its neighbours from them. A null bubble does nothing.
void NeighbourReactions::reactAroundRemoved(Bubble* popped) {
    if (!popped) return;
    const GridIndex cell{popped->column, popped->row};
    TouchSpecials(layer_).checkCloudTouch(cell);
    checkIceNeighbours(cell);
    checkRopeNeighbours(popped);
    checkChangeNeighbours(popped);
}

void NeighbourReactions::checkIceNeighbours(GridIndex cell) {
    for (const GridIndex& n : layer_.neighbourCells(cell)) {
        Bubble* b = layer_.bubbleAt(n);
        if (!b) continue;
        if (b->hasTop(BubbleTopKind::Ice)) {
            b->setTop(BubbleTopKind::Ice, false);
            b->refreshView();
        }
        // Losing the ice does not end the turn for this neighbour: an iced gift opens in the same
        // pass. A gift already marked for removal stays shut, and nothing opens without a board
        // node to hold the new bubble.
        if (b->type != BubbleKind::kPlain29 || !SpecialArea::unmarked(b) || !layer_.boardNode) continue;
        playSoundEffect("kvx_cli_dinosaur");
        effects::playAt(layer_, "zoo/back_gettogether.csb", 40, b->getPosition());
        static constexpr int kOpensInto[4] = {3, 7, 8, 4};
        // The roll falls in 0 to 99 and each kind owns a quarter of it: a roll of 63 gives index
        // 2, which is kind 8.
        Bubble* special = createBubbleOfKind(kOpensInto[nonNegativeModulo(LayerBoardPlay::nextRandom(), 100) / 25]);
        if (!special) continue;
        special->column = n.col;
        special->row = n.row;
        layer_.boardNode->addChild(special);
        layer_.placeBubble(n, special, true);
    }
}

void NeighbourReactions::checkRopeNeighbours(Bubble* b) {
    if (!b || b->ropeStage <= 0) return;
    // A tied group comes loose at once, however large it is.
    std::vector<Bubble*> loose{b};
    while (!loose.empty()) {
        Bubble* at = loose.back();
        loose.pop_back();
        // A bubble can be pushed by several tied neighbours before it is popped. Its stage is
        // already 0 on the later visits, so it is skipped, its sound plays once and the loop ends.
        if (at->ropeStage <= 0) continue;
        at->ropeStage = 0;
        at->refreshView();
        playSoundEffect("kvx_obj_ebco");
        for (const GridIndex& n : layer_.neighbourCells({at->column, at->row}))
            if (Bubble* nb = layer_.bubbleAt(n); nb && nb->ropeStage > 0) loose.push_back(nb);
    }
}

void NeighbourReactions::checkChangeNeighbours(Bubble* popped) {
    // Other kinds of popped bubble leave here, so covers, helmets and ropes next to them stay as
    // they are.
    if (!popped || !(popped->isActiveColorBubble() || popped->type == BubbleKind::kColorShifter)) return;
    const BubbleColors color = popped->color();
    ShotCycle* cycle = ShotCycle::of(&layer_);
    for (const GridIndex& n : layer_.neighbourCells({popped->column, popped->row})) {
        Bubble* b = layer_.bubbleAt(n);
        if (!b) continue;
        if (auto* hidden = dynamic_cast<ColorBubbleKind11*>(b);
            hidden && b->type == BubbleKind::kColorless && b->coverState != 2) {
            b->type = BubbleKind::kColor;
            playSoundEffect("bubble_change");
            const bool special = color == BubbleColors::Special || color == BubbleColors::None;
            hidden->setColor(special ? layer_.randomBoardColor() : color);
            hidden->playTurnNormalEffect();
            b->runAction(engine::DelayTime::create(0.3));
            if (cycle) cycle->rematchCells.push_back(n);
        } else if (auto* borrowed = dynamic_cast<ColorBubbleKind22*>(b);
                   borrowed && b->type == BubbleKind::kTwitchingColorless) {
            // Unlike the hidden kind above, a popped color of None changes nothing here; only
            // Special is replaced by a random board color.
            const BubbleColors next = color == BubbleColors::Special ? layer_.randomBoardColor() : color;
            if (next != BubbleColors::None) {
                borrowed->setColor(next);
                playSoundEffect("kvx_nea_roundtrip");
                borrowed->playTurnNormalEffect();
                b->type = BubbleKind::kColor;
            }
        } else if (auto* vine = dynamic_cast<VineBubble*>(b); vine && b->type == BubbleKind::kVine) {
            vine->stepGrowth(false);
        }
        if (b->vineCoverState > 0) {
            b->vineCoverState = 0;
            b->refreshView();
        }
        if (b->hasTop(BubbleTopKind::Helmet)) {
            b->setTop(BubbleTopKind::Helmet, false);
            b->refreshView();
            playSoundEffect("kvx_bla_steep");
            layer_.playSkeletonEffect("sus_young/sus_sell/casque.skel", "sus_young/sus_sell/casque.atlas", "blast1", 0.5f,
                                      b->getPosition());
        }
        // Stage 2 needs two pops: this one lowers it to 1, which still counts as tied. After a
        // tied bubble popped, the rope check has already set its tied neighbours to 0, so they do
        // not match here.
        if (b->ropeStage == 2 && popped->ropeStage <= 0) {
            b->ropeStage = 1;
            b->refreshView();
            playSoundEffect("kvx_obj_ebco");
            effects::playAt(layer_, "zoo/univ_teapot.csb", 60, b->getPosition());
        }
    }
}

}  // namespace game
