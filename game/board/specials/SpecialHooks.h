#pragma once
// The special bubbles' side of the shot cycle: the mark handlers of the triggered specials and
// the reactions of the touch specials. Every plain board and every play scene runs with them;
// the turn movers and removal rewards build on top of this (MoverHooks).
//
// The handlers themselves live in one class per family (BlastSpecials, LineSpecials,
// ColorSpecials, SweepSpecials, TouchSpecials, NeighbourReactions); this class only routes.
#include <vector>

#include "game/board/ShotCycleHooks.h"

namespace game {

class SpecialHooks : public ShotCycleHooks {
public:
    explicit SpecialHooks(LayerBoardPlay& layer) : ShotCycleHooks(layer) {}

    // ---- triggered specials ---------------------------------------------------------------
    void markBombRing(GridIndex cell, float delay) override;
    void markBigBombArea(GridIndex cell, float delay) override;
    void markRainbowSpread(GridIndex cell, float delay) override;
    void markRowLine(GridIndex cell, float delay) override;
    void markColumnAbove(GridIndex cell, float delay) override;
    void markDirectionRay(GridIndex cell, float delay) override;
    void markBottleColor(GridIndex cell, float delay) override;
    void markRocketPath(GridIndex cell, float delay) override;
    void markVolcanoCone(GridIndex cell, float delay) override;
    void markBeeCells(GridIndex cell, float delay) override;
    void markBroomSweep(GridIndex cell, float delay) override;
    void markGlassGroup(GridIndex cell, float delay) override;
    void markMagicColor(GridIndex cell, BubbleColors color) override;
    void markBirdSweep() override;
    void markRandomWalk3(GridIndex cell) override;
    int markCannonLine(float aimAngle) override;
    bool dropCauldrons() override;
    void igniteVolcanoesAround(Bubble* popped) override;
    void playVolcanoEruption(Bubble* volcano) override;
    // The color flood of the color booster steps: the bubbles of `color` joined to `start`,
    // each marked with its step count from the start, in marking order.
    std::vector<Bubble*> floodColorDistances(GridIndex start, BubbleColors color);

    // ---- touch specials and the reactions around a removed bubble ---------------------------
    int touchBlackHoleOrAbsorbBomb(Bubble* shot, GridIndex cell, bool real) override;
    void checkCloudTouch(GridIndex cell) override;
    void turnAreaToGlass(GridIndex lockCell, BubbleColors color) override;
    void moveSlimeToNext(Bubble* carrier) override;
    void hitBamboo(Bubble* hit) override;
    void touchHelmet(GridIndex cell) override;
    void reactAroundRemoved(Bubble* popped) override;
};

}  // namespace game
