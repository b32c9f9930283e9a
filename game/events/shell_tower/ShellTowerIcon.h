#pragma once
// The shell tower's lobby icon (layout kTimelineEntry, nested in the lobby's node): shown while
// the run has a second or more left, with its countdown. A tap opens the tower over the lobby,
// once.
#include "game/ui/RunCountdownIcon.h"

namespace game {

class ShellTowerIcon : public RunCountdownIcon {
public:
    static constexpr int kTimelineEntry = 1711;
    static constexpr int kPulseLastFrame = 90;
    static constexpr const char* kHostName = "ShellTowerIcon";

    ENGINE_CREATE_FUNC(ShellTowerIcon)
    const char* typeName() const override { return "ShellTowerIcon"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

protected:
    int secondsLeft() const override;
    Look look() const override;
};

}  // namespace game
