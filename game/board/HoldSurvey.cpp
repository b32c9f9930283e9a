#include "game/board/HoldSurvey.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/base/CommonHelpers.h"
#include "game/board/BoardMath.h"
#include "game/board/FallingBubbles.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/NodeBoosterCharge.h"
#include "game/board/NodeBubbleBottomRing.h"
#include "game/board/ShotCycle.h"
#include "game/board/specials/SpecialArea.h"
#include "game/bubbles/Bubble.h"
#include "game/bubbles/CountingBubbles.h"
#include "game/bubbles/CrackBubble.h"
#include "game/bubbles/PlainBubbles.h"
#include "game/hud/ScoreProgressBar.h"
#include "game/level/LevelDataStore.h"

namespace game {

namespace {

constexpr int kDropScore = 30;
constexpr int kDropComboScore = 40;

// Only a BubbleType44 is of the volcano kind.
bool isWideVolcano(const Bubble* b) {
    return b->type == BubbleKind::kVolcano && static_cast<const BubbleType44*>(b)->variant == 3;
}

// The two cells a wide volcano stands on.
std::array<GridIndex, 2> cellsBelow(GridIndex cell) {
    const int p = cell.row % 2 == 0 ? 0 : 1;
    return {GridIndex{cell.col + p - 1, cell.row + 1}, GridIndex{cell.col + p, cell.row + 1}};
}

}  // namespace

HoldSurvey::HoldSurvey(ShotCycle& cycle) : cycle_(cycle), layer_(cycle.layer()) {}

HoldSurvey::~HoldSurvey() = default;

int HoldSurvey::neighbours(GridIndex cell, Neighbours& out) const { return layer_.geometry.neighbourCells(cell, out); }

bool HoldSurvey::holdsThroughNeighbour(int cell, bool (*accept)(const Bubble*, const Bubble*)) const {
    const Bubble* self = cells_.at(cell);
    for (const int32_t n : cells_.neighbours(cell)) {
        const Bubble* nb = cells_.at(n);
        if (nb && !nb->isEmpty() && accept(self, nb)) return true;
    }
    return false;
}

int HoldSurvey::markHeldBubbles() {
    const int rows = layer_.rows, cols = layer_.cols;
    const bool rotating = LevelDataStore::mode == BoardMode::kRotating;
    if (!rotating) {
        // Only the count is left to take, and it does not depend on the order: the live rows
        // are the table's first cells, counted while the states are handed out.
        const int lastRow = std::min(layer_.liveRows, rows - 1);
        const size_t end = lastRow < 0 ? 0 : static_cast<size_t>(lastRow + 1) * static_cast<size_t>(cols);
        return writeHoldStates(end);
    }
    writeHoldStates();
    int loose = 0;
    const engine::Vec2 centre = layer_.cellPosition(layer_.rotationCentreCell);
    for (int r = std::min(layer_.liveRows, rows - 1); r >= 0; --r)
        for (int c = 0; c < cols; ++c) {
            const auto i = static_cast<size_t>(cells_.index({c, r}));
            if (!(traits_[i] & kStanding)) continue;
            if (layer_.bubbleDiameter > 0 &&
                layer_.cellPosition({c, r}).distance(centre) / layer_.bubbleDiameter > kRotatingReach) {
                cells_.at(static_cast<int>(i))->holdState = kLoose;
                holds_[i] = kLoose;
            }
            if (holds_[i] == kLoose) ++loose;
        }
    return loose;
}

int HoldSurvey::writeHoldStates(size_t countedCells) {
    const int rows = layer_.rows, cols = layer_.cols;
    const int startLine = layer_.geometry.startLine;
    cells_.read(layer_);
    const size_t size = cells_.size();
    holds_.assign(size, kLoose);
    traits_.assign(size, 0);
    // The passes below write bytes, which may alias anything: they go through local pointers,
    // so that the compiler need not read the buffers' places again after every write.
    int8_t* const holds = holds_.data();
    uint8_t* const traits = traits_.data();
    bool gears = false;
    // Every stored row: the rows below the live ones hold only empty cells and path pieces,
    // and a stale hold state there must not make a path piece drop.
    for (int r = rows - 1; r >= 0; --r)
        for (int c = 0; c < cols; ++c) {
            const int i = r * cols + c;
            const auto slot = static_cast<size_t>(i);
            const Bubble* b = cells_.at(i);
            if (!b) continue;
            const int type = b->type;
            // An empty cell stays loose (as assigned) until a spread reaches it.
            if (type == BubbleKind::kEmpty) {
                traits[slot] = kEmptyCell;
                continue;
            }
            int8_t& hold = holds[slot];
            if (type == BubbleKind::kGear) {
                traits[slot] = kStanding | kGearCell;
                gears = true;
            } else {
                traits[slot] = kStanding;
            }
            if (r == startLine || b->hasTop(BubbleTopKind::Net)) {
                hold = kHeld;
                continue;
            }
            if (b->chained) {
                hold = holdsThroughNeighbour(i, [](const Bubble*, const Bubble* n) { return !n->chained; }) ? kHeld
                                                                                                            : kLoose;
                continue;
            }
            // Most cells: a color bubble hangs by its neighbours, loose as assigned until a
            // spread reaches it.
            if (type == BubbleKind::kColor) continue;
            switch (type) {
                case BubbleKind::kLoop27:
                    hold = holdsThroughNeighbour(
                               i, [](const Bubble*, const Bubble* n) { return n->type != BubbleKind::kLoop27; })
                               ? kHeld
                               : kLoose;
                    break;
                case BubbleKind::kGear: {
                    const bool held = b->markDistance == -1.0f &&
                                      holdsThroughNeighbour(i, [](const Bubble*, const Bubble* n) {
                                          return n->countsAsBubble() && n->type != BubbleKind::kGear;
                                      });
                    hold = held ? kHeld : kLoose;
                    break;
                }
                // The anchors hold by themselves.
                case BubbleKind::kColorPad:
                case BubbleKind::kBoss:
                case BubbleKind::kHidden:
                case BubbleKind::kSkull:
                case BubbleKind::kVillain: hold = kHeld; break;
                case BubbleKind::kVolcano:
                    hold = kHeld;
                    // The feet lie a row below, which this walk has passed already.
                    if (isWideVolcano(b))
                        for (const GridIndex& below : cellsBelow({c, r}))
                            if (layer_.isValidCell(below) && layer_.bubbleAt(below))
                                holds[static_cast<size_t>(cells_.index(below))] = kHeld;
                    break;
                default: hold = kLoose; break;
            }
        }
    gearsOnBoard_ = gears;
    // A cell a spread has gone through already has no loose neighbour left, so spreading
    // from it again would change nothing.
    spreadFrom_.assign(size, 0);
    const uint8_t* const spreadFrom = spreadFrom_.data();
    for (size_t i = 0; i < size; ++i)
        if (!spreadFrom[i] && traits[i] && holds[i] == kHeld) spreadHold(static_cast<int>(i));
    // The bubbles learn their states once, after the spreads.
    const size_t counted = std::min(countedCells, size);
    int loose = 0;
    for (size_t i = 0; i < counted; ++i)
        if (Bubble* b = cells_.at(static_cast<int>(i))) {
            b->holdState = holds[i];
            if ((traits[i] & kStanding) && holds[i] == kLoose) ++loose;
        }
    for (size_t i = counted; i < size; ++i)
        if (Bubble* b = cells_.at(static_cast<int>(i))) b->holdState = holds[i];
    return loose;
}

void HoldSurvey::spreadHold(int start) {
    // The spread is depth first from the start: an empty cell is held only when a gear beside
    // it is held already when it is reached, so the visiting order is part of the result.
    // It reads and writes the pass's own per-cell bytes, not the bubbles, whose fields lie
    // in cache lines of their own all over the heap, through local pointers (see
    // writeHoldStates), and keeps its stack in a plain array of the table's size: a cell
    // goes on it once, when it turns held.
    int8_t* const holds = holds_.data();
    const uint8_t* const traits = traits_.data();
    uint8_t* const spreadFrom = spreadFrom_.data();
    const bool gears = gearsOnBoard_;
    if (openCells_.size() < cells_.size()) openCells_.resize(cells_.size());
    int32_t* const open = openCells_.data();
    size_t top = 0;
    open[top++] = start;
    spreadFrom[static_cast<size_t>(start)] = 1;
    while (top > 0) {
        const int cell = open[--top];
        for (const int32_t n : cells_.neighbours(cell)) {
            const auto slot = static_cast<size_t>(n);
            const uint8_t kind = traits[slot];
            if (!kind || holds[slot] != kLoose) continue;
            if (kind & kStanding) {
                holds[slot] = kHeld;
                spreadFrom[slot] = 1;
                open[top++] = n;
                continue;
            }
            holds[slot] = kReached;
            // An empty cell beside a held gear is held too, but holds nothing by itself here.
            if (!gears) continue;
            for (const int32_t m : cells_.neighbours(n))
                if ((traits[static_cast<size_t>(m)] & kGearCell) && holds[static_cast<size_t>(m)] == kHeld) {
                    holds[slot] = kHeld;
                    break;
                }
        }
    }
}

bool HoldSurvey::holdsNetsOrLoops() const {
    // Read row by row into locals: nearly no board has either, and this pass runs on every
    // drop check, so it costs a few reads per cell rather than a checked cell lookup each.
    const auto& board = layer_.board;
    const size_t rowCount =
        std::min(board.size(), static_cast<size_t>(std::max(0, std::min(layer_.liveRows, layer_.rows))));
    const auto width = static_cast<size_t>(std::max(0, layer_.cols));
    const auto net = static_cast<size_t>(BubbleTopKind::Net);
    for (size_t r = 0; r < rowCount; ++r) {
        const auto& row = board[r];
        const size_t end = std::min(width, row.size());
        for (size_t c = 0; c < end; ++c)
            if (const Bubble* b = row[c].get(); b && (b->topFlags[net] != 0 || b->type == BubbleKind::kLoop27))
                return true;
    }
    return false;
}

void HoldSurvey::checkNets() {
    if (!holdsNetsOrLoops()) return;
    for (int r = 0; r < std::min(layer_.liveRows, layer_.rows); ++r)
        for (int c = 0; c < layer_.cols; ++c) {
            const GridIndex cell{c, r};
            Bubble* b = layer_.bubbleAt(cell);
            if (!b) continue;
            const bool net = b->hasTop(BubbleTopKind::Net);
            if (!net && b->type != BubbleKind::kLoop27) continue;
            bool alone = true;
            Neighbours around;
            const int count = neighbours(cell, around);
            for (int k = 0; k < count && alone; ++k)
                if (const Bubble* nb = layer_.bubbleAt(around[static_cast<size_t>(k)]); nb && !nb->isEmpty()) alone = false;
            if (!alone) continue;
            if (net) {
                b->setTop(BubbleTopKind::Net, false);
                b->refreshView();
            } else {
                cycle_.removal.removeBubble(b, 0.0f);
            }
        }
}

void HoldSurvey::checkDrops() {
    if (layer_.boosterCharge) layer_.boosterCharge->chargeThirdGauge();
    checkNets();
    // The count is not needed here; only the rotating board's reach changes states after the spread.
    if (LevelDataStore::mode == BoardMode::kRotating) markHeldBubbles();
    else writeHoldStates();
    cycle_.floatingBubbles.clear();
    // The buffer is taken for the pass: a drop that runs another drop check gets a fresh one.
    std::vector<engine::RefPtr<Bubble>> falling = std::move(falling_);
    falling.clear();
    // Whether a fall has mirror parts to take along: without any on the board the falls need
    // not read their neighbours' kinds.
    bool mirrorParts = false;
    // Row by row rather than by checked cell lookups, reading only the cells bubbleAt would
    // answer: nothing in the pass changes the board's rows, and it meets every cell.
    const auto& board = layer_.board;
    for (int r = std::min(layer_.rows, static_cast<int>(board.size())) - 1; r >= 0; --r) {
        const auto& row = board[static_cast<size_t>(r)];
        const int width = std::min(layer_.cols, static_cast<int>(row.size()));
        for (int c = 0; c < width; ++c) {
            Bubble* b = row[static_cast<size_t>(c)].get();
            if (!b) continue;
            // Nearly always right already: a bubble's memory is only read then.
            if (b->column != c) b->column = c;
            if (b->row != r) b->row = r;
            mirrorParts |= b->type == BubbleKind::kMirrorPart;
            if (b->isEmpty() || b->holdState == kHeld) continue;
            if (b->hasTop(BubbleTopKind::Fly)) {
                if (b->flySkeleton) b->flySkeleton->setAnimation(0, "up_go", true);
                continue;
            }
            if (b->type == BubbleKind::kBee) continue;
            b->markDistance = 0.0f;
            if (layer_.boosterCharge) layer_.boosterCharge->chargeFirstGaugeFrom(b->getWorldPosition());
            cycle_.specials().wolfCheck(b);
            falling.emplace_back(b);
        }
    }
    // The loose bubbles really leave: nothing else would take a drop mark off the board.
    // The target counter is told once for the whole drop: only the count at its end is ever
    // drawn, and every fall lowers it (clamped at 0), so one change by the sum ends the same
    // as one per bubble without laying the counter's text out a hundred times.
    int targetDrops = 0;
    const bool keyword = LevelDataStore::levelFormat() == LevelDataStore::kFormatKeyword;
    PassFalls falls{falling.size(), nullptr};
    for (auto& b : falling)
        if (layer_.bubbleAt({b->column, b->row}) == b.get())
            dropBubble(b.get(), targetDrops, mirrorParts, keyword, &falls);
    if (targetDrops > 0) cycle_.specials().addTargetCount(-targetDrops);
    falling.clear();
    falling_ = std::move(falling);
}

void HoldSurvey::dropBubble(Bubble* b) {
    int targetDrops = 0;
    dropBubble(b, targetDrops, true, LevelDataStore::levelFormat() == LevelDataStore::kFormatKeyword, nullptr);
    if (targetDrops > 0) cycle_.specials().addTargetCount(-targetDrops);
}

void HoldSurvey::dropBubble(Bubble* b, int& targetDrops, bool mirrorParts, bool keyword, PassFalls* falls) {
    if (!b) return;
    engine::RefPtr<Bubble> keep(b);
    const GridIndex cell{b->column, b->row};
    ScoreProgressBar::addScore(keyword ? kDropScore : kDropScore + kDropComboScore * layer_.comboCount);
    ++cycle_.state.removedCount;
    if (LevelDataStore::mode == BoardMode::kClearBubbles && b->isActiveColorBubble()) ++targetDrops;
    if (LevelDataStore::mode == BoardMode::kVillain && cell == layer_.villainCell) {
        cycle_.specials().hitVillain(0.0f, 2);
        layer_.villainCell = GridIndex::none();
    }
    b->markDistance = -1.0f;
    layer_.placeEmptyBubbleAfterExit(cell);
    Neighbours around;
    const int count = mirrorParts ? neighbours(cell, around) : 0;
    for (int k = 0; k < count; ++k) {
        const GridIndex n = around[static_cast<size_t>(k)];
        if (Bubble* part = layer_.bubbleAt(n); part && part->type == BubbleKind::kMirrorPart)
            layer_.placeEmptyBubble(n, true);
    }

    if (cycle_.specials().collectGem(b)) {
        b->removeFromParent();
        return;
    }
    if (cycle_.specials().dropSpecialBubble(b)) return;

    const engine::Vec2 from = b->getPosition();
    b->stopAllActions();
    if (b->type == BubbleKind::kWall) {
        jumpOff(b, 0.8, {from.x, -100.0f}, from.y / 5 + 200, falls);
        return;
    }
    const float x = from.x + static_cast<float>(nonNegativeModulo(LayerBoardPlay::nextRandom(), 300) - 150);
    const double duration = nonNegativeModulo(LayerBoardPlay::nextRandom(), 6) * 0.05 + 0.8;
    const float height = from.y / 5 + static_cast<float>(nonNegativeModulo(LayerBoardPlay::nextRandom(), 100) + 150);
    jumpOff(b, duration, {x, -100.0f}, height, falls);
}

void HoldSurvey::jumpOff(Bubble* b, double duration, const engine::Vec2& end, float height, PassFalls* falls) {
    if (falls) {
        if (!falls->action) {
            falls->action = FallingBubbles::create(falls->expected);
            if (falls->action) cycle_.runAction(falls->action.get());
        }
        if (falls->action && falls->action->add(b, duration, end, height)) return;
    }
    b->runAction(engine::JumpToAndRemove::create(duration, end, height, 1));
}

void HoldSurvey::surveyBoard() {
    layer_.surveyBoard();
    cycle_.lockBubbles.clear();
    cycle_.mirrorBosses.clear();
    cycle_.state.hasTopRuleOverlays = false;
    const int liveRows = layer_.liveRows;
    // The layer's survey has just walked the same rows: a board without any of the kinds
    // below has nothing to list or to mend here.
    const auto& kinds = layer_.kindsOnBoard;
    const bool listed = kinds[BubbleKind::kMirrorBoss] || kinds[BubbleKind::kCountdownLock] ||
                        kinds[BubbleKind::kVolcano] || kinds[BubbleKind::kWideCover];
    for (int r = listed ? std::min(liveRows, layer_.rows - 1) : -1; r >= 0; --r)
        for (int c = 0; c < layer_.cols; ++c) {
            const GridIndex cell{c, r};
            Bubble* b = layer_.bubbleAt(cell);
            if (!b) continue;
            switch (b->type) {
                case BubbleKind::kMirrorBoss: {
                    cycle_.mirrorBosses.emplace_back(b);
                    Neighbours around;
                    const int count = neighbours(cell, around);
                    // Each kind has one class: a mirror part is a BubbleType47.
                    for (int k = 0; k < count; ++k)
                        if (Bubble* part = layer_.bubbleAt(around[static_cast<size_t>(k)]);
                            part && part->type == BubbleKind::kMirrorPart)
                            static_cast<BubbleType47*>(part)->ownColor = b->color();
                    break;
                }
                case BubbleKind::kCountdownLock:
                    cycle_.lockBubbles.emplace_back(b);
                    static_cast<CountdownLockBubble*>(b)->active = r > liveRows - 8 && b->ropeStage != 2;
                    break;
                case BubbleKind::kVolcano:
                    if (isWideVolcano(b))
                        for (const GridIndex& below : cellsBelow(cell))
                            if (Bubble* foot = layer_.isValidCell(below) ? layer_.bubbleAt(below) : nullptr; foot && foot->isEmpty())
                                foot->type = BubbleKind::kWideCover;
                    break;
                case BubbleKind::kWideCover: {
                    const int p = r % 2 == 0 ? 0 : 1;
                    bool underVolcano = false;
                    for (const GridIndex& above : {GridIndex{c + p - 1, r - 1}, GridIndex{c + p, r - 1}})
                        if (const Bubble* v = layer_.isValidCell(above) ? layer_.bubbleAt(above) : nullptr;
                            v && v->type == BubbleKind::kVolcano)
                            underVolcano = true;
                    if (!underVolcano) b->type = BubbleKind::kEmpty;
                    break;
                }
                default: break;
            }
        }
    if (layer_.levelFinished) return;
    const int mode = LevelDataStore::mode;
    if (mode == BoardMode::kClearBubbles) layer_.screen().setTargetCount(layer_.targetCount);
    if (mode == BoardMode::kClearProps) layer_.screen().setTargetCount(0);
    if (!targetReached()) return;
    if (mode == BoardMode::kRotating) layer_.screen().setTargetCount(0);
    layer_.levelFinished = true;
    cycle_.after(0.5f, [this] {
        dropAllBubbles();
        cycle_.completion.completeLevel(layer_.shotsRing ? layer_.shotsRing->bubblesLeft() : 0);
    });
}

bool HoldSurvey::targetReached() const {
    switch (LevelDataStore::mode) {
        case BoardMode::kClearBubbles: return layer_.targetCount == 0;
        case BoardMode::kCollectGems: return layer_.secondTargetCount == 0;
        case BoardMode::kMirrorBosses: return cycle_.mirrorBosses.empty();
        case BoardMode::kClearProps:
            return layer_.typeTenCount == 0 || (layer_.shotsRing && layer_.shotsRing->bubblesLeft() < 1);
        case BoardMode::kRotating: {
            for (const GridIndex& n : layer_.neighbourCells(layer_.rotationCentreCell))
                if (const Bubble* b = layer_.bubbleAt(n); b && !b->isEmpty()) return false;
            return true;
        }
        default: return false;
    }
}

void HoldSurvey::dropAllBubbles() {
    for (int r = layer_.rows - 1; r >= 0; --r)
        for (int c = 0; c < layer_.cols; ++c) {
            const GridIndex cell{c, r};
            engine::RefPtr<Bubble> b(layer_.bubbleAt(cell));
            if (!b || b->isEmpty() || b->type == BubbleKind::kBoss || b->type == BubbleKind::kSkull) continue;
            if (b->type == BubbleKind::kVillain) {
                if (layer_.villainSkeleton) layer_.villainSkeleton->setAnimation(0, "win", false);
                playSoundEffect("kvx_mac_twelfth");
                continue;
            }
            // The cell is emptied in storage as well, so no later walk of the board meets a
            // bubble whose node has left the scene.
            layer_.placeEmptyBubble(cell, false);
            const engine::Vec2 from = b->getPosition();
            b->stopAllActions();
            engine::FiniteTimeAction* jump = nullptr;
            if (b->type == BubbleKind::kWall) {
                jump = engine::JumpTo::create(0.8, {from.x, -100.0f}, static_cast<float>(static_cast<int>(from.y / 5 + 200)), 1);
            } else {
                const float x = from.x + static_cast<float>(nonNegativeModulo(LayerBoardPlay::nextRandom(), 300) - 150);
                const int height = static_cast<int>(static_cast<float>(std::rand() % 100 + 150) + from.y / 5);
                const double duration = 0.8 + 0.05 * nonNegativeModulo(LayerBoardPlay::nextRandom(), 6);
                jump = engine::JumpTo::create(duration, {x, -100.0f}, static_cast<float>(height), 1);
            }
            b->runAction(engine::Sequence::create(jump, engine::RemoveSelf::create()));
        }
}

float HoldSurvey::clearRowsBelowVillain() {
    const int v = layer_.villainCell.row;
    const int live = layer_.liveRows;
    if (!layer_.villainCell.isNone() && v + 5 < live - 1)
        for (int r = std::min(live, layer_.rows) - 1; r >= v + 6; --r)
            for (int c = 0; c < layer_.cols; ++c)
                if (Bubble* b = layer_.bubbleAt({c, r}); b && !b->isEmpty()) {
                    b->markDistance = 0.1f;
                    b->markKind = kMarkBlast;
                }
    cycle_.state.villainTouched = false;
    cycle_.state.villainHitThisShot = false;
    return cycle_.removal.removeMarkedBubbles(true);
}

void HoldSurvey::markReachablePathCells(GridIndex start) {
    bestPathCell_ = GridIndex::none();
    std::vector<GridIndex>& open = pathOpen_;
    open.clear();
    open.push_back(start);
    while (!open.empty()) {
        const GridIndex cell = open.back();
        open.pop_back();
        Neighbours around;
        const int count = neighbours(cell, around);
        for (int k = 0; k < count; ++k) {
            const GridIndex n = around[static_cast<size_t>(k)];
            Bubble* b = layer_.bubbleAt(n);
            if (!b || b->holdState != kLoose) continue;
            if (!b->isPathCell()) {
                b->holdState = kReached;
                continue;
            }
            const bool better = bestPathCell_.isNone() || n.row < bestPathCell_.row ||
                                (n.row == bestPathCell_.row && std::abs(n.col - 5) < std::abs(bestPathCell_.col - 5));
            if (better) bestPathCell_ = n;
            b->holdState = kHeld;
            open.push_back(n);
        }
    }
}

}  // namespace game
