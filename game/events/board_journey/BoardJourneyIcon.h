#pragma once
// The journey's lobby icon (layout kTimelineEntry, nested in the lobby's node): shown while the
// run has a second or more left, with its countdown and a badge of the dice the player can
// throw (those in hand and three for each dozen waiting tickets). Its timeline loops while dice
// wait and rests on its first frame otherwise, chosen when it binds. A tap asks the lobby for
// the map through its panel switch, which brings an open map forward instead of stacking a
// second one.
#include "game/ui/BadgedRunCountdownIcon.h"

namespace game {

class BoardJourneyIcon : public BadgedRunCountdownIcon {
public:
    static constexpr int kTimelineEntry = 1503;
    static constexpr int kPulseLastFrame = 180;

    ENGINE_CREATE_FUNC(BoardJourneyIcon)
    const char* typeName() const override { return "BoardJourneyIcon"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;
    // Whether the timeline was left looping at the binding.
    bool pulses() const { return pulses_; }

protected:
    int secondsLeft() const override;
    Look look() const override;
    int badgeCount() const override;
    void bindLayout(engine::Node* layoutNode) override;

private:
    bool pulses_ = false;
};

}  // namespace game
