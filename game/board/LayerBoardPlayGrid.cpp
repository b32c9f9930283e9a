// The grid operations of the gameplay layer: cell access, neighbours, the distance ring,
// placing bubbles, the empty bottom rows, whole-board refresh and repositioning, and the
// survey of colors and kinds.
#include <algorithm>
#include <cstdint>
#include <set>

#include "engine/core/Director.h"
#include "game/board/LayerBoardPlay.h"
#include "game/bubbles/Bubble.h"
#include "game/bubbles/ColorBubble.h"
#include "game/bubbles/CrackBubble.h"
#include "game/bubbles/GearBubble.h"
#include "game/bubbles/PlainBubbles.h"
#include "game/bubbles/SwitchingBubbles.h"
#include "game/level/LevelDataStore.h"

namespace game {

namespace {

bool isColorIndex(BubbleColors c) { return toInt(c) >= 1 && toInt(c) <= 8; }

// The board colors a bubble shows (its second one included), gathered as bits: a survey meets
// every cell, and the set of colors takes each color once at the end.
class ColorsSeen {
public:
    void add(const Bubble& b) {
        if (b.type != BubbleKind::kColor) {
            addColor(b.color());
            return;
        }
        // Every bubble of the color kind is a ColorBubble: its colors are read without a
        // virtual call, the survey asking them of every cell after every shot.
        addColorBubble(static_cast<const ColorBubble&>(b));
    }
    void addColorBubble(const ColorBubble& bubble) {
        if (bubble.showsStoredColor()) addColor(bubble.storedColor());
        addColor(bubble.storedSecondColor());
    }
    // Leaves `colors` as it is when it holds these colors already: a survey after a shot
    // mostly finds the colors it found before.
    void assignTo(std::set<BubbleColors>& colors) const {
        uint32_t held = 0;
        for (const BubbleColors c : colors) held |= isColorIndex(c) ? 1u << toInt(c) : 1u;
        if (held == bits_) return;
        colors.clear();
        for (int c = 1; c <= 8; ++c)
            if (bits_ & (1u << c)) colors.insert(static_cast<BubbleColors>(c));
    }

private:
    void addColor(BubbleColors c) {
        if (isColorIndex(c)) bits_ |= 1u << toInt(c);
    }
    uint32_t bits_ = 0;
};
}  // namespace

std::vector<GridIndex> LayerBoardPlay::neighbourCells(GridIndex cell) const {
    std::array<GridIndex, 6> out{};
    const int n = geometry.neighbourCells(cell, out);
    return {out.begin(), out.begin() + n};
}

std::vector<Bubble*> LayerBoardPlay::neighbourBubbles(GridIndex cell) const {
    std::vector<Bubble*> out;
    for (const GridIndex& n : neighbourCells(cell))
        if (Bubble* b = bubbleAt(n)) out.push_back(b);
    return out;
}

std::vector<Bubble*> LayerBoardPlay::bubblesAtDistance(GridIndex centre, int n) const {
    std::vector<Bubble*> out;
    const engine::Vec2 origin = cellPosition(centre);
    for (int i = -6; i <= 5; ++i)
        for (int j = -6; j <= 5; ++j) {
            const GridIndex cell{centre.col + i, centre.row + j};
            if (!isValidCell(cell)) continue;
            Bubble* b = bubbleAt(cell);
            if (b && geometry.isAtRingDistance(b->getPosition().distance(origin), n)) out.push_back(b);
        }
    return out;
}

void LayerBoardPlay::placeBubble(GridIndex cell, Bubble* b, bool removeOld) {
    if (!geometry.inStorage(cell) || static_cast<size_t>(cell.row) >= board.size()) return;
    noteBoardChanged();
    auto& row = board[static_cast<size_t>(cell.row)];
    if (static_cast<size_t>(cell.col) >= row.size()) row.resize(static_cast<size_t>(cols));
    BubbleRef& slot = row[static_cast<size_t>(cell.col)];
    if (removeOld && slot && slot.get() != b) {
        Bubble* old = slot.get();
        if (old->type == BubbleKind::kCloud)
            if (auto* cloud = dynamic_cast<BlackCloudBubble*>(old); cloud && cloud->cloudSkeleton)
                cloud->cloudSkeleton->removeFromParent();
        if (old->type == BubbleKind::kGear)
            if (auto* gear = dynamic_cast<GearBubble*>(old); gear && gear->underlayNode &&
                                                             gear->underlayNode->getParent() != gear)
                gear->underlayNode->removeFromParent();
        if (old->type == BubbleKind::kCrack)
            if (auto* crack = dynamic_cast<CrackBubble*>(old); crack && crack->crackOverlay &&
                                                               crack->crackOverlay->getParent() != crack)
                crack->crackOverlay->removeFromParent();
        old->removeFromParent();
    }
    if (!b) {
        slot.reset();
        return;
    }
    b->setPosition(cellPosition(cell));
    b->setScale(bubbleScale);
    b->refreshView();
    b->column = cell.col;
    b->row = cell.row;
    slot = b;
}

Bubble* LayerBoardPlay::placeEmptyBubble(GridIndex cell, bool removeOld) {
    Bubble* empty = Bubble::createFromCellCode(0, 0, cell.col, cell.row);
    if (!empty) return nullptr;
    if (boardNode) boardNode->addChild(empty);
    placeBubble(cell, empty, removeOld);
    return empty;
}

Bubble* LayerBoardPlay::placeEmptyBubbleAfterExit(GridIndex cell) {
    EmptyCellBubble* empty = EmptyCellBubble::createAwaitingLook();
    if (!empty) return nullptr;
    placeBubble(cell, empty, false);
    emptiesAwaitingPlace_.push_back({empty, engine::Director::getInstance()->getTotalFrames()});
    return empty;
}

void LayerBoardPlay::finishEmptyCells() {
    // Only cells of earlier frames: a shot's pops and falls happen in the actions of a frame,
    // before this update in the same frame, and their cells wait for the next one.
    finishEmptyCellsMadeBefore(engine::Director::getInstance()->getTotalFrames());
}

void LayerBoardPlay::finishEmptyCellsMadeBefore(unsigned long frame) {
    if (emptiesAwaitingPlace_.empty()) return;
    // In the order made, so that the cells reach boardNode in the order placeEmptyBubble would
    // have added them; finishing makes no new cell.
    size_t done = 0;
    for (; done < emptiesAwaitingPlace_.size() && emptiesAwaitingPlace_[done].madeInFrame < frame; ++done) {
        EmptyCellBubble* empty = emptiesAwaitingPlace_[done].cell.get();
        if (bubbleAt({empty->column, empty->row}) != empty) continue;
        if (boardNode) boardNode->addChild(empty);
    }
    emptiesAwaitingPlace_.erase(emptiesAwaitingPlace_.begin(), emptiesAwaitingPlace_.begin() + static_cast<long>(done));
}

Bubble* LayerBoardPlay::firstBubbleOfType(int type) const {
    for (int r = std::min(liveRows, rows) - 1; r >= 0; --r)
        for (int c = 0; c < cols; ++c)
            if (Bubble* b = bubbleAt({c, r}); b && b->type == type) return b;
    return nullptr;
}

void LayerBoardPlay::addEmptyRow() {
    noteBoardChanged();
    const int r = rows;
    board.emplace_back(static_cast<size_t>(cols));
    ++rows;
    for (int c = 0; c < cols; ++c) {
        Bubble* empty = Bubble::createFromCellCode(0, 0, c, r);
        if (!empty) continue;
        empty->setScale(bubbleScale);
        if (boardNode) boardNode->addChild(empty);
        empty->column = c;
        empty->row = r;
        empty->setPosition(cellPosition({c, r}));
        board.back()[static_cast<size_t>(c)] = empty;
    }
}

void LayerBoardPlay::ensureEmptyBottomRows() {
    auto rowHolds = [this](int r) {
        if (r < 0 || r >= rows) return false;
        for (int c = 0; c < cols; ++c)
            if (Bubble* b = bubbleAt({c, r}); b && b->type != BubbleKind::kEmpty) return true;
        return false;
    };
    // Two rows that hold nothing always follow the last occupied one, so a shot that lands in
    // the last row still has rows below it. (Counting one row per occupied row of the last
    // two would leave a single empty row under a full last row with an empty row above it.)
    int k = 0;
    if (rows <= 0) k = 1;
    else if (rowHolds(rows - 1)) k = 2;
    else if (rowHolds(rows - 2)) k = 1;
    for (int i = 0; i < k; ++i) addEmptyRow();
}

int LayerBoardPlay::countOccupiedRows() const {
    for (int r = rows - 1; r >= 0; --r)
        for (int c = 0; c < cols; ++c)
            if (Bubble* b = bubbleAt({c, r}); b && b->type != BubbleKind::kEmpty && b->type != BubbleKind::kColorPad)
                return r + 1;
    return 0;
}

void LayerBoardPlay::rebuildBoardColors() {
    ColorsSeen seen;
    for (auto& row : board)
        for (auto& b : row)
            if (b) seen.add(*b);
    seen.assignTo(colorsOnBoard);
}

void LayerBoardPlay::surveyBoard() {
    liveRows = countOccupiedRows();
    // The walk gathers into locals and writes the members once: a store to a member flag or
    // to the kinds array (bytes, which may alias anything) may make the compiler read the
    // board's rows and sizes again for every cell.
    std::array<bool, BubbleKind::kCount> kinds{};
    bool flyOverlays = false;
    int colorCount = 0;
    int gems = 0;
    int typeTens = 0;
    ColorsSeen seen;
    const int width = cols;
    // The last live row can be the last stored row: never read past it.
    for (int r = std::min({liveRows, rows - 1, static_cast<int>(board.size()) - 1}); r >= 0; --r) {
        const auto& line = board[static_cast<size_t>(r)];
        const BubbleRef* cells = line.data();
        const int end = std::min(width, static_cast<int>(line.size()));
        for (int c = 0; c < end; ++c) {
            const Bubble* b = cells[c].get();
            if (!b) continue;
            if (b->hasTop(BubbleTopKind::Fly)) flyOverlays = true;
            const int type = b->type;
            // An empty cell shows no color and counts for nothing but its kind.
            if (type == BubbleKind::kEmpty) {
                kinds[BubbleKind::kEmpty] = true;
                continue;
            }
            if (type == BubbleKind::kColor) {
                // Most cells: the color kind's own answers, without asking the kind again.
                seen.addColorBubble(static_cast<const ColorBubble&>(*b));
                if (b->isActiveColorBubble()) ++colorCount;
                if (b->hasGem()) ++gems;
                kinds[BubbleKind::kColor] = true;
                continue;
            }
            // Only the color kind is active or carries a gem.
            seen.add(*b);
            if (type == BubbleKind::kColorShifter) ++colorCount;
            if (type >= 0 && type < BubbleKind::kCount) kinds[static_cast<size_t>(type)] = true;
            if (type == BubbleKind::kIdleProp) ++typeTens;
        }
    }
    kindsOnBoard = kinds;
    hasFlyOverlays = flyOverlays;
    gemCount = gems;
    typeTenCount = typeTens;
    seen.assignTo(colorsOnBoard);
    hasRotators = kindsOnBoard[BubbleKind::kRotator];
    hasVolcanoes = kindsOnBoard[BubbleKind::kVolcano];
    secondTargetCount = gemCount;
    targetCount = colorCount;
}

void LayerBoardPlay::refreshGearLinks() {
    for (int r = rows - 1; r >= 0; --r)
        for (int c = 0; c < cols; ++c) {
            Bubble* b = bubbleAt({c, r});
            if (!b) continue;
            auto* gear = b->type == BubbleKind::kGear ? dynamic_cast<GearBubble*>(b) : nullptr;
            if (!gear) {
                b->refreshView();
                continue;
            }
            const auto around = BoardGeometry::neighbourCandidates({c, r});
            bool flags[6] = {};
            for (int i = 0; i < 6; ++i) {
                const Bubble* n = isValidCell(around[static_cast<size_t>(i)]) ? bubbleAt(around[static_cast<size_t>(i)]) : nullptr;
                flags[i] = n && n->type == BubbleKind::kGear;
            }
            gear->refreshView(flags[0], flags[1], flags[2], flags[3], flags[4], flags[5]);
            gear->attachUnderlay(underlayNode);
        }
}

void LayerBoardPlay::refreshAllBubbles() {
    ensureEmptyBottomRows();
    surveyBoard();
    refreshGearLinks();
}

void LayerBoardPlay::repositionBubbles() {
    const bool rotating = LevelDataStore::mode == BoardMode::kRotating;
    for (int r = rows - 1; r >= 0; --r)
        for (int c = 0; c < cols; ++c) {
            Bubble* b = bubbleAt({c, r});
            if (!b) continue;
            b->setPosition(cellPosition({c, r}));
            if (rotating && b->type != BubbleKind::kVillain) b->setRotation(-rotationAngle);
        }
    if (topBand) topBand->setPosition(topLinePosition());
}

}  // namespace game
