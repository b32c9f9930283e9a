#pragma once
// Lifting the finger after a valid aim fires the shot: the shooter bubble (or the armed
// booster ball) flies along the traced path at 2000 points a second, leaves a trail, pops the
// leaves and path pieces it passes, and lands in its cell, where the landing runs its steps in
// a fixed order: the per-landing specials, the color match, the neighbours' reactions, the
// no-match outcomes, and the hand-over to removal and turn end.
//
// A shot is fired only with a path to a landing cell (or one that leaves the board at the
// bottom), while no other shot resolves and shots are left; a release without one costs
// nothing.
#include <vector>

#include "engine/core/Math.h"
#include "game/board/GridIndex.h"
#include "game/level/BubbleColors.h"

namespace game {

class Bubble;
class LayerBoardPlay;
class ShotCycle;

class ShotFlight {
public:
    static constexpr float kSpeed = 2000.0f;
    static constexpr float kSampleStep = 10.0f;

    explicit ShotFlight(ShotCycle& cycle);

    // Whether a release now would fire a shot.
    bool canFire() const;
    // The fire step after the layer has hidden the aim; false when nothing was fired.
    bool fireShot();
    void flyShot(Bubble* shot);
    void drawShotTrail(const engine::Vec2& from, const engine::Vec2& to);
    void popPassThroughBubbles(const engine::Vec2& from, const engine::Vec2& to, float duration);
    // Kind-33 locks low on the board count down; true when one opened.
    bool countDownLocks();
    // Kind-34 neighbours take the shot's color (one in ten a random one); true when that
    // marked a group.
    bool touchColorChange(GridIndex cell, BubbleColors color);

private:
    void land(Bubble* shot);
    void landColorShot(Bubble* shot, GridIndex target, bool locksOpened, bool cauldronsDropped);
    void landBoosterBall(Bubble* shot, GridIndex target);
    void fireBlueBall();
    Bubble* makeBoosterBall(int slot) const;
    void afterLanding();

    ShotCycle& cycle_;
    LayerBoardPlay& layer_;
    std::vector<engine::Vec2> path_;
    GridIndex target_;
    bool leftBottom_ = false;
    int boosterSlot_ = -1;
};

}  // namespace game
