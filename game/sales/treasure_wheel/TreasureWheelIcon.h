#pragma once
// The treasure wheel's lobby icon (layout kTimelineEntry, nested in the lobby's node): a small
// wheel rocking on a wooden plate with the countdown, shown while the run has a second or more
// left (RunCountdownIcon); a tap opens the wheel's panel.
#include "game/ui/RunCountdownIcon.h"

namespace game {

class TreasureWheelIcon : public RunCountdownIcon {
public:
    static constexpr int kTimelineEntry = 978;
    static constexpr int kRockLastFrame = 120;
    static constexpr const char* kHostName = "TreasureWheelIcon";

    ENGINE_CREATE_FUNC(TreasureWheelIcon)
    const char* typeName() const override { return "TreasureWheelIcon"; }

protected:
    int secondsLeft() const override;
    Look look() const override;
};

}  // namespace game
