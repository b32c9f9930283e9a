#pragma once
// The octopus villain of mode 7: it sits on a board cell, loses a life when the bubble it
// sits on is knocked off (at most one life to drops per shot) or when a bubble beside it goes,
// jumps up the board once per turn end and ends the level as won when its lives are gone or
// when no row can take it. Its lives are the first value of the level's villain settings.
#include "game/board/GridIndex.h"

namespace game {

class LayerBoardPlay;
class ShotCycle;

class VillainMoves {
public:
    static constexpr int kMaxRowJitter = 6;
    static constexpr float kJumpTime = 0.5f;

    explicit VillainMoves(LayerBoardPlay& layer) : layer_(layer) {}

    // A hit from side 0 (right), 1 (left) or 2 (below, a drop) after `delay`.
    void hit(float delay, int side);
    // The turn-end step (and the first placement at layer creation).
    void move(float delay);
    // The cell the next move goes to, or none when no row of the board can take the villain.
    GridIndex findCell() const;
    int lives() const;

private:
    void applyHit(int side);
    void jumpTo(GridIndex cell);
    void land(GridIndex cell);
    ShotCycle* cycle() const;
    void setLives(int n);
    void fillEmptyNeighbours();
    void win(float wait);
    void continueTurn();

    LayerBoardPlay& layer_;
    bool winning_ = false;
};

}  // namespace game
