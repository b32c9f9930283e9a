#pragma once
// Specials that follow colours: the rainbow's wave through matching bubbles, the bottle that
// collects one colour, the magic ball's colour, the glass group and the colour flood of the
// colour booster steps.
#include <vector>

#include "game/board/GridIndex.h"
#include "game/level/BubbleColors.h"

namespace game {

class Bubble;
class LayerBoardPlay;

class ColourSpecials {
public:
    static constexpr int kRainbowSweeps = 20;
    static constexpr float kRainbowStep = 0.06f;
    static constexpr int kFloodSweeps = 1000;

    explicit ColourSpecials(LayerBoardPlay& layer) : layer_(layer) {}

    void markRainbowSpread(GridIndex cell, float delay);
    void markBottleColour(GridIndex cell, float delay);
    void markMagicColour(GridIndex cell, BubbleColors colour);
    void markGlassGroup(GridIndex cell, float delay);
    // Marks the bubbles of colour `colour` connected to `start` with their step count from it
    // as delay; the answer lists them in marking order.
    std::vector<Bubble*> floodColourDistances(GridIndex start, BubbleColors colour);

private:
    // Rows from the lowest live row upwards, at most as many as the view shows.
    template <class Visit>
    void forVisibleRows(Visit visit);

    LayerBoardPlay& layer_;
};

}  // namespace game
