#pragma once
// The treasure express's lobby icon (layout 108, nested in the lobby's node): shown while the run
// has a second or more left, with its countdown and a badge of the spins the tickets pay for
// (from ten tickets on). A tap opens the panel over the lobby, once.
#include "game/ui/BadgedRunCountdownIcon.h"

namespace game {

class TreasureExpressIcon : public BadgedRunCountdownIcon {
public:
    static constexpr int kTimelineEntry = 108;
    static constexpr int kPulseLastFrame = 90;
    static constexpr const char* kHostName = "TreasureExpressIcon";

    ENGINE_CREATE_FUNC(TreasureExpressIcon)
    const char* typeName() const override { return "TreasureExpressIcon"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

protected:
    int secondsLeft() const override;
    Look look() const override;
    int badgeCount() const override;
};

}  // namespace game
