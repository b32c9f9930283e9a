#pragma once
// The property board's lobby icon (layout kTimelineEntry, nested in the lobby's node): shown
// while the run has a second or more left, with its countdown and a badge of the dice the
// player holds and the waiting tickets will give. A tap opens the board over the lobby, once.
#include "game/ui/BadgedRunCountdownIcon.h"

namespace game {

class PropertyBoardIcon : public BadgedRunCountdownIcon {
public:
    static constexpr int kTimelineEntry = 2056;
    static constexpr int kPulseLastFrame = 90;
    static constexpr const char* kHostName = "LayerMonopolyIcon";

    ENGINE_CREATE_FUNC(PropertyBoardIcon)
    const char* typeName() const override { return "PropertyBoardIcon"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

protected:
    int secondsLeft() const override;
    Look look() const override;
    int badgeCount() const override;
};

}  // namespace game
