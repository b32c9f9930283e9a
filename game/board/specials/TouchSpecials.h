#pragma once
// Bubbles and overlays that react to a shot landing beside them rather than to a blast: the
// black hole and the absorb bomb that take the shot, the color lock that turns its area to
// glass, the alien slime that jumps on, the bamboo stalk that cracks along its length, the
// helmets that open beside a landing and close elsewhere, and the cover that a touch lifts.
#include "game/board/GridIndex.h"
#include "game/level/BubbleColors.h"

namespace game {

class Bubble;
class LayerBoardPlay;

class TouchSpecials {
public:
    // Answers of takeShot.
    static constexpr int kSwallowed = -3;
    static constexpr int kAbsorbed = -4;
    static constexpr int kAbsorbBombWent = 1;
    static constexpr int kSlimeDraws = 100;
    static constexpr int kSlimeReach = 6;
    static constexpr int kStalkReach = 12;

    explicit TouchSpecials(LayerBoardPlay& layer) : layer_(layer) {}

    // The black hole or absorb bomb beside a landed shot; `real` is false for the aim preview.
    int takeShot(Bubble* shot, GridIndex cell, bool real);
    void turnAreaToGlass(GridIndex lockCell, BubbleColors color);
    void moveSlimeToNext(Bubble* carrier);
    // True when a segment of the stalk broke.
    bool hitBamboo(Bubble* hit);
    void touchHelmet(GridIndex cell);
    // The covers (overlay 2) next to a cell come off.
    void checkCloudTouch(GridIndex cell);

private:
    LayerBoardPlay& layer_;
};

}  // namespace game
