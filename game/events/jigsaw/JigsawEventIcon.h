#pragma once
// The jigsaw event's lobby icon (layout kTimelineEntry, nested in the lobby's node): shown while
// the run has a second or more left, with its countdown and a badge of the dice the player can
// use: the dice held and one for each full ten tickets (opening the layer gives two per ten, so
// the badge never promises more than the layer gives). A tap opens the event over the lobby,
// once.
#include "game/ui/BadgedRunCountdownIcon.h"

namespace game {

class JigsawEventIcon : public BadgedRunCountdownIcon {
public:
    static constexpr int kTimelineEntry = 1924;
    static constexpr int kPulseLastFrame = 90;
    static constexpr const char* kHostName = "LayerJigsawIcon";

    ENGINE_CREATE_FUNC(JigsawEventIcon)
    const char* typeName() const override { return "JigsawEventIcon"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

protected:
    int secondsLeft() const override;
    Look look() const override;
    int badgeCount() const override;
};

}  // namespace game
