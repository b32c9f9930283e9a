#pragma once
// The dream board's lobby icon (layout kTimelineEntry, nested in the lobby's node): shown while
// the run has a second or more left, with its countdown and a badge of the dice the player holds
// and the three each dozen waiting tickets will give. A tap opens the board's map until the map
// was seen once (it shows its guide then), the board itself afterwards.
#include "game/ui/BadgedRunCountdownIcon.h"

namespace game {

class DreamBoardIcon : public BadgedRunCountdownIcon {
public:
    static constexpr int kTimelineEntry = 595;
    static constexpr int kPulseLastFrame = 90;
    static constexpr const char* kHostName = "LayerDreamIcon";

    ENGINE_CREATE_FUNC(DreamBoardIcon)
    const char* typeName() const override { return "DreamBoardIcon"; }

protected:
    int secondsLeft() const override;
    Look look() const override;
    int badgeCount() const override;
};

}  // namespace game
