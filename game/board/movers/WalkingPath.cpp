/*
 * Walks a panda over the cells that can carry it, toward the highest cell it can reach.
 * markPathBand() takes a snapshot of the usable cells in flags_ and chooses the goal, findPath()
 * searches the same snapshot, and walk() animates the result and ends in arrive(). The snapshot
 * must therefore be renewed before each search, as init() and check() do. After a walk from the
 * turn end, arrive() either completes the level or checks for drops and ends the turn again.
 */
#include "game/board/movers/WalkingPath.h"

#include <algorithm>
#include <cstdlib>
#include <deque>

#include "engine/actions/Actions.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/NodeBubbleBottomRing.h"
#include "game/board/ShotCycle.h"
#include "game/board/movers/MoverHooks.h"
#include "game/bubbles/Bubble.h"
#include "game/level/LevelDataStore.h"

namespace game {

namespace {
constexpr int kParkPandaEntry = 1614;
constexpr int kParkCloudEntry = 1615;
constexpr int kGoalColumn = 5;
constexpr const char* kWalkerSkeletonName = "walkerSkeleton";
}  // namespace

// walkerSkeleton is a plain node that carries position and scale; the animated skeleton is its
// named child. The result is null when the skeleton could not be created, so callers test it.
engine::SkeletonNode* WalkingPath::skeleton() const {
    engine::Node* walker = layer_.walkerSkeleton;
    return walker ? dynamic_cast<engine::SkeletonNode*>(walker->getChildByName(kWalkerSkeletonName)) : nullptr;
}

// The path includes the cell the panda stands on, so 5 cells make 4 steps: one of kFirstStep and
// three of kStep. walk() uses the same split.
float WalkingPath::walkTime(size_t cells) {
    if (cells < 2) return 0.0f;
    return kFirstStep + kStep * static_cast<float>(cells - 2);
}

int WalkingPath::topRow() const { return std::max(1, layer_.geometry.startLine); }

// Asks the board as it is now, while isFlagged() asks the snapshot taken by markPathBand().
bool WalkingPath::canCarry(GridIndex cell) const {
    if (!layer_.isValidCell(cell)) return false;
    const Bubble* b = layer_.bubbleAt(cell);
    return b && b->isPathCell();
}

bool WalkingPath::isFlagged(GridIndex cell) const {
    // The storage test comes first, as a negative row or column would turn into a huge index.
    if (!layer_.geometry.inStorage(cell)) return false;
    const size_t i = static_cast<size_t>(cell.row) * static_cast<size_t>(layer_.cols) + static_cast<size_t>(cell.col);
    return i < flags_.size() && flags_[i] != 0;
}

// The cell is recorded even when it is not valid; only the picture stays where it was.
void WalkingPath::placeWalker(GridIndex cell) {
    layer_.walkerCell = cell;
    if (layer_.walkerSkeleton && layer_.isValidCell(cell)) layer_.walkerSkeleton->setPosition(layer_.cellPosition(cell));
}

// Adds the empty rows first, because the start cell, the flags and the first path all depend on
// the final row count.
void WalkingPath::init() {
    if (LevelDataStore::mode != BoardMode::kWalkingPath || layer_.cols < 1) return;
    layer_.ensureEmptyBottomRows();
    for (int i = 0; i < kExtraRows; ++i) layer_.addEmptyRow();
    // Without a goal markPathBand() looks below the live rows, where the panda starts.
    layer_.pathGoal = GridIndex::none();
    if (layer_.boardNode) {
        engine::Node* walker = engine::Node::create();
        layer_.boardNode->addChild(walker, 11);
        walker->setScale(layer_.bubbleScale);
        walker->setPosition(kStartX, kStartY);
        if (auto* panda = engine::SkeletonNode::create("sus_young/sus_persistence/ParkPanda.skel",
                                                       "sus_young/sus_persistence/ParkPanda.atlas", 2.0f)) {
            panda->setAnimation(0, "idle", true);
            walker->addChild(panda, 0, kWalkerSkeletonName);
        }
        layer_.walkerSkeleton = walker;
    }
    // The cell under the start point, brought onto the board when the point lies outside it.
    GridIndex start = layer_.cellAt({kStartX, kStartY});
    start.row = std::clamp(start.row, std::max(0, layer_.geometry.startLine), layer_.rows - 1);
    // Rows can differ in width, so the column is limited after the row is known: column 12 in a
    // row of width 10 becomes 9.
    start.col = std::clamp(start.col, 0, std::max(0, layer_.geometry.rowWidth(start.row) - 1));
    layer_.walkerCell = start;
    markPathBand(layer_.rows - 1);
    // Passing false makes this an entrance only: arriving neither ends a turn nor completes the
    // level.
    walk(findPath(start, layer_.pathGoal), false);
}

// Flags the carrying cells from the start row up to row 1, then picks the goal among those within
// reach. Row 0 is never flagged. fromRow can only push the start further down: with a goal set, 12
// live rows and the panda on row 14, it starts at 14 and not at 11.
void WalkingPath::markPathBand(int fromRow) {
    layer_.liveRows = layer_.countOccupiedRows();
    const int rows = layer_.rows, cols = layer_.cols;
    // Size and index depend on rows and columns, so flags from before a row was added cannot be
    // reused.
    flags_.assign(static_cast<size_t>(std::max(0, rows)) * static_cast<size_t>(std::max(0, cols)), 0);
    if (rows < 1 || cols < 1) return;
    const int lowest = layer_.pathGoal.isNone() ? std::min(layer_.liveRows + 4, rows - 1) : layer_.liveRows - 1;
    const int start = std::clamp(std::max(lowest, fromRow), 0, rows - 1);
    for (int r = start; r >= 1; --r)
        for (int c = 0; c < cols; ++c)
            if (canCarry({c, r})) flags_[static_cast<size_t>(r) * static_cast<size_t>(cols) + static_cast<size_t>(c)] = 1;
    // The goal: of the flagged cells the panda can reach, the highest, nearest column 5.
    const bool standing = canCarry(layer_.walkerCell);
    GridIndex goal = standing ? layer_.walkerCell : GridIndex::none();
    std::vector<uint8_t> seen(flags_.size(), 0);
    std::deque<std::pair<GridIndex, int>> open;
    auto index = [cols](GridIndex g) { return static_cast<size_t>(g.row) * static_cast<size_t>(cols) + static_cast<size_t>(g.col); };
    // Searched from the panda's cell even when something took that cell: it then steps out.
    if (layer_.geometry.inStorage(layer_.walkerCell)) {
        open.emplace_back(layer_.walkerCell, 1);
        seen[index(layer_.walkerCell)] = 1;
    }
    while (!open.empty()) {
        const auto [cell, length] = open.front();
        open.pop_front();
        // A cell that no longer carries the panda is only a way out, never a goal.
        const bool candidate = standing || cell != layer_.walkerCell;
        // A smaller row number wins, then the smaller distance to kGoalColumn. Columns 3 and 7 are
        // equally far from 5, so the one found first stays, which is never the longer way.
        const bool better = goal.isNone() || cell.row < goal.row ||
                            (cell.row == goal.row && std::abs(cell.col - kGoalColumn) < std::abs(goal.col - kGoalColumn));
        if (candidate && better) goal = cell;
        // Lengths count cells including the first. findPath() stops at the same limit, so a goal
        // chosen here is also within its reach.
        if (length >= kLongestPath) continue;
        for (const GridIndex& n : layer_.neighbourCells(cell)) {
            if (!isFlagged(n) || seen[index(n)]) continue;
            seen[index(n)] = 1;
            open.emplace_back(n, length + 1);
        }
    }
    // With nothing reachable the goal is the panda's own cell, which findPath() answers with a
    // path of one cell.
    layer_.pathGoal = goal.isNone() ? layer_.walkerCell : goal;
    layer_.screen().setPathCount(layer_.pathGoal.row);
}

// Breadth-first search, so the path has the fewest cells possible. It runs from start to goal with
// both included; a result holding only the start means there is nowhere to walk.
std::vector<GridIndex> WalkingPath::findPath(GridIndex from, GridIndex goal) const {
    const int cols = layer_.cols;
    if (from == goal || !layer_.geometry.inStorage(from) || !isFlagged(goal)) return {from};
    auto index = [cols](GridIndex g) { return static_cast<size_t>(g.row) * static_cast<size_t>(cols) + static_cast<size_t>(g.col); };
    std::vector<GridIndex> parent(flags_.size(), GridIndex::none());
    std::vector<int> length(flags_.size(), 0);
    std::deque<GridIndex> open{from};
    // A length of 0 marks a cell not yet visited, so the start has to count as 1.
    length[index(from)] = 1;
    while (!open.empty()) {
        const GridIndex cell = open.front();
        open.pop_front();
        if (cell == goal) break;
        if (length[index(cell)] >= kLongestPath) continue;
        for (const GridIndex& n : layer_.neighbourCells(cell)) {
            if (!isFlagged(n) || length[index(n)] != 0) continue;
            length[index(n)] = length[index(cell)] + 1;
            parent[index(n)] = cell;
            open.push_back(n);
        }
    }
    if (length[index(goal)] == 0) return {from};
    std::vector<GridIndex> path;
    // Only the start keeps an empty parent, which ends the way back from the goal.
    for (GridIndex at = goal; !at.isNone(); at = parent[index(at)]) path.push_back(at);
    std::reverse(path.begin(), path.end());
    return path;
}

// True means a walk has begun and arrive() will take the turn further; false means the panda stays
// and nothing was scheduled.
bool WalkingPath::check() {
    if (LevelDataStore::mode != BoardMode::kWalkingPath || layer_.levelFinished) return false;
    markPathBand(layer_.walkerCell.row);
    const std::vector<GridIndex> path = findPath(layer_.walkerCell, layer_.pathGoal);
    if (path.size() < 2) return false;
    walk(path, true);
    return true;
}

void WalkingPath::walk(const std::vector<GridIndex>& path, bool fromTurnEnd) {
    if (path.empty()) return;
    engine::Node* walker = layer_.walkerSkeleton;
    // The panda's cell changes at once, before the animation, so board code already sees it at the
    // end of the path.
    layer_.walkerCell = path.back();
    // Without a node there is nothing to animate, but the arrival still has to run or the turn
    // would never end.
    if (!walker) {
        arrive(fromTurnEnd);
        return;
    }
    // No arrival follows here. check() does not send such a path, so no waiting turn is lost.
    if (path.size() < 2) {
        placeWalker(path.back());
        return;
    }
    if (engine::SkeletonNode* panda = skeleton()) panda->setAnimation(0, "fly_sart", true);
    playSoundEffect("kvx_dig_earthquake");
    std::vector<engine::FiniteTimeAction*> steps;
    BoardScreen* screen = &layer_.screen();
    // Index 0 is the cell the panda stands on. Each later cell adds a move and then a counter
    // update, so the display changes as the panda gets there.
    for (size_t i = 1; i < path.size(); ++i) {
        const GridIndex cell = path[i];
        steps.push_back(engine::MoveTo::create(i == 1 ? kFirstStep : kStep, layer_.cellPosition(cell)));
        steps.push_back(engine::CallFunc::create([screen, cell] { screen->setPathCount(cell.row); }));
    }
    steps.push_back(engine::CallFunc::create(
        MoverHooks::deferred(layer_, [fromTurnEnd](MoverHooks& h) { h.walkingPath.arrive(fromTurnEnd); })));
    // Stopping an earlier walk also drops its pending arrival, so only the new one reports back.
    walker->stopAllActions();
    walker->runAction(engine::Sequence::createWithActions(steps));
}

void WalkingPath::arrive(bool fromTurnEnd) {
    if (engine::SkeletonNode* panda = skeleton()) {
        panda->setAnimation(0, "fly_end", false);
        panda->addAnimation(0, "idle", true);
    }
    playSoundEffect("kvx_wil_sdk");
    if (!fromTurnEnd) return;
    ShotCycle* cycle = ShotCycle::of(&layer_);
    if (!cycle) return;
    // Reaching the top row, or a row above it, wins. levelFinished is set before the wait, so
    // check() starts no further walk meanwhile.
    if (layer_.walkerCell.row <= topRow()) {
        layer_.levelFinished = true;
        playSoundEffect("kvx_was_templefairs");
        if (layer_.topBand) {
            if (auto* panda = dynamic_cast<engine::SkeletonNode*>(layer_.topBand->getChildByName(layoutName(kParkPandaEntry))))
                panda->setAnimation(0, "pass_ani", false);
            if (auto* cloud = dynamic_cast<engine::SkeletonNode*>(layer_.topBand->getChildByName(layoutName(kParkCloudEntry))))
                cloud->setAnimation(0, "cloud_end", false);
        }
        LayerBoardPlay* layer = &layer_;
        cycle->after(kWinWait, [layer, cycle] {
            cycle->completion.completeLevel(layer->shotsRing ? layer->shotsRing->bubblesLeft() : 0);
        });
        return;
    }
    // What hung on the cells the panda passed may drop now; then the turn ends again.
    layer_.liveRows = layer_.countOccupiedRows();
    cycle->hold.checkDrops();
    cycle->after(0.2f, [cycle] { cycle->turn.endTurn(); });
}

}  // namespace game
