#pragma once
// What removed bubbles hand to the player: color bubbles charge the booster gauges, a fly
// flies away, bubbles with a shot value or the plus-two flag add shots (counted at once, the
// pictures follow), the paint bubble arms a rainbow shot, the ice ball makes a house bubble the
// next shot, and elves fly out to hit.
#include "engine/core/Math.h"

namespace game {

class Bubble;
class LayerBoardPlay;

class RemovalRewards {
public:
    static constexpr int kFillCharge = 30;
    static constexpr int kBlueCharge = 5;

    explicit RemovalRewards(LayerBoardPlay& layer) : layer_(layer) {}

    // True when a gauge-fill bubble filled its gauge.
    bool feedGaugeAndReleaseFly(Bubble* b);
    // The number of shots a bubble gives: its shot value when positive, plus two with the
    // plus-two flag.
    static int shotsGiven(const Bubble* b);
    // True when shots were given.
    bool awardExtraShots(Bubble* b);
    void playPaintEffect(const engine::Vec2& at);
    void flyHouseBubbleToShooter(const engine::Vec2& at);
    void playElvesHit(const engine::Vec2& at);

private:
    void releaseFly(Bubble* b);

    LayerBoardPlay& layer_;
};

}  // namespace game
