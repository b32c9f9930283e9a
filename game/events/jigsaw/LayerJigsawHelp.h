#pragma once
// How the jigsaw event plays, in three lines under its title; the close button closes it and
// gives the event layer its 3-D die back.
//
// Layout (layout-name entry kLayoutEntry): under the panel, the title ("Text" of entry 22), the
// three lines (the "Text" of entries 87, 88 and 89, each beside a picture) and the close button
// (entry 5).
#include "game/ui/LayerPanel.h"

namespace game {

class LayerJigsawHelp : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 1856;
    static constexpr const char* kNodeName = "LayerJigsawHelp";
    static constexpr int kOpenLastFrame = 108;
    static constexpr int kCloseFirstFrame = 120;
    static constexpr int kCloseLastFrame = 140;
    static constexpr int kTitleRow = 506;
    static constexpr int kFirstLineRow = 507;
    static constexpr int kLines = 3;
    // The lines each text is laid out in, one help line after another.
    static constexpr int kTextLines[kLines] = {3, 3, 2};

    ENGINE_CREATE_FUNC(LayerJigsawHelp)
    bool init() override;
    const char* typeName() const override { return "LayerJigsawHelp"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;
};

}  // namespace game
