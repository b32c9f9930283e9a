#pragma once
// After every removal the board decides what still hangs: a bubble is held when a chain of
// occupied cells joins it to the top row, to a net or to an anchor; every other bubble drops.
// This class runs the hold check, the drop check (which lets the loose bubbles fall, scored as
// dropped bubbles), the net check, the board survey with the level target, the fall of every
// bubble at the end of a won level, the clearing of rows below the mode-7 villain and the
// reachability spread of the walking path.
//
// The spreads use an explicit stack, so that a tall board never runs out of call stack.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/board/CellTable.h"
#include "game/board/GridIndex.h"

namespace game {

class Bubble;
class FallingBubbles;
class LayerBoardPlay;
class ShotCycle;

class HoldSurvey {
public:
    static constexpr int kHeld = 1;
    static constexpr int kLoose = -1;
    static constexpr int kReached = 0;
    // On the rotating board, bubbles further than this many diameters from the centre drop.
    static constexpr float kRotatingReach = 5.1f;

    explicit HoldSurvey(ShotCycle& cycle);
    ~HoldSurvey();

    // Writes the hold state of every live cell; answers the number of loose bubbles.
    int markHeldBubbles();
    void checkNets();
    // Marks the loose bubbles and lets them fall (fly and top-rule bubbles excepted).
    void checkDrops();
    // The fall of one loose bubble: score, target count, an empty cell in its place, then
    // the gem flight or the special's own fall, else a jump off the bottom of the screen.
    void dropBubble(Bubble* b);
    // The layer's survey plus the lists of this cycle; when the level target is reached the
    // level is finished and, 0.5 s later, every bubble falls and the level completes.
    void surveyBoard();
    // Whether the target of the level's mode is reached on the board as surveyed.
    bool targetReached() const;
    void dropAllBubbles();
    float clearRowsBelowVillain();
    void markReachablePathCells(GridIndex cell);
    // The walking path's best cell found by markReachablePathCells.
    GridIndex bestPathCell() const { return bestPathCell_; }

private:
    using Neighbours = std::array<GridIndex, 6>;
    // markHeldBubbles up to the spread: the hold states before the rotating board's reach.
    // Answers the number of loose bubbles among the first `countedCells` cells of the table.
    int writeHoldStates(size_t countedCells = 0);
    int neighbours(GridIndex cell, Neighbours& out) const;
    // The jumps off the screen of one drop pass: one action on the cycle, made with the pass's
    // first jump with room for as many as the pass may drop.
    struct PassFalls {
        size_t expected = 0;
        engine::RefPtr<FallingBubbles> action;
    };
    // dropBubble, adding to `targetDrops` the fall's step of the target counter instead of
    // taking it; the neighbouring mirror parts are looked for only with `mirrorParts`.
    // `keyword` tells whether the level is of the keyword format, asked once per drop pass.
    // With `falls` the jump joins the pass's falls; without, it is the bubble's own action.
    void dropBubble(Bubble* b, int& targetDrops, bool mirrorParts, bool keyword, PassFalls* falls);
    void jumpOff(Bubble* b, double duration, const engine::Vec2& end, float height, PassFalls* falls);
    // Whether a live row holds a bubble with a net or a loop bubble, the kinds checkNets acts on.
    bool holdsNetsOrLoops() const;
    // Both on the cell table markHeldBubbles has read.
    bool holdsThroughNeighbour(int cell, bool (*accept)(const Bubble* self, const Bubble* n)) const;
    void spreadHold(int cell);

    ShotCycle& cycle_;
    LayerBoardPlay& layer_;
    GridIndex bestPathCell_;
    // Work buffers kept between passes, so that a pass allocates nothing once they have grown.
    CellTable cells_;
    std::vector<int32_t> openCells_;
    // Per cell of the hold pass: whether a spread has gone through it, the hold state, and
    // what the spread asks of the cell's bubble (no bits: no bubble).
    static constexpr uint8_t kStanding = 1;  // a bubble that is not an empty cell
    static constexpr uint8_t kEmptyCell = 2;
    static constexpr uint8_t kGearCell = 4;
    std::vector<uint8_t> spreadFrom_;
    std::vector<int8_t> holds_;
    std::vector<uint8_t> traits_;
    // Whether the hold pass met a gear: without one no empty cell is held by a gear.
    bool gearsOnBoard_ = false;
    std::vector<GridIndex> pathOpen_;
    std::vector<engine::RefPtr<Bubble>> falling_;
};

}  // namespace game
