#pragma once
// The mark model of the board: a bubble that is to go carries a mark kind and a removal
// delay (-1 unmarked, -2 reserved by a random pick, >= 0 to be removed). This class sets the
// marks of the two color flood fills, keeps bubbles behind a rotator's shield out of them,
// marks mirror bosses through their parts, hands marked specials to their handlers, lets the
// neighbours of a landed shot react, re-matches cells whose color changed and makes the
// random picks several specials use.
//
// The fills go breadth first, level by level, so a member's delay is the start delay plus its
// distance in neighbour steps from the start cell. Within a level the cells join in board order
// (bottom row first, left to right), which fixes the order of the group and so the order of the
// effects it sets off. The fill's lists are kept between calls.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/board/CellTable.h"
#include "game/board/GridIndex.h"
#include "game/level/BubbleColors.h"

namespace game {

class Bubble;
class LayerBoardPlay;
class ShotCycle;

class ColorMatcher {
public:
    static constexpr int kMaxLevel = 1000;
    static constexpr int kPickTries = 2000;
    static constexpr int kFireworkTargets = 3;
    // Draws of the firework pick before it settles for fewer targets.
    static constexpr int kFireworkDraws = 60;

    // A bubble a fill marked and the cell it marked it in.
    struct MarkedCell {
        GridIndex cell;
        Bubble* bubble;
    };

    explicit ColorMatcher(ShotCycle& cycle);

    // Size of the group marked from `start` (kind 1, delays startDelay + distance), or 0 when
    // it was smaller than minCount (then nothing stays marked). `flag` is the strict-shell
    // switch of the color test: the aim preview passes true.
    int markGroupByColor(GridIndex start, BubbleColors color, int minCount, int startDelay, bool flag);
    // markGroupByColor at delay 0 on a board the caller has cleared of marks.
    int markGroupByColorOnClearBoard(GridIndex start, BubbleColors color, int minCount, bool flag);
    // The same, joining bubbles that match `reference` (both colors of two-color bubbles).
    int markGroupLikeBubble(GridIndex start, Bubble* reference, int minCount, int startDelay, bool flag);
    // markGroupLikeBubble (delay 0, no strict shell) on a board the caller has cleared of marks:
    // the marks left by others are not looked for.
    int markGroupLikeBubbleOnClearBoard(GridIndex start, Bubble* reference, int minCount);
    // The last fill's group, in the order it joined.
    const std::vector<Bubble*>& lastGroup() const { return group_; }
    // Every bubble the last fill marked (the group and what it marked along), in marking order.
    const std::vector<MarkedCell>& lastMarked() const { return marked_; }
    // The levels the last fill went through.
    int lastDepth() const { return fillDepth_; }
    // Unmarks what the last fill marked.
    void clearLastMarks();
    // A rotator one or two cells away along a grid axis, turned along that axis.
    bool isShieldedByRotator(const Bubble* b) const;
    // Marks the first unmarked mirror-boss core next to `part` and the parts around it.
    Bubble* markMirrorBossFrom(Bubble* part, float delay, int kind);
    // Hands the special in `cell` to its mark handler with its own removal delay.
    void triggerMarkedSpecial(GridIndex cell);
    // The reactions of the bubbles next to a landed shot (real) or an aimed one (preview):
    // 1 a neighbour special took over, 0 nothing, -1 a neighbour pops the shot, -2 a
    // neighbour lets the shot's color group go from one bubble.
    int touchNeighbours(Bubble* shot, GridIndex cell, bool real);
    // Matches the cells of the re-match list again; true when a group was removed.
    bool rematchPendingCells();
    Bubble* pickRandomUnmarkedBubble(bool onScreen);
    // A plain color bubble, reserved (delay -2) so that repeated picks never repeat.
    Bubble* pickRandomPlainBubble(bool onScreen);
    // Marks up to three random unmarked bubbles (no triggered specials, none twice) at
    // delay + 1.2 s as the firework's targets.
    void markFireworkTargets(GridIndex cell, float delay);

private:
    template <class Joins, class Mark>
    int floodFill(GridIndex start, int minCount, int startDelay, bool dimmedStartRule, bool lookForEarlierMarks,
                  Joins joins, Mark mark);
    int fillByColor(GridIndex start, BubbleColors color, int minCount, int startDelay, bool flag,
                    bool lookForEarlierMarks);
    int fillLikeBubble(GridIndex start, Bubble* reference, int minCount, int startDelay, bool flag,
                       bool lookForEarlierMarks);
    // Lists the bubbles already marked at a whole distance the fill from startDelay can reach:
    // they start the level of their distance like the fill's own members.
    void collectEarlierMarks(int startDelay);
    // The unmarked cells next to the seeds that this fill has not turned down (verdict
    // `rejected`), in board order, into candidates_.
    void gatherCandidates(uint32_t rejected);
    // A candidate's cell index under a key whose order is the board order.
    uint64_t candidateKey(int index) const;
    static int candidateIndex(uint64_t key) { return static_cast<int>(static_cast<uint32_t>(key)); }
    // The bubble in a cell of table_, as bubbleAt answers it. A fill changes no cell.
    Bubble* bubbleIn(int index) const;
    Bubble* markMirrorBoss(Bubble* part, float delay, int kind, std::vector<MarkedCell>* record);
    template <class Accept>
    Bubble* pickRandom(bool onScreen, Accept accept);
    void runHandler(int type, GridIndex cell, float delay);

    ShotCycle& cycle_;
    LayerBoardPlay& layer_;

    // The fill's work lists.
    std::vector<Bubble*> group_;
    std::vector<MarkedCell> marked_;
    std::vector<std::pair<int, GridIndex>> earlierMarks_;
    std::vector<GridIndex> seeds_;
    std::vector<uint64_t> candidates_;
    // The board's cells and neighbour lists by index (row * cols + col), kept per shape.
    CellTable table_;
    // Whether table_ holds the board's bubbles for this fill (read with the earlier marks), or
    // only the neighbour lists.
    bool cellsRead_ = false;
    // Per cell: the gathering round that listed it last.
    std::vector<uint32_t> listedIn_;
    uint32_t gatherRound_ = 0;
    // Per cell: whether it joins, found by the fill of the round (see floodFill), so that a
    // mark left by an older fill needs no clearing.
    static constexpr uint32_t kMaxFillRound = 0x7fffffffu;
    std::vector<uint32_t> verdictIn_;
    uint32_t fillRound_ = 0;
    int fillDepth_ = 0;
};

}  // namespace game
