#pragma once
// What the shot cycle asks of the rest of the board: the mark handlers and reactions of the
// special bubbles, the removal rewards, the per-turn movers, and the panels and HUD pieces
// that the level screens own. The shot cycle (ShotCycle) calls these at the points where a
// shot needs them; this base gives every one a default that keeps plain color levels
// playable: specials do nothing, a dropped bubble simply falls, the out-of-shots offer is a
// plain named node and the end of a won level adds nothing.
//
// The classes that build the specials and the panels derive from this, override what they
// own and install it with ShotCycle::setSpecials. Every hook is called on the engine thread
// from inside a step of the cycle, with cells that are valid and bubbles that are on the
// board unless said otherwise.
#include <string>

#include "engine/core/Math.h"
#include "game/board/GridIndex.h"
#include "game/level/BubbleColors.h"

namespace engine {
class Node;
}

namespace game {

class Bubble;
class LayerBoardPlay;

class ShotCycleHooks {
public:
    explicit ShotCycleHooks(LayerBoardPlay& layer) : layer_(layer) {}
    virtual ~ShotCycleHooks() = default;
    ShotCycleHooks(const ShotCycleHooks&) = delete;
    ShotCycleHooks& operator=(const ShotCycleHooks&) = delete;

    // ---- mark handlers of the triggered specials: mark their area starting at `delay` -----
    virtual void markBombRing(GridIndex, float) {}
    virtual void markBigBombArea(GridIndex, float) {}
    virtual void markRainbowSpread(GridIndex, float) {}
    virtual void markRowLine(GridIndex, float) {}
    virtual void markColumnAbove(GridIndex, float) {}
    virtual void markDirectionRay(GridIndex, float) {}
    virtual void markBottleColor(GridIndex, float) {}
    virtual void markRocketPath(GridIndex, float) {}
    virtual void markVolcanoCone(GridIndex, float) {}
    virtual void markBeeCells(GridIndex, float) {}
    virtual void markBroomSweep(GridIndex, float) {}
    virtual void markGlassGroup(GridIndex, float) {}
    // Booster balls: the magic ball's color (the landing cell and the ball's color), the
    // bird's sweep, the house ball's walk and the blue ball's line along an aim angle (its
    // answer is the number marked; below 0 when no handler is installed).
    virtual void markMagicColor(GridIndex, BubbleColors) {}
    virtual void markBirdSweep() {}
    virtual void markRandomWalk3(GridIndex) {}
    virtual int markCannonLine(float) { return -1; }

    // ---- touch specials and landing reactions ------------------------------------------------
    // The black hole or absorb bomb next to a landed shot: -3 swallowed, -4 absorbed, 1 a
    // special took over, 0 nothing.
    virtual int touchBlackHoleOrAbsorbBomb(Bubble*, GridIndex, bool) { return 0; }
    virtual void checkCloudTouch(GridIndex) {}
    virtual bool dropCauldrons() { return false; }
    virtual void turnAreaToGlass(GridIndex, BubbleColors) {}
    virtual void moveSlimeToNext(Bubble*) {}
    virtual void hitBamboo(Bubble*) {}
    virtual void touchHelmet(GridIndex) {}
    virtual void igniteVolcanoesAround(Bubble*) {}

    // ---- removal-time specials and rewards (the bubble is leaving its cell) -------------------
    virtual void killMirrorBoss(Bubble*, float) {}
    // The mode-7 villain is hit after `delay` from side 0 (right), 1 (left) or 2 (below).
    virtual void hitVillain(float, int) {}
    // Clouds, ice, ropes and color-changing bubbles around a bubble that just went.
    virtual void reactAroundRemoved(Bubble*) {}
    virtual void playElvesHit(const engine::Vec2&) {}
    // True when the gem flight took the bubble (it then only leaves its parent).
    virtual bool collectGem(Bubble*) { return false; }
    virtual void breakIronChain(Bubble*) {}
    virtual void awardExtraShots(Bubble*) {}
    virtual void feedGaugeAndReleaseFly(Bubble*) {}
    virtual void openEgg(const engine::Vec2&) {}
    virtual void paintBubblesAround(GridIndex) {}
    virtual void resetBubblesAround(GridIndex) {}
    virtual void playVolcanoEruption(Bubble*) {}
    virtual void playPaintEffect(Bubble*) {}
    virtual void sendElvesToBubbles(engine::Node*) {}
    virtual void flyHouseBubbleToShooter(const engine::Vec2&) {}

    // ---- drops ------------------------------------------------------------------------------------
    // A loose bubble leaves the board; true when the special took care of its fall (gears,
    // mirror-boss cores, drop pieces). The common fall and its score run otherwise.
    virtual bool dropSpecialBubble(Bubble*) { return false; }
    // The wolf check of a bubble the drop check let go.
    virtual void wolfCheck(Bubble*) {}

    // ---- turn movers ------------------------------------------------------------------------------
    virtual void moveVillain(float) {}
    // True when a gear or ring rotator turned.
    virtual bool rotateGears() { return false; }
    virtual void advanceTurnBubbles() {}
    virtual void blowFans() {}
    // Mode 1: true when the walker takes over the turn.
    virtual bool checkWalkingPath() { return false; }
    // Mode 1, at layer creation after the board build: the extra rows and the walker.
    virtual void initWalkingPath() {}
    // Moves the bubbles floating on the top rule; must end with the cycle's drop check and
    // turn end. The default runs both at once.
    virtual void moveTopRuleBubbles();

    // ---- booster balls ------------------------------------------------------------------------------
    // The flying ball of an armed booster slot; null makes the default ball of that kind.
    virtual Bubble* createBoosterBall(int) { return nullptr; }

    // ---- panels and HUD -------------------------------------------------------------------------------
    // The out-of-shots offer, added to `parent` under `name`; the default is a plain node.
    virtual engine::Node* showOutOfShotsOffer(engine::Node* parent, const std::string& name);
    // The level-complete layer or the piggy-bank guide at the end of a won level.
    virtual void showPiggyBankGuideOrLevelComplete() {}
    // The HUD target counter changes by `delta`.
    virtual void addTargetCount(int delta);
    // Coins of the level shown on the HUD (the coins themselves are counted by the cycle).
    virtual void addShownCoins(int) {}
    // Where flying coins end: the HUD coin icon, in layer coordinates.
    virtual engine::Vec2 coinIconPosition() const { return {80.0f, 1200.0f}; }

protected:
    LayerBoardPlay& layer_;
};

}  // namespace game
