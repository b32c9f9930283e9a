#pragma once
// Effects that run once per landing: cannons low on the board spit a bubble into a free cell,
// the board wobbles around the landing cell, counter bubbles count down, and in mode 7 the
// villain throws bubbles onto the board every third landing.
#include <vector>

#include "game/board/GridIndex.h"

namespace game {

class Bubble;
class LayerBoardPlay;
class ShotCycle;

class LandingEffects {
public:
    static constexpr float kCannonBubbleDelay = 0.73333335f;
    static constexpr float kCounterSpawnDelay = 0.48333332f;
    static constexpr int kCannonRows = 8;
    static constexpr int kWobbleRings = 4;

    explicit LandingEffects(ShotCycle& cycle);

    // Every cannon of the lowest rows tries to spit; true when any fired.
    bool spitCannons();
    bool cannonSpit(Bubble* cannon);
    // The free cell a cannon in `cell` aims at: a free neighbour, else the nearest of three
    // rings of free cells; none when there is no free cell within about four diameters.
    GridIndex cannonTarget(GridIndex cell);
    // Delay 0 on the landing bubble, r + 1 on the unmarked cells next to delay r, up to `rings`.
    void markDistanceRings(GridIndex cell, int rings, int startDelay);
    void shakeOpenNeighbours(GridIndex cell);
    bool countDownCounterBubbles();
    void throwIceAtBubbles();
    // The villain's candidate cells, shuffled.
    std::vector<GridIndex> throwCandidates();

private:
    ShotCycle& cycle_;
    LayerBoardPlay& layer_;
    // The cells markDistanceRings reached, ring after ring; kept so a landing allocates nothing.
    std::vector<GridIndex> ringCells_;
};

}  // namespace game
