#pragma once
// The flower sale's lobby icon (layout 2540, nested in the lobby's node), shown with its
// countdown while the sale's run has a second or more left (RunCountdownIcon); its timeline
// rests on its first frame.
#include "game/ui/RunCountdownIcon.h"

namespace game {

class FlowerSaleIcon : public RunCountdownIcon {
public:
    static constexpr int kTimelineEntry = 2540;
    static constexpr int kRestFrame = 0;
    static constexpr const char* kHostName = "FlowerSaleIcon";

    ENGINE_CREATE_FUNC(FlowerSaleIcon)
    const char* typeName() const override { return "FlowerSaleIcon"; }

protected:
    int secondsLeft() const override;
    Look look() const override;
};

}  // namespace game
