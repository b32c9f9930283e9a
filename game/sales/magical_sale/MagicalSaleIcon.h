#pragma once
// The magical sale's lobby icon (layout 3301, nested in the lobby's node): its star sways in
// a loop while the sale's run lasts (RunCountdownIcon).
#include "game/ui/RunCountdownIcon.h"

namespace game {

class MagicalSaleIcon : public RunCountdownIcon {
public:
    static constexpr int kTimelineEntry = 3301;
    static constexpr int kSwayLastFrame = 200;
    static constexpr const char* kHostName = "MagicalSaleIcon";

    ENGINE_CREATE_FUNC(MagicalSaleIcon)
    const char* typeName() const override { return "MagicalSaleIcon"; }

protected:
    int secondsLeft() const override;
    Look look() const override;
};

}  // namespace game
