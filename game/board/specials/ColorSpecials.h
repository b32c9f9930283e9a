#pragma once
// Specials that follow colors: the rainbow's wave through matching bubbles, the bottle that
// collects one color, the magic ball's color, the glass group and the color flood of the
// color booster steps.
#include <vector>

#include "game/board/GridIndex.h"
#include "game/level/BubbleColors.h"

namespace game {

class Bubble;
class LayerBoardPlay;

class ColorSpecials {
public:
    static constexpr int kRainbowSweeps = 20;
    static constexpr float kRainbowStep = 0.06f;
    static constexpr int kFloodSweeps = 1000;

    explicit ColorSpecials(LayerBoardPlay& layer) : layer_(layer) {}

    void markRainbowSpread(GridIndex cell, float delay);
    void markBottleColor(GridIndex cell, float delay);
    void markMagicColor(GridIndex cell, BubbleColors color);
    void markGlassGroup(GridIndex cell, float delay);
    // Marks the bubbles of color `color` connected to `start` with their step count from it
    // as delay; the answer lists them in marking order.
    std::vector<Bubble*> floodColorDistances(GridIndex start, BubbleColors color);

private:
    // Rows from the lowest live row upwards, at most as many as the view shows.
    template <class Visit>
    void forVisibleRows(Visit visit);

    LayerBoardPlay& layer_;
};

}  // namespace game
