/*
 * Forwards each hook of the shot cycle to the handler class that implements it. Every call builds
 * a handler on the board layer, uses it once and drops it, so nothing may be kept in a handler
 * between calls; what must last belongs on the layer, its bubbles or the shot cycle. Arguments and
 * delays pass through unchanged except where a hook's signature carries less than its handler
 * takes or returns.
 */
#include "game/board/specials/SpecialHooks.h"

#include "game/board/specials/BlastSpecials.h"
#include "game/board/specials/ColorSpecials.h"
#include "game/board/specials/LineSpecials.h"
#include "game/board/specials/NeighbourReactions.h"
#include "game/board/specials/SweepSpecials.h"
#include "game/board/specials/TouchSpecials.h"

namespace game {

void SpecialHooks::markBombRing(GridIndex cell, float delay) { BlastSpecials(layer_).markBombRing(cell, delay); }
void SpecialHooks::markBigBombArea(GridIndex cell, float delay) { BlastSpecials(layer_).markBigBombArea(cell, delay); }
void SpecialHooks::markDirectionRay(GridIndex cell, float delay) { BlastSpecials(layer_).markDirectionRay(cell, delay); }
void SpecialHooks::markRocketPath(GridIndex cell, float delay) { BlastSpecials(layer_).markRocketPath(cell, delay); }
// This hook has no delay parameter, so the walk is started with a delay of zero.
void SpecialHooks::markRandomWalk3(GridIndex cell) { BlastSpecials(layer_).markRandomWalk3(cell, 0.0f); }
bool SpecialHooks::dropCauldrons() { return BlastSpecials(layer_).dropCauldrons(); }

void SpecialHooks::markRowLine(GridIndex cell, float delay) { LineSpecials(layer_).markRowLine(cell, delay); }
void SpecialHooks::markColumnAbove(GridIndex cell, float delay) { LineSpecials(layer_).markColumnAbove(cell, delay); }
int SpecialHooks::markCannonLine(float aimAngle) { return LineSpecials(layer_).markCannonLine(aimAngle); }

void SpecialHooks::markRainbowSpread(GridIndex cell, float delay) { ColorSpecials(layer_).markRainbowSpread(cell, delay); }
void SpecialHooks::markBottleColor(GridIndex cell, float delay) { ColorSpecials(layer_).markBottleColor(cell, delay); }
void SpecialHooks::markGlassGroup(GridIndex cell, float delay) { ColorSpecials(layer_).markGlassGroup(cell, delay); }
void SpecialHooks::markMagicColor(GridIndex cell, BubbleColors color) {
    ColorSpecials(layer_).markMagicColor(cell, color);
}
// This one is not an override, so callers need a SpecialHooks and cannot reach it through the base
// class.
std::vector<Bubble*> SpecialHooks::floodColorDistances(GridIndex start, BubbleColors color) {
    return ColorSpecials(layer_).floodColorDistances(start, color);
}

void SpecialHooks::markVolcanoCone(GridIndex cell, float delay) { SweepSpecials(layer_).markVolcanoCone(cell, delay); }
void SpecialHooks::igniteVolcanoesAround(Bubble* popped) { SweepSpecials(layer_).igniteVolcanoesAround(popped); }
void SpecialHooks::playVolcanoEruption(Bubble* volcano) { SweepSpecials(layer_).playVolcanoEruption(volcano); }
void SpecialHooks::markBeeCells(GridIndex cell, float delay) { SweepSpecials(layer_).markBeeCells(cell, delay); }
void SpecialHooks::markBroomSweep(GridIndex cell, float delay) { SweepSpecials(layer_).markBroomSweep(cell, delay); }
void SpecialHooks::markBirdSweep() { SweepSpecials(layer_).markBirdSweep(); }

// With `real` false the call only reports what would take the shot; with it true the shot may be
// consumed and its cell emptied.
int SpecialHooks::touchBlackHoleOrAbsorbBomb(Bubble* shot, GridIndex cell, bool real) {
    return TouchSpecials(layer_).takeShot(shot, cell, real);
}
// The same check is the first step of reactAroundRemoved. Running it twice on a cell is harmless,
// as a shell that is gone no longer matches.
void SpecialHooks::checkCloudTouch(GridIndex cell) { TouchSpecials(layer_).checkCloudTouch(cell); }
void SpecialHooks::turnAreaToGlass(GridIndex lockCell, BubbleColors color) {
    TouchSpecials(layer_).turnAreaToGlass(lockCell, color);
}
void SpecialHooks::moveSlimeToNext(Bubble* carrier) { TouchSpecials(layer_).moveSlimeToNext(carrier); }
// The handler reports whether a segment broke, but the hook returns nothing; broken segments are
// recognised by the zero delay written on them.
void SpecialHooks::hitBamboo(Bubble* hit) { TouchSpecials(layer_).hitBamboo(hit); }
void SpecialHooks::touchHelmet(GridIndex cell) { TouchSpecials(layer_).touchHelmet(cell); }
void SpecialHooks::reactAroundRemoved(Bubble* popped) { NeighbourReactions(layer_).reactAroundRemoved(popped); }

}  // namespace game
