#pragma once
// The turn movers, the drops with the villain and the mirror boss, the walking path and the
// removal rewards, on top of the special bubbles' handlers. This is the board's complete rule
// set; the level screens add their panels by deriving from it (PlayBoardHooks).
//
// Each family of rules lives in its own class beside this one; the hooks only hand over.
#include <functional>

#include "game/board/movers/AreaRecolor.h"
#include "game/board/movers/DroppedBubbles.h"
#include "game/board/movers/FanWind.h"
#include "game/board/movers/GearRotation.h"
#include "game/board/movers/GemCollection.h"
#include "game/board/movers/IronChains.h"
#include "game/board/movers/RemovalRewards.h"
#include "game/board/movers/TurnBubbles.h"
#include "game/board/movers/VillainMoves.h"
#include "game/board/movers/WalkingPath.h"
#include "game/board/specials/SpecialHooks.h"

namespace game {

class MoverHooks : public SpecialHooks {
public:
    explicit MoverHooks(LayerBoardPlay& layer);

    // The rule set of a layer's shot cycle; null without one.
    static MoverHooks* of(LayerBoardPlay& layer);
    // The body of a timed step, run on the hooks in place when the step comes due: the play
    // screen may replace the hooks after the layer was created, so no step keeps a family.
    static std::function<void()> deferred(LayerBoardPlay& layer, std::function<void(MoverHooks&)> body);

    void killMirrorBoss(Bubble* core, float delay) override { drops.hitMirrorBoss(core, delay); }
    void hitVillain(float delay, int side) override { villain.hit(delay, side); }
    void playElvesHit(const engine::Vec2& at) override { rewards.playElvesHit(at); }
    bool collectGem(Bubble* b) override { return gems.collect(b); }
    void breakIronChain(Bubble* b) override { chains.breakChain(b); }
    void awardExtraShots(Bubble* b) override { rewards.awardExtraShots(b); }
    void feedGaugeAndReleaseFly(Bubble* b) override { rewards.feedGaugeAndReleaseFly(b); }
    void paintBubblesAround(GridIndex cell) override { recolor.paintAround(cell); }
    void resetBubblesAround(GridIndex cell) override { recolor.resetAround(cell); }
    void playPaintEffect(Bubble* b) override;
    void flyHouseBubbleToShooter(const engine::Vec2& at) override { rewards.flyHouseBubbleToShooter(at); }
    bool dropSpecialBubble(Bubble* b) override { return drops.drop(b); }
    void moveVillain(float delay) override { villain.move(delay); }
    bool rotateGears() override { return gears.rotate(); }
    void advanceTurnBubbles() override { turnBubbles.advance(); }
    void blowFans() override { fans.blow(); }
    bool checkWalkingPath() override { return walkingPath.check(); }
    void initWalkingPath() override { walkingPath.init(); }

    VillainMoves villain;
    DroppedBubbles drops;
    FanWind fans;
    GearRotation gears;
    WalkingPath walkingPath;
    GemCollection gems;
    IronChains chains;
    TurnBubbles turnBubbles;
    AreaRecolor recolor;
    RemovalRewards rewards;
};

}  // namespace game
