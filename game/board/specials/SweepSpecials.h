#pragma once
// Specials that sweep a region by their own rules rather than the shared one (none of them
// respects a rotator's shield): the volcano's cone and its eruption, the bee's flight to the
// hive and the comb around it, the broom's walk from the left edge to the right, and the bird
// ball's sweep of the whole view.
#include "game/board/GridIndex.h"
#include "game/board/RemovalEffects.h"

namespace game {

class Bubble;
class LayerBoardPlay;

class SweepSpecials {
public:
    static constexpr int kVolcanoRows = 3;
    static constexpr int kTallVolcanoRows = 5;
    static constexpr int kTallVolcano = 3;
    // The hive pops once the bee has flown there and gone in.
    static constexpr float kHiveDelay = effects::kBeeRise + effects::kBeeSettle + effects::kBeeInHive;
    static constexpr float kCombStep = 0.06f;

    explicit SweepSpecials(LayerBoardPlay& layer) : layer_(layer) {}

    void markVolcanoCone(GridIndex cell, float delay);
    // The volcanoes (and volcano feet) next to a bubble of a popped group go off after it.
    void igniteVolcanoesAround(const Bubble* popped);
    void playVolcanoEruption(Bubble* volcano);
    void markBeeCells(GridIndex cell, float delay);
    void markBroomSweep(GridIndex cell, float delay);
    void markBirdSweep();

private:
    LayerBoardPlay& layer_;
};

}  // namespace game
