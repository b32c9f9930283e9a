/*
 * Spreads marks over the board: a bubble's markDistance goes from -1 to its step in the spread,
 * and markKind tells what kind of mark it is. The color fills share one breadth-first fill, which
 * takes a join test and a marking step and gives up a group that is too small. Touched specials
 * are handed to the hooks of the shot cycle, which mark the cells for their kind. The random picks
 * draw from the same marks, so a bubble marked by one step is passed over by the next. Removal
 * belongs to the cycle and is started from here just for the cells waiting to be matched again.
 */
#include "game/board/ColorMatcher.h"

#include <algorithm>
#include <array>

#include "game/base/CommonHelpers.h"
#include "game/board/BoardMath.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/ShotCycle.h"
#include "game/board/specials/SpecialArea.h"
#include "game/bubbles/Bubble.h"
#include "game/bubbles/ColorBubble.h"
#include "game/bubbles/ColorChangingBubbles.h"
#include "game/bubbles/CountingBubbles.h"
#include "game/bubbles/CrackBubble.h"
#include "game/bubbles/PlainBubbles.h"
#include "game/bubbles/TurningBubbles.h"

namespace game {

namespace {


// The comparison is exact because the unmarked value is stored as -1 and not calculated. Other
// negative values count as marked, such as the -2 with which pickRandomPlainBubble reserves a
// bubble, so a fill does not join it.
bool isUnmarked(const Bubble* b) { return b && b->markDistance == -1.0f; }

// Neighbour slots of BoardGeometry::neighbourCandidates: left, right, up-left, up-right,
// down-left, down-right. The arrow of a neighbour lets it react only to a shot beside it along
// the arrow's axis.
bool arrowAllows(int angle, size_t slot) {
    // Opposite angles lie on one axis, so a case accepts the two slots at its ends: 60 and 240
    // take up-left (2) and down-right (5). An angle outside these six restricts nothing.
    switch (angle) {
        case 0: case 180: return slot == 0 || slot == 1;
        case 60: case 240: return slot == 2 || slot == 5;
        case 120: case 300: return slot == 3 || slot == 4;
        default: return true;
    }
}

}  // namespace

ColorMatcher::ColorMatcher(ShotCycle& cycle) : cycle_(cycle), layer_(cycle.layer()) {}

// After readShape alone the table's pointers may date from an earlier fill, so they are used only
// once collectEarlierMarks has refreshed them. Until then the board itself is asked.
inline Bubble* ColorMatcher::bubbleIn(int index) const {
    return cellsRead_ ? table_.at(index) : layer_.bubbleAt(table_.cell(index));
}

// The shared fill of both: `joins(b, cell)` tests a candidate, `mark(b, n, cell, level,
// neighbourJoined)` marks it from neighbour n (recording what it marked in marked_) and answers
// the bubble that joined the group (or null to try the next neighbour); `neighbourJoined` tells
// that n passed `joins` in this fill. Level L joins the unmarked cells next to a bubble at
// distance exactly L, in board order; that is the fill's members of the level before and
// anything marked at L already, by a special or along with a mirror boss.
//
// Cells go by their index in the kept cell table, whose neighbour lists are worked out once per
// board shape. Whether a bubble joins depends on its colors and the rotators, which a fill never
// changes, so each cell's answer is kept for the fill, either way.
template <class Joins, class Mark>
int ColorMatcher::floodFill(GridIndex start, int minCount, int startDelay, bool dimmedStartRule,
                             bool lookForEarlierMarks, Joins joins, Mark mark) {
    group_.clear();
    marked_.clear();
    earlierMarks_.clear();
    fillDepth_ = 0;
    table_.readShape(layer_.geometry);
    cellsRead_ = false;
    const size_t cells = table_.size();
    if (verdictIn_.size() < cells) verdictIn_.resize(cells, 0);
    // A round's two verdicts are 2 x round (turned down) and 2 x round + 1 (joins).
    if (++fillRound_ >= kMaxFillRound) {
        // Numbered rounds spare a wipe of the verdicts before each fill, since older numbers
        // simply stop matching. When the numbers start over, the old verdicts have to go, or one
        // of them could pass for an answer of the new round.
        std::fill(verdictIn_.begin(), verdictIn_.end(), 0);
        fillRound_ = 1;
    }
    // In round 3 a 6 means turned down and a 7 means joins; a smaller value is left from an
    // earlier fill and counts as not asked yet.
    const uint32_t rejected = 2 * fillRound_, accepted = rejected + 1;
    if (lookForEarlierMarks) collectEarlierMarks(startDelay);
    // The start is not put to the join test: if it holds an unmarked bubble, that bubble opens the
    // group. If it is empty or outside the storage, the fill can still grow from earlier marks at
    // the starting level.
    Bubble* first = layer_.geometry.inStorage(start) ? layer_.bubbleAt(start) : nullptr;
    if (isUnmarked(first)) {
        first->markKind = kMarkColorMatch;
        first->markDistance = static_cast<float>(startDelay);
        group_.push_back(first);
        marked_.push_back({start, first});
    }
    int level = startDelay;
    if (level < kMaxLevel && layer_.rows > 0) {
        size_t levelMarks = 0;
        size_t nextEarlier = 0;
        while (true) {
            seeds_.clear();
            // levelMarks splits the record: what lies past it was marked in the round before and
            // seeds this one. In the first round that is the start, if it was marked.
            for (size_t i = levelMarks; i < marked_.size(); ++i) seeds_.push_back(marked_[i].cell);
            levelMarks = marked_.size();
            // The earlier marks are sorted by distance, so one cursor passes over them once in the
            // whole fill and picks up those of the current level.
            for (; nextEarlier < earlierMarks_.size() && earlierMarks_[nextEarlier].first <= level; ++nextEarlier)
                if (earlierMarks_[nextEarlier].first == level) seeds_.push_back(earlierMarks_[nextEarlier].second);
            gatherCandidates(rejected);
            const float seedDistance = static_cast<float>(level);
            bool added = false;
            for (const uint64_t key : candidates_) {
                const int index = candidateIndex(key);
                const GridIndex cell = table_.cell(index);
                Bubble* b = bubbleIn(index);
                // Marking a mirror boss also marks the parts around it, so a cell gathered as a
                // candidate may have been taken earlier in this same round.
                if (!isUnmarked(b)) continue;
                uint32_t& verdict = verdictIn_[static_cast<size_t>(index)];
                if (verdict != accepted) {
                    if (!joins(b, cell)) {
                        verdict = rejected;
                        continue;
                    }
                    verdict = accepted;
                }
                for (const int32_t n : table_.neighbours(index)) {
                    Bubble* nb = bubbleIn(n);
                    // A bubble marked in this round has distance level + 1 and fails this test, so
                    // the group grows by one ring per round. From a start at 0 the next rings get
                    // 1, 2 and so on.
                    if (!nb || nb->markDistance != seedDistance) continue;
                    if (Bubble* joined = mark(b, nb, cell, level, verdictIn_[static_cast<size_t>(n)] == accepted)) {
                        group_.push_back(joined);
                        added = true;
                        break;
                    }
                }
            }
            ++level;
            if (!added || level >= kMaxLevel) break;
        }
        // The last round counts too, even if it added nothing. A start at 0 with rings at 1 and 2
        // runs the levels 0, 1 and 2, which gives a depth of 3.
        fillDepth_ = level - startDelay;
    }
    // This has to wait until the fill is over, because the first ring takes its distance from the
    // start's mark. The start loses its mark but stays in group_ and still counts towards
    // minCount.
    if (dimmedStartRule && first && first->dimState == 2) {
        first->markDistance = -1.0f;
        first->markKind = kMarkNone;
    }
    const int count = static_cast<int>(group_.size());
    // The result is 0 or at least minCount, never a number between: two matching bubbles with a
    // minCount of 3 give 0, and their distances return to -1.
    if (count < minCount) {
        for (Bubble* b : group_) b->markDistance = -1.0f;
        if (first) first->markKind = kMarkNone;
        return 0;
    }
    if (layer_.hasVolcanoes) {
        // A cone sets off the specials under it, which may fill again: the list stays ours meanwhile.
        std::vector<Bubble*> group = std::move(group_);
        for (Bubble* b : group) cycle_.specials().igniteVolcanoesAround(b);
        group_ = std::move(group);
    }
    return count;
}

void ColorMatcher::collectEarlierMarks(int startDelay) {
    const float from = static_cast<float>(startDelay);
    // The whole board is read here anyway: the fill then takes its cells' bubbles from the
    // table instead of asking the board for each.
    table_.read(layer_);
    cellsRead_ = true;
    const int size = static_cast<int>(table_.size());
    for (int i = 0; i < size; ++i) {
        const Bubble* b = table_.at(i);
        // The lower bound drops unmarked and reserved bubbles when the fill starts at 0 or later.
        // Both bounds are tested before the cast below, since converting a float that does not fit
        // an int is undefined.
        if (!b || !(b->markDistance >= from) || b->markDistance >= static_cast<float>(kMaxLevel)) continue;
        const int distance = static_cast<int>(b->markDistance);
        // Only whole distances can equal a level. A firework target marked at 1.2 is cut to 1,
        // differs from its own mark and so never seeds a fill.
        if (static_cast<float>(distance) == b->markDistance) earlierMarks_.push_back({distance, table_.cell(i)});
    }
    std::stable_sort(earlierMarks_.begin(), earlierMarks_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

uint64_t ColorMatcher::candidateKey(int index) const {
    // Bottom row first, then left to right: the row counted from the bottom above the column.
    const GridIndex cell = table_.cell(index);
    // With 10 rows, column 3 of row 9 gets 0 in the top bits and 3 in the middle, while any cell
    // of row 8 gets 1 on top and sorts later. The low 32 bits carry the table index along.
    return (static_cast<uint64_t>(layer_.rows - 1 - cell.row) << 48) | (static_cast<uint64_t>(cell.col) << 32) |
           static_cast<uint32_t>(index);
}

void ColorMatcher::gatherCandidates(uint32_t rejected) {
    const size_t cells = table_.size();
    if (listedIn_.size() < cells) listedIn_.resize(cells, 0);
    // A stamp per gathering replaces clearing the list each time. Zero is what fresh slots hold,
    // so when the counter wraps to it the stamps are wiped and counting goes on from 1; otherwise
    // unseen cells would look listed.
    if (++gatherRound_ == 0) {
        std::fill(listedIn_.begin(), listedIn_.end(), 0);
        gatherRound_ = 1;
    }
    candidates_.clear();
    for (const GridIndex& seed : seeds_) {
        // A cell off the board is nobody's neighbour: such a cell has no list.
        if (!layer_.geometry.inStorage(seed)) continue;
        for (const int32_t n : table_.storedAround(table_.index(seed))) {
            const auto slot = static_cast<size_t>(n);
            uint32_t& listed = listedIn_[slot];
            if (listed == gatherRound_) continue;
            listed = gatherRound_;
            // A cell turned down in this fill is left out before the sort. One that was accepted
            // but found no neighbour willing to pass the group on may be listed again at a later
            // level.
            if (verdictIn_[slot] != rejected && isUnmarked(bubbleIn(n))) candidates_.push_back(candidateKey(n));
        }
    }
    // The sort makes the order in which cells are marked depend on their place on the board and
    // not on the order of the seeds.
    std::sort(candidates_.begin(), candidates_.end());
}

int ColorMatcher::markGroupByColor(GridIndex start, BubbleColors color, int minCount, int startDelay, bool flag) {
    return fillByColor(start, color, minCount, startDelay, flag, true);
}

// Expects a board without marks. The scan for earlier marks is skipped, so bubbles marked by a
// special would not seed the fill, and the distances begin at 0.
int ColorMatcher::markGroupByColorOnClearBoard(GridIndex start, BubbleColors color, int minCount, bool flag) {
    return fillByColor(start, color, minCount, 0, flag, false);
}

int ColorMatcher::fillByColor(GridIndex start, BubbleColors color, int minCount, int startDelay, bool flag,
                              bool lookForEarlierMarks) {
    auto joins = [&](Bubble* b, GridIndex) { return !isShieldedByRotator(b) && b->matchesColor(color, flag, true); };
    // At level 0 the neighbour's color is not asked, so a fill without delay may begin at a bubble
    // of another color. From level 1 on, a bubble that was marked by something else passes the
    // group on only if it matches the color itself.
    auto mark = [&](Bubble* b, Bubble* n, GridIndex cell, int level, bool neighbourJoined) -> Bubble* {
        // A neighbour that joined matches: joining asks the same and more.
        if (level != 0 && !neighbourJoined && !n->matchesColor(color, flag, true)) return nullptr;
        const float delay = n->markDistance + 1.0f;
        // A mirror part brings in its core, which stands for the whole boss in the group and so
        // counts once. Without an unmarked core beside the part the answer is null, and the fill
        // tries the next neighbour.
        if (b->type == BubbleKind::kMirrorPart) return markMirrorBoss(b, delay, kMarkColorMatch, &marked_);
        b->markDistance = delay;
        b->markKind = kMarkColorMatch;
        b->setTag(toInt(color));
        marked_.push_back({cell, b});
        return b;
    };
    return floodFill(start, minCount, startDelay, true, lookForEarlierMarks, joins, mark);
}

int ColorMatcher::markGroupLikeBubble(GridIndex start, Bubble* reference, int minCount, int startDelay, bool flag) {
    return fillLikeBubble(start, reference, minCount, startDelay, flag, true);
}

int ColorMatcher::markGroupLikeBubbleOnClearBoard(GridIndex start, Bubble* reference, int minCount) {
    return fillLikeBubble(start, reference, minCount, 0, false, false);
}

int ColorMatcher::fillLikeBubble(GridIndex start, Bubble* reference, int minCount, int startDelay, bool flag,
                                 bool lookForEarlierMarks) {
    auto joins = [&](Bubble* b, GridIndex) {
        return b->countsAsBubble() && !isShieldedByRotator(b) && b->matchesBubble(reference, flag);
    };
    // Here any bubble at the right distance passes the group on, whether or not it matches the
    // reference, so marks set by specials extend the group. The cell is also written back to the
    // bubble's column and row, which the rotator test reads.
    auto mark = [this](Bubble* b, Bubble* n, GridIndex cell, int, bool) -> Bubble* {
        b->markDistance = n->markDistance + 1.0f;
        b->markKind = kMarkColorMatch;
        b->column = cell.col;
        b->row = cell.row;
        marked_.push_back({cell, b});
        return b;
    };
    return floodFill(start, minCount, startDelay, false, lookForEarlierMarks, joins, mark);
}

// Has to run before the next fill, which empties the record. The record also lists the mirror
// parts that group_ leaves out, and it holds no marks that were there before the fill.
void ColorMatcher::clearLastMarks() {
    for (const MarkedCell& m : marked_) {
        m.bubble->markDistance = -1.0f;
        m.bubble->markKind = kMarkNone;
    }
}

bool ColorMatcher::isShieldedByRotator(const Bubble* b) const {
    if (!b || !layer_.hasRotators) return false;
    const int col = b->column, row = b->row;
    // Odd rows sit half a cell to the right, which p accounts for. The up-left neighbour of column
    // 3 is column 2 from row 4, but column 3 from row 5.
    const int p = row % 2 == 0 ? 0 : 1;
    struct Axis {
        std::array<GridIndex, 4> cells;
        int angleA, angleB;
    };
    // Each axis lists the cells one and two steps away in both directions. Two steps along a slant
    // move exactly one column in either kind of row, so the far cells need no p.
    const Axis axes[3] = {
        {{GridIndex{col - 1, row}, {col - 2, row}, {col + 1, row}, {col + 2, row}}, 0, 180},
        {{GridIndex{col + p - 1, row - 1}, {col - 1, row - 2}, {col + p, row + 1}, {col + 1, row + 2}}, 60, 240},
        {{GridIndex{col + p, row - 1}, {col + 1, row - 2}, {col + p - 1, row + 1}, {col - 1, row + 2}}, 120, 300},
    };
    for (const Axis& axis : axes)
        for (const GridIndex& cell : axis.cells) {
            if (!layer_.isValidCell(cell)) continue;
            const Bubble* other = layer_.bubbleAt(cell);
            if (!other || other->type != BubbleKind::kRotator) continue;
            const int angle = static_cast<const RotatorBubble*>(other)->angle;
            // A rotator covers both directions of its axis, so either of the two opposite angles
            // shields the bubble, on whichever side the rotator lies.
            if (angle == axis.angleA || angle == axis.angleB) return true;
        }
    return false;
}

// Nothing is recorded for a boss marked this way, so clearLastMarks does not take these marks
// back.
Bubble* ColorMatcher::markMirrorBossFrom(Bubble* part, float delay, int kind) {
    return markMirrorBoss(part, delay, kind, nullptr);
}

// Finds the boss through the part's own column and row, which must be current. The first unmarked
// core beside it is marked, then the unmarked parts around that core, all with the same delay so
// that the boss goes as one. Null means that no such core was found and nothing was marked.
Bubble* ColorMatcher::markMirrorBoss(Bubble* part, float delay, int kind, std::vector<MarkedCell>* record) {
    if (!part) return nullptr;
    const GridIndex partCell{part->column, part->row};
    for (const GridIndex& n : layer_.neighbourCells(partCell)) {
        Bubble* core = layer_.bubbleAt(n);
        if (!core || core->type != BubbleKind::kMirrorBoss || !isUnmarked(core)) continue;
        core->markDistance = delay;
        core->markKind = kind;
        // The facing: right when the part lies right of the core.
        core->setTag(part->getPositionX() > core->getPositionX() ? 1 : -1);
        if (record) record->push_back({n, core});
        for (const GridIndex& m : layer_.neighbourCells(n)) {
            Bubble* other = layer_.bubbleAt(m);
            if (other && other->type == BubbleKind::kMirrorPart && isUnmarked(other)) {
                other->markDistance = delay;
                other->markKind = kind;
                if (record) record->push_back({m, other});
            }
        }
        return core;
    }
    return nullptr;
}

// Kinds without an area of their own fall through to the default, so a caller may pass the type of
// any bubble.
void ColorMatcher::runHandler(int type, GridIndex cell, float delay) {
    ShotCycleHooks& s = cycle_.specials();
    switch (type) {
        case BubbleKind::kBlast: s.markBombRing(cell, delay); break;
        case BubbleKind::kFireBall: s.markBigBombArea(cell, delay); break;
        case BubbleKind::kRainbowBall: s.markRainbowSpread(cell, delay); break;
        case BubbleKind::kWaterBall: s.markRowLine(cell, delay); break;
        case BubbleKind::kGreenBall: s.markColumnAbove(cell, delay); break;
        case BubbleKind::kDirection: s.markDirectionRay(cell, delay); break;
        case BubbleKind::kBottle: s.markBottleColor(cell, delay); break;
        case BubbleKind::kLineBlast: s.markRocketPath(cell, delay); break;
        case BubbleKind::kVolcano: s.markVolcanoCone(cell, delay); break;
        case BubbleKind::kBee: s.markBeeCells(cell, delay); break;
        case BubbleKind::kBroom: s.markBroomSweep(cell, delay); break;
        default: break;
    }
}

// The special's own markDistance becomes the delay from which its area spreads, so the bubble has
// to be marked before this call.
void ColorMatcher::triggerMarkedSpecial(GridIndex cell) {
    if (!layer_.isValidCell(cell)) return;
    Bubble* b = layer_.bubbleAt(cell);
    if (!b) return;
    if (b->type != BubbleKind::kWideCover) {
        runHandler(b->type, cell, b->markDistance);
        return;
    }
    // The foot of a wide volcano sets off the volcano standing on it.
    const int p = cell.row % 2 == 0 ? 0 : 1;
    // These are the up-left and up-right cells: for a foot at column 4 of an even row, columns 3
    // and 4 of the row above. The volcano starts with the distance of the foot, not with its own.
    for (const GridIndex& above : {GridIndex{cell.col + p - 1, cell.row - 1}, GridIndex{cell.col + p, cell.row - 1}}) {
        Bubble* v = layer_.isValidCell(above) ? layer_.bubbleAt(above) : nullptr;
        if (v && v->type == BubbleKind::kVolcano) cycle_.specials().markVolcanoCone(above, b->markDistance);
    }
}

// The result is that of the last neighbour in slot order that sets one, so a piece after a special
// turns 1 into -1. Without `real`, cracks take no hit, locks keep their color and dirt stays, but
// many marks are written all the same.
int ColorMatcher::touchNeighbours(Bubble* shot, GridIndex cell, bool real) {
    int result = 0;
    std::vector<Bubble*> cracked;
    const BubbleColors shotColor = shot ? shot->color() : BubbleColors::None;
    // The raw candidates are used because the position in this list is the slot that arrowAllows
    // expects. A list with the invalid cells taken out would shift the slots.
    const auto around = BoardGeometry::neighbourCandidates(cell);
    ShotCycleHooks& s = cycle_.specials();
    for (size_t slot = 0; slot < around.size(); ++slot) {
        const GridIndex n = around[slot];
        if (!layer_.isValidCell(n)) continue;
        Bubble* b = layer_.bubbleAt(n);
        if (!b) continue;
        if (b->arrowAngle >= 0 && !arrowAllows(b->arrowAngle, slot)) continue;
        if (isShieldedByRotator(b) || b->coverState == 2 || b->isTouchBlocked()) continue;
        switch (b->type) {
            case BubbleKind::kBlast:
            case BubbleKind::kFireBall:
            case BubbleKind::kRainbowBall:
            case BubbleKind::kWaterBall:
            case BubbleKind::kGreenBall:
            case BubbleKind::kDirection:
            case BubbleKind::kLineBlast:
                runHandler(b->type, n, 0.0f);
                result = 1;
                break;
            case BubbleKind::kBottle:
                if (auto* bottle = dynamic_cast<BubbleType14*>(b)) bottle->touchColor = shotColor;
                s.markBottleColor(n, 0.0f);
                result = 1;
                break;
            case BubbleKind::kTouch40:
                s.markGlassGroup(n, 0.0f);
                result = 1;
                break;
            case BubbleKind::kIdleProp:
            case BubbleKind::kLoop17:
            case BubbleKind::kPlain18:
            case BubbleKind::kSign:
            case BubbleKind::kWorm:
            case BubbleKind::kCounter:
            case BubbleKind::kLoop27:
            case BubbleKind::kPlain28:
            case BubbleKind::kCloud:
            case BubbleKind::kVine:
            case BubbleKind::kRotator:
            case BubbleKind::kPaint:
            case BubbleKind::kThreeShots:
            case BubbleKind::kFireworks:
            case BubbleKind::kBubblifier:
            case BubbleKind::kFairies:
            case BubbleKind::kCauldron:
            case BubbleKind::kElfBottle:
            case BubbleKind::kIceBall:
                b->markDistance = 0.0f;
                result = 1;
                break;
            case BubbleKind::kPlain26:
                b->markDistance = 0.0f;
                result = -2;
                break;
            case BubbleKind::kToggle:
                if (const auto* toggle = dynamic_cast<const ToggleBubble*>(b); toggle && toggle->state) result = -1;
                break;
            case BubbleKind::kPiece: case BubbleKind::kFan: result = -1; break;
            case BubbleKind::kSurprise:
                b->markDistance = 0.0f;
                result = -1;
                break;
            case BubbleKind::kCrack:
                if (!real) break;
                if (auto* crack = dynamic_cast<CrackBubble*>(b); crack && crack->takeHit()) {
                    b->markDistance = 0.0f;
                    result = 1;
                } else {
                    playSoundEffect("kvx_dat_immutable");
                }
                cracked.push_back(b);
                break;
            case BubbleKind::kColorLock: {
                auto* lock = dynamic_cast<ColorChangeBubbleKind39*>(b);
                const BubbleColors lockColor = lock ? lock->ownColor : b->color();
                // A rainbow ball opens a lock of any color. The lock is marked in either mode,
                // while the shot's own mark and the change of the area around the lock need a real
                // touch.
                if (shot && (lockColor == shotColor || shot->type == BubbleKind::kRainbowBall)) {
                    b->markDistance = 0.0f;
                    if (real) {
                        shot->markDistance = 0.0f;
                        s.turnAreaToGlass(n, lockColor);
                    }
                    result = 1;
                } else if (real && lock) {
                    BubbleColors next = layer_.randomBoardColor();
                    // Draws again to get a color other than the present one, but at most 100
                    // times, so a board that offers a single color can't hold the loop.
                    for (int i = 0; i < 100 && next == lockColor; ++i) next = layer_.randomBoardColor();
                    lock->change(next);
                }
                break;
            }
            case BubbleKind::kBee:
                // A bee is left alone unless the touch is real. The broom below is marked and
                // reported in both modes and only its sweep depends on `real`.
                if (!real) break;
                b->markDistance = 0.0f;
                b->markKind = kMarkBlast;
                s.markBeeCells(n, 0.0f);
                result = 1;
                break;
            case BubbleKind::kBroom:
                b->markKind = kMarkBlast;
                b->markDistance = 0.0f;
                if (real) s.markBroomSweep(n, 0.0f);
                result = 1;
                break;
            default:
                if (!real) break;
                // One touch does one thing: dirt comes off first, and an alien on top moves on
                // only if there was no dirt. Neither changes the result.
                if (b->hasDirt) {
                    b->hasDirt = false;
                    b->refreshView();
                } else if (b->hasTop(BubbleTopKind::AlienMonster)) {
                    s.moveSlimeToNext(b);
                }
                break;
        }
    }
    // The cracks are hit after the loop, so whatever a hit changes can't influence the tests on
    // the remaining neighbours.
    for (Bubble* crack : cracked) s.hitBamboo(crack);
    s.touchHelmet(cell);
    return result;
}

bool ColorMatcher::rematchPendingCells() {
    bool removed = false;
    // The removal below may change the list; work on what is pending now.
    const std::vector<GridIndex> cells = std::move(cycle_.rematchCells);
    // A vector that was moved from is valid but its content is unspecified, so it is emptied
    // explicitly before the removals below can add cells.
    cycle_.rematchCells.clear();
    for (const GridIndex& cell : cells) {
        // Read anew for each cell, because the removal for an earlier cell may have emptied this
        // one.
        Bubble* b = layer_.bubbleAt(cell);
        if (!b || b->color() == BubbleColors::None) continue;
        if (markGroupLikeBubble(cell, b, 3, 0, false) > 2) {
            cycle_.removal.removeMarkedBubbles(true);
            removed = true;
        }
    }
    return removed;
}

template <class Accept>
Bubble* ColorMatcher::pickRandom(bool onScreen, Accept accept) {
    const int rows = layer_.rows, cols = layer_.cols;
    // Guards the modulo below against a zero divisor.
    if (rows <= 0 || cols <= 0) return nullptr;
    layer_.liveRows = layer_.countOccupiedRows();
    const int liveRows = layer_.liveRows;
    for (int tries = 0; tries < kPickTries; ++tries) {
        // Reduced first: a draw near the top of the int range plus the window offset would overflow.
        const int c0 = nonNegativeModulo(LayerBoardPlay::nextRandom(), cols);
        const int r0 = nonNegativeModulo(LayerBoardPlay::nextRandom(), rows);
        Bubble* candidate = nullptr;
        for (int i = 0; i < 5; ++i) {
            // The window of five by five cells wraps at the edges: with 11 columns and a draw of 9
            // it covers the columns 9, 10, 0, 1 and 2.
            const int c = nonNegativeModulo(c0 + i, cols);
            for (int j = 0; j < 5; ++j) {
                const int r = nonNegativeModulo(r0 + j, rows);
                const GridIndex cell{c, r};
                // Rows above the top line and the missing last cell of short rows are off the board.
                if (!layer_.isValidCell(cell)) continue;
                Bubble* b = layer_.bubbleAt(cell);
                if (!b || !b->countsAsBubble() || b->isEmpty() || !accept(b)) continue;
                if (!onScreen) return b;
                // With 20 live rows and a limit of 12, rows from 9 down count as on screen.
                if (r > liveRows - layer_.visibleRowLimit) return b;
                // After 1000 windows without success a bubble off screen will do, though one on
                // screen found in the same window column still wins.
                if (tries > 1000) candidate = b;
            }
            if (candidate) return candidate;
        }
    }
    // The last resort looks from the lowest live row upwards for any color bubble and does not ask
    // `accept`. The result may therefore be marked already, and callers that mind have to test it
    // again.
    for (int r = std::min(liveRows, rows) - 1; r >= 0; --r)
        for (int c = 0; c < cols; ++c)
            if (Bubble* b = layer_.bubbleAt({c, r}); b && b->type == BubbleKind::kColor) return b;
    return nullptr;
}

Bubble* ColorMatcher::pickRandomUnmarkedBubble(bool onScreen) {
    return pickRandom(onScreen, [](const Bubble* b) { return isUnmarked(b); });
}

Bubble* ColorMatcher::pickRandomPlainBubble(bool onScreen) {
    // Only color bubbles have the kind of an active color bubble.
    auto plain = [](const Bubble* b) { return b->isActiveColorBubble() && static_cast<const ColorBubble*>(b)->isPlain(); };
    // The picked bubble is then set to -2, which is neither unmarked nor a step of a spread.
    // Further random draws pass over it until its markDistance is written again.
    Bubble* picked = pickRandom(onScreen, [&plain](const Bubble* b) {
        return isUnmarked(b) && plain(b) && !b->hasTop(BubbleTopKind::Ice);
    });
    // The fallback may hand back a bubble that is already marked or reserved: leave it so.
    if (picked && isUnmarked(picked) && plain(picked)) picked->markDistance = -2.0f;
    return picked;
}

void ColorMatcher::markFireworkTargets(GridIndex cell, float delay) {
    auto* fireworks = dynamic_cast<BubbleType55*>(layer_.bubbleAt(cell));
    if (!fireworks) return;
    fireworks->targets.clear();
    // Bounded: a board of triggered specials only, or a lone fallback bubble, must not keep
    // the pick drawing for ever or list one bubble three times.
    for (int draws = 0; draws < kFireworkDraws && static_cast<int>(fireworks->targets.size()) < kFireworkTargets;
         ++draws) {
        // Each target is marked as soon as it is chosen, so the next draw skips it. A triggered
        // special is refused without a mark and may come up again, and every such draw uses up one
        // of the allowed number.
        Bubble* b = pickRandomUnmarkedBubble(true);
        if (!b) break;
        if (b->isTriggeredSpecial()) continue;
        const bool listed = std::any_of(fireworks->targets.begin(), fireworks->targets.end(),
                                        [b](const engine::RefPtr<Bubble>& t) { return t.get() == b; });
        if (listed) continue;
        b->markDistance = delay + 1.2f;
        b->markKind = kMarkBlast;
        fireworks->targets.emplace_back(b);
    }
}

}  // namespace game
