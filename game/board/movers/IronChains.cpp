/*
 * Undoes a chain when its lock bubble is removed. breakChain reads the lock from the removed
 * bubble, then walks outward in straight lines, clearing codes at once while the effect and redraw
 * of a link wait on that link's own delayed action. The walks begin next to the removed bubble, so
 * its own cell need not hold it any more. Both codings share walk and differ in the link test and
 * the field they clear.
 */
#include "game/board/movers/IronChains.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "game/base/CommonHelpers.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/RemovalEffects.h"
#include "game/bubbles/Bubble.h"

namespace game {

namespace {
constexpr const char* kChainEffect = "zoo/univ_menu.csb";
}  // namespace

// Odd rows sit half a cell to the right: up-left of (2,4) is (1,3), but up-left of (2,3) is (2,2).
GridIndex IronChains::step(GridIndex cell, int direction) {
    const int odd = cell.row & 1;
    switch (direction) {
        case kRight: return {cell.col + 1, cell.row};
        case kLeft: return {cell.col - 1, cell.row};
        case kUpLeft: return {cell.col - 1 + odd, cell.row - 1};
        case kUpRight: return {cell.col + odd, cell.row - 1};
        case kDownLeft: return {cell.col - 1 + odd, cell.row + 1};
        case kDownRight: return {cell.col + odd, cell.row + 1};
        default: return GridIndex::none();
    }
}

std::vector<int> IronChains::lockDirections(int code) {
    switch (code) {
        case 19: return {kRight, kLeft};
        case 44: return {kRight};
        case 47: return {kLeft};
        case 20: return {kUpLeft, kDownRight};
        case 21: return {kUpRight, kDownLeft};
        case 45: return {kDownRight};
        case 46: return {kUpRight};
        case 48: return {kUpLeft};
        case 49: return {kDownLeft};
        default: return {};
    }
}

// Row links and diagonal links have separate codes, but a diagonal code does not tell which
// diagonal: code 17 passes for all four diagonal directions.
bool IronChains::isLinkA(int code, int direction) {
    if (direction == kRight || direction == kLeft) return code == 16 || code == 35 || code == 38;
    return code == 17 || code == 18 || (code >= 36 && code <= 37) || code == 39 || code == 40;
}

bool IronChains::isLinkB(int value, int direction) {
    switch (direction) {
        case kUpLeft: return value == 217 || value == 218;
        case kUpRight: return value == 215 || value == 216;
        case kDownLeft: return value == 219 || value == 220;
        case kDownRight: return value == 221 || value == 222;
        // Diagonal values are links of their diagonal only, not of the row they touch.
        default: return value >= 211 && !(value >= 215 && value <= 222);
    }
}

void IronChains::release(Bubble* link, int n) {
    engine::RefPtr<Bubble> keep(link);
    LayerBoardPlay* layer = &layer_;
    // The delay grows with the distance from the lock: link 3 waits 0.6 s. The effect's position
    // is read when the step comes due.
    link->runAction(engine::Sequence::create(engine::DelayTime::create(kLinkDelay * static_cast<float>(n)),
                                             engine::CallFunc::create([keep, layer] {
                                                 playSoundEffect("kvx_far_iteration");
                                                 effects::playAt(*layer, kChainEffect, 60, keep->getPosition());
                                                 keep->refreshView();
                                             })));
}

template <class IsLink, class Free>
void IronChains::walk(GridIndex from, int direction, IsLink isLink, Free free) {
    const bool alongRow = direction == kRight || direction == kLeft;
    const int longest = alongRow ? layer_.cols - 1 : layer_.rows;
    GridIndex at = from;
    for (int n = 1; n <= longest; ++n) {
        at = step(at, direction);
        Bubble* b = layer_.isValidCell(at) ? layer_.bubbleAt(at) : nullptr;
        // The first cell off the board, without a bubble or with one that is no link ends the
        // walk, so links beyond it stay chained.
        if (!b || !isLink(b)) return;
        free(b);
        release(b, n);
    }
}

void IronChains::breakChain(Bubble* removed) {
    if (!removed || removed->type != BubbleKind::kColor) return;
    const GridIndex cell{removed->column, removed->row};
    const std::vector<int> directions = lockDirections(removed->ironChainCode);
    if (!directions.empty()) {
        playSoundEffect("kvx_far_iteration");
        effects::playAt(layer_, kChainEffect, 60, removed->getPosition());
        // Cleared here so that a second call for the same bubble finds no lock.
        removed->ironChainCode = -1;
        for (int d = 0; d < kDirections; ++d) {
            if (std::find(directions.begin(), directions.end(), d) == directions.end()) continue;
            walk(
                cell, d, [d](const Bubble* b) { return b->type == BubbleKind::kColor && isLinkA(b->ironChainCode, d); },
                [](Bubble* b) { b->ironChainCode = -1; });
        }
    }
    // Tested apart from coding A, so a bubble with both locks opens both. This lock frees all six
    // directions, and as 210 is no link value, another such lock stops a walk.
    if (removed->vineChainValue == kLockB) {
        playSoundEffect("kvx_dis_archive");
        removed->vineChainValue = -1;
        for (int d = 0; d < kDirections; ++d)
            walk(
                cell, d, [d](const Bubble* b) { return isLinkB(b->vineChainValue, d); },
                [](Bubble* b) { b->vineChainValue = -1; });
    }
}

}  // namespace game
