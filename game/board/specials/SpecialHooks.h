#pragma once
// The special bubbles' side of the shot cycle: the mark handlers of the triggered specials and
// the reactions of the touch specials. Every plain board and every play scene runs with them;
// the turn movers and removal rewards build on top of this (MoverHooks).
//
// The handlers themselves live in one class per family (BlastSpecials, LineSpecials,
// ColourSpecials, SweepSpecials, TouchSpecials, NeighbourReactions); this class only routes.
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
    void markBottleColour(GridIndex cell, float delay) override;
    void markRocketPath(GridIndex cell, float delay) override;
    void markVolcanoCone(GridIndex cell, float delay) override;
    void markBeeCells(GridIndex cell, float delay) override;
    void markBroomSweep(GridIndex cell, float delay) override;
    void markGlassGroup(GridIndex cell, float delay) override;
    void markMagicColour(GridIndex cell, BubbleColors colour) override;
    void markBirdSweep() override;
    void markRandomWalk3(GridIndex cell) override;
    int markCannonLine(float aimAngle) override;
    bool dropCauldrons() override;
    void igniteVolcanoesAround(Bubble* popped) override;
    void playVolcanoEruption(Bubble* volcano) override;
    // The colour flood of the colour booster steps: the bubbles of `colour` joined to `start`,
    // each marked with its step count from the start, in marking order.
    std::vector<Bubble*> floodColourDistances(GridIndex start, BubbleColors colour);

    // ---- touch specials and the reactions around a removed bubble ---------------------------
    int touchBlackHoleOrAbsorbBomb(Bubble* shot, GridIndex cell, bool real) override;
    void checkCloudTouch(GridIndex cell) override;
    void turnAreaToGlass(GridIndex lockCell, BubbleColors colour) override;
    void moveSlimeToNext(Bubble* carrier) override;
    void hitBamboo(Bubble* hit) override;
    void touchHelmet(GridIndex cell) override;
    void reactAroundRemoved(Bubble* popped) override;
};

}  // namespace game
