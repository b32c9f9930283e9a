#pragma once
// The walking-path mode (mode 1): a panda climbs from the bottom of the board through the
// empty cells that the player opens, towards the park at the top. After every turn the panda
// walks the shortest open way to the highest cell it can reach; when that way ends in the top
// row of the board the level is won with the shots left.
//
// Path cells are the cells that can carry the panda (Bubble::isPathCell) on the board, row 0
// excluded. A way is at most kLongestPath cells long, so a search always ends.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/board/GridIndex.h"

namespace engine {
class SkeletonNode;
}

namespace game {

class LayerBoardPlay;

class WalkingPath {
public:
    static constexpr int kExtraRows = 6;
    static constexpr int kLongestPath = 30;
    static constexpr float kFirstStep = 0.3f;
    static constexpr float kStep = 0.1f;
    static constexpr float kWinWait = 0.5f;
    static constexpr float kStartX = 360.0f;
    static constexpr float kStartY = 450.0f;

    explicit WalkingPath(LayerBoardPlay& layer) : layer_(layer) {}

    // At layer creation, mode 1 only: six extra empty rows, the panda, its first walk.
    void init();
    // Flags the cells that can carry the panda from `fromRow` (at most the last row) up to
    // row 1 and sets the goal: the highest flagged cell the panda can reach, nearest column 5.
    void markPathBand(int fromRow);
    // Shortest way of flagged cells from `from` to `goal` (both included); only `from` when
    // there is none within kLongestPath cells.
    std::vector<GridIndex> findPath(GridIndex from, GridIndex goal) const;
    // Turn end of mode 1: true when the panda starts a walk (the walk ends the turn again).
    bool check();
    // The top row a way can end in: reaching it wins.
    int topRow() const;
    bool isFlagged(GridIndex cell) const;
    // Seconds a walk of `cells` cells takes.
    static float walkTime(size_t cells);
    // The end of a walk: the win in the top row, else the drops and the turn end again.
    void arrive(bool fromTurnEnd);

private:
    bool canCarry(GridIndex cell) const;
    // The panda inside the walker node (the hooks may be replaced after the layer's creation,
    // so nothing of the walker is kept here).
    engine::SkeletonNode* skeleton() const;
    void walk(const std::vector<GridIndex>& path, bool fromTurnEnd);
    void placeWalker(GridIndex cell);

    LayerBoardPlay& layer_;
    std::vector<uint8_t> flags_;
};

}  // namespace game
