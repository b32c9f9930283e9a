// The color fills and the best-color search against reference copies of their first, plain
// versions (a sweep of the whole board per distance level; a cleared board and a board scan
// per candidate), on random small boards: two-color bubbles, shells, ice, dimmed starts, rotators,
// mirror bosses, gems, earlier marks at whole and broken distances. Every cell's marks, tag
// and place, the group's order and the search's answer must come out the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <random>

#include "game/base/CommonHelpers.h"
#include "game/board/specials/SpecialArea.h"
#include "game/bubbles/BossBubbles.h"
#include "game/bubbles/BubbleCatalogue.h"
#include "game/bubbles/ColorBubble.h"
#include "game/bubbles/PlainBubbles.h"
#include "game/bubbles/TurningBubbles.h"
#include "tests/game/board/ShotCycleFixture.h"

namespace boardtest {
namespace {

using game::Bubble;
using game::BubbleColors;
namespace BubbleKind = game::BubbleKind;
using game::GridIndex;
using game::LayerBoardPlay;

// ---- reference: the fills and the search as first written ----------------------------------
namespace reference {

// Taken from the matcher itself, so both fills stop at the same level. Neighbours are joined from
// levels below this bound, so no joined bubble gets a distance above it.
constexpr int kMaxLevel = game::ColorMatcher::kMaxLevel;

// A null pointer is not unmarked, so callers can pass an empty lookup straight in. The exact float
// comparison holds because -1 is assigned as a literal and not computed.
bool isUnmarked(const Bubble* b) { return b && b->markDistance == -1.0f; }

// True when a rotator within two cells on one of the three hex axes is turned along that axis. A
// rotator on the axis at another angle does not shield. The cells are worked out from the bubble's
// own column and row, so these must be right before the call.
bool isShieldedByRotator(const LayerBoardPlay& layer, const Bubble* b) {
    if (!b || !layer.hasRotators) return false;
    const int col = b->column, row = b->row;
    // Odd rows sit half a cell to the right, so their diagonal neighbours have columns col and
    // col+1, against col-1 and col in an even row. The cell up and to the left of (3,2) is (2,1),
    // while for (3,3) it is (3,2).
    const int p = row % 2 == 0 ? 0 : 1;
    struct Axis {
        std::array<GridIndex, 4> cells;
        int angleA, angleB;
    };
    // Each axis lists the cells one and two steps away on either side. Two steps along a diagonal
    // shift the column by exactly one whatever the row's parity, which is why p appears only in
    // the single steps.
    const Axis axes[3] = {
        {{GridIndex{col - 1, row}, {col - 2, row}, {col + 1, row}, {col + 2, row}}, 0, 180},
        {{GridIndex{col + p - 1, row - 1}, {col - 1, row - 2}, {col + p, row + 1}, {col + 1, row + 2}}, 60, 240},
        {{GridIndex{col + p, row - 1}, {col + 1, row - 2}, {col + p - 1, row + 1}, {col - 1, row + 2}}, 120, 300},
    };
    for (const Axis& axis : axes)
        for (const GridIndex& cell : axis.cells) {
            if (!layer.isValidCell(cell)) continue;
            const auto* rotator = dynamic_cast<const game::RotatorBubble*>(layer.bubbleAt(cell));
            if (rotator && rotator->type == BubbleKind::kRotator &&
                (rotator->angle == axis.angleA || rotator->angle == axis.angleB))
                return true;
        }
    return false;
}

// Joins a mirror boss through one of its parts. The first unmarked core next to the part takes the
// distance and the kind, and so do the unmarked parts around that core. The core is returned, so
// it alone enters the group for the whole boss. Null means that no unmarked core borders the part,
// and the fill then tries the part's next neighbour.
Bubble* markMirrorBossFrom(LayerBoardPlay& layer, Bubble* part, float delay, int kind) {
    if (!part) return nullptr;
    const GridIndex partCell{part->column, part->row};
    for (const GridIndex& n : layer.neighbourCells(partCell)) {
        Bubble* core = layer.bubbleAt(n);
        if (!core || core->type != BubbleKind::kMirrorBoss || !isUnmarked(core)) continue;
        core->markDistance = delay;
        core->markKind = kind;
        // The tag keeps the side from which the boss was reached: 1 for a part to the right of the
        // core, otherwise -1. In a mirror boss it takes the place of the color that other joined
        // bubbles carry.
        core->setTag(part->getPositionX() > core->getPositionX() ? 1 : -1);
        for (const GridIndex& m : layer.neighbourCells(n)) {
            Bubble* other = layer.bubbleAt(m);
            if (other && other->type == BubbleKind::kMirrorPart && isUnmarked(other)) {
                other->markDistance = delay;
                other->markKind = kind;
            }
        }
        return core;
    }
    return nullptr;
}

// Walk shared by both fills. joins decides whether an unmarked cell may enter at all, and mark
// decides whether it may enter through one given neighbour and writes its marks. The group's order
// is the start first, then level by level, within a level from the last row up to row 0 and from
// left to right. The tests compare this order.
template <class Joins, class Mark>
int floodFill(LayerBoardPlay& layer, std::vector<Bubble*>& group, GridIndex start, int minCount, int startDelay,
              bool dimmedStartRule, Joins joins, Mark mark) {
    group.clear();
    Bubble* first = layer.geometry.inStorage(start) ? layer.bubbleAt(start) : nullptr;
    // A start that already carries a mark is neither re-marked nor added to the group. The walk
    // still runs, and the start or other earlier marks can pass the fill on if their distance
    // equals a level that is reached.
    if (isUnmarked(first)) {
        first->markKind = game::kMarkColorMatch;
        first->markDistance = static_cast<float>(startDelay);
        group.push_back(first);
    }
    int level = startDelay;
    if (level < kMaxLevel) {
        while (layer.rows > 0) {
            bool added = false;
            // Bubbles joined in this sweep get level + 1, so they cannot serve as sources before
            // the next sweep. The sweep direction therefore affects only the order, and which
            // neighbour is tried first, not how far a level reaches.
            for (int r = layer.rows - 1; r >= 0; --r)
                for (int c = 0; c < layer.cols; ++c) {
                    const GridIndex cell{c, r};
                    Bubble* b = layer.bubbleAt(cell);
                    if (!isUnmarked(b) || !joins(b, cell)) continue;
                    std::array<GridIndex, 6> around;
                    const int count = layer.geometry.neighbourCells(cell, around);
                    for (int k = 0; k < count; ++k) {
                        Bubble* nb = layer.bubbleAt(around[static_cast<size_t>(k)]);
                        // Earlier marks at a whole distance act as sources when their level comes
                        // up. One at 1.5 equals no whole level and so passes nothing on.
                        if (!nb || nb->markDistance != static_cast<float>(level)) continue;
                        if (Bubble* joined = mark(b, nb, cell, level)) {
                            group.push_back(joined);
                            added = true;
                            // One accepted neighbour is enough. Going on would let a bubble with
                            // two neighbours at this level enter the group twice.
                            break;
                        }
                    }
                }
            ++level;
            // A level that adds nothing ends the fill, even if an earlier mark at a higher
            // distance is waiting. With a start at 0 and an old mark at 3, that mark spreads only
            // if levels 0, 1 and 2 each added a bubble.
            if (!added || level >= kMaxLevel) break;
        }
    }
    // The dimmed start loses its mark only after the walk, because its neighbours had to join
    // through it. It stays in the group and in the count: with two joined neighbours the result is
    // 3 although the start reads -1.
    if (dimmedStartRule && first && first->dimState == 2) {
        first->markDistance = -1.0f;
        first->markKind = game::kMarkNone;
    }
    const int count = static_cast<int>(group.size());
    // Too small a group answers 0 and its members' distances go back to -1. The list itself is not
    // emptied, so the comparison with lastGroup also covers groups that were turned down.
    if (count < minCount) {
        for (Bubble* b : group) b->markDistance = -1.0f;
        if (first) first->markKind = game::kMarkNone;
        return 0;
    }
    return count;
}

// Fill by a given color, which need not be the start's own. Bubbles shielded by a rotator stay
// out, and mirror parts bring in their boss as a single member.
int markGroupByColor(LayerBoardPlay& layer, std::vector<Bubble*>& group, GridIndex start, BubbleColors color,
                     int minCount, int startDelay, bool flag) {
    auto joins = [&](Bubble* b, GridIndex) {
        return !isShieldedByRotator(layer, b) && b->matchesColor(color, flag, true);
    };
    auto mark = [&](Bubble* b, Bubble* n, GridIndex, int level) -> Bubble* {
        // At level 0 the source may have any color, so a start of another color still reaches
        // matching neighbours. From level 1 on the source must match as well. With a startDelay of
        // 2 this applies to the start too, and a start of the wrong color then passes nothing on.
        if (level != 0 && !n->matchesColor(color, flag, true)) return nullptr;
        const float delay = n->markDistance + 1.0f;
        if (b->type == BubbleKind::kMirrorPart) return markMirrorBossFrom(layer, b, delay, game::kMarkColorMatch);
        b->markDistance = delay;
        b->markKind = game::kMarkColorMatch;
        b->setTag(game::toInt(color));
        return b;
    };
    return floodFill(layer, group, start, minCount, startDelay, true, joins, mark);
}

// Fill by likeness to one fixed bubble: candidates are compared with like and not with the
// neighbour they join through. A dimmed start keeps its mark here, and mirror parts get no special
// handling.
int markGroupLikeBubble(LayerBoardPlay& layer, std::vector<Bubble*>& group, GridIndex start, Bubble* like,
                        int minCount, int startDelay, bool flag) {
    auto joins = [&](Bubble* b, GridIndex) {
        return b->countsAsBubble() && !isShieldedByRotator(layer, b) && b->matchesBubble(like, flag);
    };
    auto mark = [](Bubble* b, Bubble* n, GridIndex cell, int) -> Bubble* {
        b->markDistance = n->markDistance + 1.0f;
        b->markKind = game::kMarkColorMatch;
        // This fill also rewrites the bubble's stored place from the cell it was found in, which
        // is why the saved marks include column and row.
        b->column = cell.col;
        b->row = cell.row;
        return b;
    };
    return floodFill(layer, group, start, minCount, startDelay, false, joins, mark);
}

// The touch sweep: every ray marched step by step, each step's cell looked up afresh.
std::vector<Bubble*> touchableColorBubbles(LayerBoardPlay& layer) {
    // Clearing first matters because the sweep uses distance 0 for two things: empty cells that a
    // ray has crossed, and bubbles already recorded. The marks are left on the board when it
    // returns, and the sweep test compares them too.
    layer.clearAllMarks();
    const auto& poses = LayerBoardPlay::bottomBubblePoses;
    const engine::Vec2 shooter = poses.empty() ? LayerBoardPlay::kDefaultShooterPosition : poses[0];
    const float width = layer.visibleSize.width > 0 ? layer.visibleSize.width : 720.0f;
    // Rays end at the height of row 0 or at the screen's height, whichever is lower.
    const float top = std::min(layer.cellPosition({0, 0}).y, game::isTallScreen() ? 1440.0f : 1280.0f);
    std::vector<Bubble*> recorded;
    // 650 rays, 0.2 degrees apart, from -65 to 64.8 degrees around straight up. Negative angles
    // lean to the right.
    for (int i = 0; i < 650; ++i) {
        const double b = -65.0 + 0.2 * i;
        float dx = static_cast<float>(20.0 / std::tan((b - 90.0) * 3.14159265358979323846 / 180.0));
        float dy = 20;
        // A flat step to the right is halved until it is at most 20 wide, keeping its slope. At
        // -65 degrees dx is about 42.9, which two halvings bring to about 10.7, with dy going from
        // 20 to 5.
        for (int k = 0; k < 32 && dx > 20; ++k) {
            dx /= 2;
            dy /= 2;
        }
        float x = shooter.x, y = shooter.y, s = 1;
        for (int step = 0; step < 100; ++step) {
            x += dx * s;
            y += dy;
            // At a side wall the direction flips and this step looks up no cell. The next step
            // goes back by the same dx, which undoes the overshoot, while y keeps rising.
            if (x >= width - 15 || x <= 15) {
                s = -s;
                continue;
            }
            if (y >= top) break;
            const GridIndex cell = layer.cellAt({x, y});
            if (!layer.isValidCell(cell)) continue;
            Bubble* bubble = layer.bubbleAt(cell);
            if (!bubble) continue;
            // Rays pass through empty bubbles and leave distance 0 on them as a trail for the
            // second pass below.
            if (bubble->isEmpty()) {
                bubble->markDistance = 0;
                continue;
            }
            // The test for -1 records a bubble once, however many rays hit it. A bubble that fails
            // these conditions still stops the ray at the break below.
            if (bubble->countsAsBubble() && bubble->markDistance == -1.0f && bubble->color() != BubbleColors::None &&
                !isShieldedByRotator(layer, bubble)) {
                bubble->markDistance = 0;
                recorded.push_back(bubble);
            }
            break;
        }
    }
    // A second pass, after all rays, because a later ray may cross the empty cell that makes an
    // earlier hit touchable. Bubbles without a crossed empty neighbour drop out, and the rest keep
    // the order of their first hit.
    std::vector<Bubble*> touchable;
    for (Bubble* b : recorded)
        for (const GridIndex& n : layer.neighbourCells({b->column, b->row})) {
            const Bubble* nb = layer.bubbleAt(n);
            if (nb && nb->isEmpty() && nb->markDistance == 0) {
                touchable.push_back(b);
                break;
            }
        }
    return touchable;
}

// Scores each touchable bubble by the size of its group and answers with up to two colors, the
// best first. The order of candidates matters, since on equal sizes the earlier one stays best.
std::vector<BubbleColors> searchBestColors(LayerBoardPlay& layer) {
    BubbleColors best = BubbleColors::None, runnerUp = BubbleColors::None;
    int bestScore = 0, runnerScore = 0;
    std::vector<Bubble*> group;
    for (Bubble* candidate : touchableColorBubbles(layer)) {
        // Each candidate needs a cleared board: marks left from the last group would block its
        // fill and would be taken for members in the target scan below.
        layer.clearAllMarks();
        const GridIndex cell{candidate->column, candidate->row};
        const int f = markGroupLikeBubble(layer, group, cell, candidate, 2, 0, false);
        bool shielded = false;
        for (Bubble* n : layer.neighbourBubbles(cell)) shielded = shielded || n->type == BubbleKind::kPlain26;
        // A candidate next to a kPlain26 bubble is not scored at all, neither by size nor by a
        // target in its group.
        if (shielded) continue;
        const BubbleColors color = candidate->color();
        if (f > bestScore && color != BubbleColors::Special) {
            // The runner-up is a best that was displaced. Groups of 4 and then 5 give two colors,
            // while 5 and then 4 give only one, because the 4 never became best.
            if (bestScore > 0 && bestScore > runnerScore) {
                runnerUp = best;
                runnerScore = bestScore;
            }
            best = color;
            bestScore = f;
        }
        if (f <= 0) continue;
        int lastRow = INT_MAX;
        for (int r = std::min(layer.liveRows, layer.rows) - 1; r >= 0; --r)
            for (int c = 0; c < layer.cols; ++c) {
                const Bubble* b = layer.bubbleAt({c, r});
                // The scan goes from the last live row upwards, and a find closes its own row. A
                // find in a higher row replaces it, so the target in the topmost row wins, and
                // within that row the one furthest left.
                if (!b || b->markDistance < 0 || r >= lastRow) continue;
                const bool target = b->hasGem() || std::any_of(layer.targetBubbles.begin(), layer.targetBubbles.end(),
                                                               [b](const LayerBoardPlay::BubbleRef& t) { return t.get() == b; });
                if (!target) continue;
                best = b->color();
                // A group holding a target counts as 100, so a later group wins by size only with
                // more than 100 bubbles. A later group with a target of its own still replaces the
                // color.
                bestScore = 100;
                lastRow = r;
            }
    }
    // The search leaves no distances behind, whichever candidate was measured last.
    layer.clearAllMarks();
    std::vector<BubbleColors> answer;
    if (bestScore > 0) answer.push_back(best);
    if (runnerScore > 0) answer.push_back(runnerUp);
    return answer;
}

}  // namespace reference

// ---- random boards ---------------------------------------------------------------------------

constexpr BubbleColors kPalette[] = {BubbleColors::Red, BubbleColors::Yellow, BubbleColors::Green};

// What a fill may change in a cell.
struct CellMarks {
    float distance;
    int kind, tag, col, row;
    bool operator==(const CellMarks&) const = default;
};

// Runs two versions of an algorithm on the same board: save the marks, run the first, save its
// result, restore, then run the second. Restoring puts back only the fields in CellMarks, so the
// bubbles themselves must stay in place between the two runs.
class ColorFillReferenceTest : public ShotCycleTest {
protected:
    BubbleColors anyColor() { return kPalette[pick(3)]; }
    // Gives 0 to n - 1, and n must be above zero. The raw mt19937 sequence is fixed by the C++
    // standard, unlike the results of the standard distributions.
    int pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
    bool chance(int percent) { return pick(100) < percent; }

    // Repaints the open board: mostly three colors in runs, with a share of specials.
    void paintRandomBoard(bool withEarlierMarks) {
        // Uses between 3 and rows - 1 rows, so at least the last row stays empty. The board must
        // have more than 3 rows, or pick would divide by zero.
        const int rowsUsed = 3 + pick(layer_->rows - 3);
        // Targets from the round before refer to bubbles that are about to be replaced.
        layer_->targetBubbles.clear();
        for (int r = 0; r < layer_->rows; ++r)
            for (int c = 0; c < layer_->geometry.rowWidth(r); ++c) {
                if (r >= rowsUsed || chance(12)) {
                    layer_->placeEmptyBubble({c, r}, true);
                    continue;
                }
                Bubble* b = nullptr;
                // Shares of the filled cells: 6% rotators, 4% mirror bosses, 8% BubbleType47, 3%
                // kPlain26 and the remaining 79% color bubbles.
                const int roll = pick(100);
                if (roll < 6) {
                    // The angles are multiples of 60 from 0 to 300, so each lies along one of the
                    // three axes that the shielding check looks at.
                    b = game::RotatorBubble::create(60 * pick(6), 1);
                } else if (roll < 10) {
                    b = game::BossMirrorBubble::create(anyColor());
                    if (chance(50)) layer_->targetBubbles.emplace_back(b);
                } else if (roll < 18) {
                    b = game::BubbleType47::create(anyColor());
                } else if (roll < 21) {
                    b = game::createBubbleOfKind(BubbleKind::kPlain26);
                } else {
                    auto* color = game::ColorBubble::create(anyColor());
                    // The second color is drawn from the same three, so it may equal the first.
                    if (chance(10)) color->color2 = anyColor();
                    if (chance(5)) color->setTop(game::BubbleTopKind::Shell, true);
                    if (chance(5)) color->setTop(game::BubbleTopKind::Gem, true);
                    if (chance(5)) color->setTop(game::BubbleTopKind::Ice, true);
                    if (chance(4)) color->dimState = 2;
                    b = color;
                }
                put({c, r}, b);
            }
        // Surveyed once all cells are placed, so that what the layer knows about its board fits
        // the new bubbles.
        layer_->surveyBoard();
        layer_->clearAllMarks();
        if (!withEarlierMarks) return;
        for (int r = 0; r < rowsUsed; ++r)
            for (int c = 0; c < layer_->geometry.rowWidth(r); ++c)
                if (Bubble* b = layer_->bubbleAt({c, r}); b && chance(6)) {
                    // Four in five earlier marks lie at 0 to 4, where they can feed a fill as
                    // extra sources. The rest lie at 1.5, which blocks a bubble from joining but
                    // matches no level.
                    b->markDistance = chance(80) ? static_cast<float>(pick(5)) : 1.5f;
                    b->markKind = game::kMarkBlast;
                }
    }

    // Lists the bubbles row by row and skips cells without one, so an entry has no cell of its
    // own: its position in the list is the only link. restore walks in the same order for this
    // reason.
    std::vector<CellMarks> marks() const {
        std::vector<CellMarks> out;
        for (int r = 0; r < layer_->rows; ++r)
            for (int c = 0; c < layer_->cols; ++c)
                if (const Bubble* b = layer_->bubbleAt({c, r}))
                    out.push_back({b->markDistance, b->markKind, b->getTag(), b->column, b->row});
        return out;
    }

    // The saved list must come from the same set of occupied cells. A bubble added or removed in
    // between would shift every entry after it.
    void restore(const std::vector<CellMarks>& saved) {
        size_t i = 0;
        for (int r = 0; r < layer_->rows; ++r)
            for (int c = 0; c < layer_->cols; ++c)
                if (Bubble* b = layer_->bubbleAt({c, r})) {
                    const CellMarks& m = saved[i++];
                    b->markDistance = m.distance;
                    b->markKind = m.kind;
                    b->setTag(m.tag);
                    b->column = m.col;
                    b->row = m.row;
                }
    }

    // The row is drawn first because rows differ in width, and the column must fit the row.
    GridIndex anyCell() {
        const int r = pick(layer_->rows);
        return {pick(layer_->geometry.rowWidth(r)), r};
    }

    // The seed is fixed and googletest builds a new fixture for each test, so every test sees the
    // same boards on each run, whichever tests ran before it.
    std::mt19937 random_{20240601u};
};

TEST_F(ColorFillReferenceTest, FillsMarkWhatTheSweepMarksInItsOrder) {
    ASSERT_NE(openBoard({}), nullptr);
    int grown = 0;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        // Odd rounds carry earlier marks and even rounds start from a cleared board.
        paintRandomBoard(round % 2 == 1);
        const GridIndex start = anyCell();
        const bool byColor = chance(50);
        const BubbleColors color = anyColor();
        // One time in five the model comes from a random cell, so the start itself need not
        // resemble the bubbles that join.
        Bubble* like = chance(80) ? layer_->bubbleAt(start) : layer_->bubbleAt(anyCell());
        const int minCount = chance(50) ? 1 : 3;
        // A delay above 0 brings in the rule that the start must match the color too, and lets
        // earlier marks below the start's level go unused.
        const int startDelay = chance(70) ? 0 : pick(4);
        const bool flag = chance(50);

        const std::vector<CellMarks> before = marks();
        std::vector<Bubble*> expectedGroup;
        const int expected =
            byColor ? reference::markGroupByColor(*layer_, expectedGroup, start, color, minCount, startDelay, flag)
                    : reference::markGroupLikeBubble(*layer_, expectedGroup, start, like, minCount, startDelay, flag);
        const std::vector<CellMarks> expectedMarks = marks();
        restore(before);

        const int got = byColor ? cycle_->matcher.markGroupByColor(start, color, minCount, startDelay, flag)
                                : cycle_->matcher.markGroupLikeBubble(start, like, minCount, startDelay, flag);
        EXPECT_EQ(got, expected);
        EXPECT_TRUE(marks() == expectedMarks);
        EXPECT_EQ(cycle_->matcher.lastGroup(), expectedGroup);
        // Counts only groups of more than 3, so that the check at the end cannot be met by lone
        // starts or the smallest groups.
        grown += expected > 3 ? 1 : 0;
    }
    // The boards must give the fills real groups to walk, not only lone starts.
    EXPECT_GT(grown, 40);
}

// The aim preview's fill skips the look for earlier marks on a board it has just cleared:
// there it must mark and answer as the full fill does.
TEST_F(ColorFillReferenceTest, FillOnAClearedBoardMarksAsTheFullFill) {
    ASSERT_NE(openBoard({}), nullptr);
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE(round);
        // Painted without earlier marks, since the shorter fill may only be used on a cleared
        // board.
        paintRandomBoard(false);
        const GridIndex start = anyCell();
        // Mostly the start's own color, so that many fills grow beyond the start.
        const BubbleColors color = chance(80) && layer_->bubbleAt(start) ? layer_->bubbleAt(start)->color() : anyColor();
        const bool flag = chance(50);

        const std::vector<CellMarks> before = marks();
        // Here the matcher's own full fill gives the expected result. The test above holds that
        // fill against the plain sweep.
        const int expected = cycle_->matcher.markGroupByColor(start, color, 3, 0, flag);
        // Copied by value, because the next fill replaces the matcher's last group.
        const std::vector<Bubble*> expectedGroup = cycle_->matcher.lastGroup();
        const std::vector<CellMarks> expectedMarks = marks();
        // Brings back the cleared board that the next call relies on.
        restore(before);

        EXPECT_EQ(cycle_->matcher.markGroupByColorOnClearBoard(start, color, 3, flag), expected);
        EXPECT_TRUE(marks() == expectedMarks);
        EXPECT_EQ(cycle_->matcher.lastGroup(), expectedGroup);
    }
}

// The fills keep their neighbour lists between calls: a board that has grown rows since the
// last fill must be walked into its new rows, by both fills, as the sweep walks it.
TEST_F(ColorFillReferenceTest, FillsReachTheRowsTheBoardGrewSinceTheLastFill) {
    ASSERT_NE(openBoard({}), nullptr);
    struct Grown {
        const char* name;
        int rowsAdded;
        bool onClearBoard;
    };
    const Grown cases[] = {
        {"one row, full fill", 1, false},
        {"three rows, full fill", 3, false},
        {"two rows, fill on a cleared board", 2, true},
    };
    for (const Grown& g : cases) {
        SCOPED_TRACE(g.name);
        // The painted rows hold no red, so the red column placed later is the only thing a red
        // fill can follow.
        paint({"YGBYGBYG", "GBYGBYG", "BYGBYGBY", "YGBYGBY"});
        const GridIndex start{0, 0};
        put(start, game::ColorBubble::create(BubbleColors::Red));
        // A fill before the growth keeps the lists of the old shape.
        cycle_->matcher.markGroupByColor(start, BubbleColors::Red, 1, 0, false);
        // Removes the marks of the warm-up fill, which would otherwise count as earlier marks.
        layer_->clearAllMarks();
        const int oldRows = layer_->rows;
        for (int i = 0; i < g.rowsAdded; ++i) layer_->addEmptyRow();
        // A red column from the start down to the last new row.
        for (int r = 0; r < layer_->rows; ++r) put({0, r}, game::ColorBubble::create(BubbleColors::Red));
        layer_->surveyBoard();
        layer_->clearAllMarks();

        const std::vector<CellMarks> before = marks();
        std::vector<Bubble*> expectedGroup;
        const int expected = reference::markGroupByColor(*layer_, expectedGroup, start, BubbleColors::Red, 3, 0, false);
        const std::vector<CellMarks> expectedMarks = marks();
        restore(before);
        // Cells in column 0 of adjoining rows are neighbours, so the column forms one group with
        // at least one bubble per row. A smaller count would mean that the expected fill had not
        // reached the new rows.
        ASSERT_GE(expected, layer_->rows);
        ASSERT_GT(layer_->rows, oldRows);

        const int got = g.onClearBoard
                            ? cycle_->matcher.markGroupByColorOnClearBoard(start, BubbleColors::Red, 3, false)
                            : cycle_->matcher.markGroupByColor(start, BubbleColors::Red, 3, 0, false);
        EXPECT_EQ(got, expected);
        EXPECT_TRUE(marks() == expectedMarks);
        EXPECT_EQ(cycle_->matcher.lastGroup(), expectedGroup);
        // Checks the last new row directly: its red must carry a distance and not -1.
        EXPECT_GE(layer_->bubbleAt({0, layer_->rows - 1})->markDistance, 0.0f);
    }
}

TEST_F(ColorFillReferenceTest, BestColorSearchAnswersAsTheFullBoardSearch) {
    ASSERT_NE(openBoard({}), nullptr);
    int answered = 0, targeted = 0;
    for (int round = 0; round < 120; ++round) {
        SCOPED_TRACE(round);
        paintRandomBoard(false);
        const std::vector<CellMarks> before = marks();
        const std::vector<BubbleColors> expected = reference::searchBestColors(*layer_);
        // The distances are cleared by now, but the likeness fill may have rewritten places, so
        // the marks are still compared.
        const std::vector<CellMarks> expectedMarks = marks();
        restore(before);
        EXPECT_EQ(layer_->searchBestColors(), expected);
        EXPECT_TRUE(marks() == expectedMarks);
        answered += expected.empty() ? 0 : 1;
        // Counts the rounds that answer with one color alone, without a runner-up.
        targeted += expected.size() == 1 ? 1 : 0;
    }
    EXPECT_GT(answered, 80);
    EXPECT_GT(targeted, 10);
}

// The sweep keeps the cells its rays cross while nothing they depend on moves: it must find
// and mark as the step-by-step sweep on every board, also once the board has scrolled or
// turned, and when the shooter stands elsewhere.
TEST_F(ColorFillReferenceTest, TouchSweepFindsAndMarksAsTheStepByStepSweep) {
    // The rounds take turns at leaving the board as it is, scrolling it, turning it and moving the
    // shooter, 40 rounds each. A kept ray path that outlives such a change shows up as a different
    // list or different marks.
    ASSERT_NE(openBoard({}), nullptr);
    const std::vector<engine::Vec2> poses = LayerBoardPlay::bottomBubblePoses;
    enum Move { kStay, kScroll, kTurn, kShooter, kMoves };
    int found = 0;
    for (int round = 0; round < 160; ++round) {
        SCOPED_TRACE(round);
        paintRandomBoard(false);
        const int move = round % kMoves;
        game::BoardGeometry& g = layer_->geometry;
        // Mode and angle are set in every round, so a turn does not carry over into the next one.
        g.mode = move == kTurn ? game::BoardMode::kRotating : game::BoardMode::kClearBubbles;
        g.rotationCentreCell = {g.cols / 2, g.rows / 2};
        g.rotationAngle = move == kTurn ? static_cast<float>(pick(360)) : 0.0f;
        if (move == kScroll) {
            g.liveRows = g.visibleRowLimit + pick(4);
            g.startLine = pick(2);
        }
        // The poses are static, so the place from a shooter round must be undone before the other
        // rounds. A moved shooter stands at x 200 to 499 and y 100 to 219.
        LayerBoardPlay::bottomBubblePoses = poses;
        if (move == kShooter)
            LayerBoardPlay::bottomBubblePoses = {
                {static_cast<float>(200 + pick(300)), static_cast<float>(100 + pick(120))}};
        const std::vector<CellMarks> before = marks();
        const std::vector<Bubble*> expected = reference::touchableColorBubbles(*layer_);
        const std::vector<CellMarks> expectedMarks = marks();
        restore(before);
        EXPECT_EQ(layer_->touchableColorBubbles(), expected);
        EXPECT_TRUE(marks() == expectedMarks);
        found += expected.empty() ? 0 : 1;
    }
    // Put back for the tests that run later in the same process.
    LayerBoardPlay::bottomBubblePoses = poses;
    EXPECT_GT(found, 100);
}

TEST_F(ShotCycleTest, BestColorSearchMeasuresAgainAMemberTheGroupsStartWouldNotJoin) {
    // The search comes to the iced red in (6,2) first. Its group takes both its neighbours,
    // but neither of them takes it: the red in (5,2) alone is no group, and the yellow pair is
    // the best the board offers.
    ASSERT_NE(openBoard({"........", "......X", ".YY..RRR"}), nullptr);
    // In row 1 this cell borders both (6,2) and (7,2), so the red in (7,2) is not scored either.
    // Only the red in (5,2) is left to speak for the reds.
    put({6, 1}, game::createBubbleOfKind(BubbleKind::kPlain26));  // the iced red's own group is not scored
    at(6, 2)->setTop(game::BubbleTopKind::Ice, true);
    layer_->surveyBoard();
    // The fill from (5,2) finds only itself, which is below the minimum of 2 and scores 0. The
    // yellow pair in (1,2) and (2,2) scores 2 and is the whole answer. The plain search is checked
    // first, so the expected value does not rest on the layer's own search.
    EXPECT_EQ(reference::searchBestColors(*layer_), std::vector<BubbleColors>{BubbleColors::Yellow});
    EXPECT_EQ(layer_->searchBestColors(), std::vector<BubbleColors>{BubbleColors::Yellow});
}

}  // namespace
}  // namespace boardtest
