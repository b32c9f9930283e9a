#pragma once
// The wonder deals' lobby icon (layout 216, nested in the lobby's node): a slow pulse while a
// run has a second or more left (RunCountdownIcon).
#include "game/ui/RunCountdownIcon.h"

namespace game {

class WonderDealsIcon : public RunCountdownIcon {
public:
    static constexpr int kTimelineEntry = 216;
    static constexpr int kPulseLastFrame = 90;
    static constexpr const char* kHostName = "WonderDealsIcon";

    ENGINE_CREATE_FUNC(WonderDealsIcon)
    const char* typeName() const override { return "WonderDealsIcon"; }

protected:
    int secondsLeft() const override;
    Look look() const override;
};

}  // namespace game
