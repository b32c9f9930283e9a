#pragma once
// The notice that the journey starts over after the landmark. The lap was already reset with
// the landmark's claim; either button only brings the map back to its start and redraws it.
//
// Layout (layout-name entries): kLayoutEntry; the close button (5 of 3) and, under the panel,
// the title (22), the confirm button (77, label "Text") and the message (80).
#include "game/ui/LayerPanel.h"

namespace game {

class LayerBoardJourneyRestart : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 1462;
    static constexpr int kOpenLastFrame = 20;
    static constexpr int kTitleRow = 0;
    static constexpr int kConfirmRow = 63;
    static constexpr int kMessageRow = 16;
    static constexpr int kMessageLines = 2;

    static LayerBoardJourneyRestart* create();
    bool init() override;
    const char* typeName() const override { return "LayerBoardJourneyRestart"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

private:
};

}  // namespace game
