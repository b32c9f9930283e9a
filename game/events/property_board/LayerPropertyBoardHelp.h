#pragma once
// How the property board plays, in three lines under its title; the close button closes it.
//
// Layout (layout-name entry kLayoutEntry): under the panel, the title ("Text" of
// "title_label"), the "message" and the close button (entry 5).
#include "game/ui/LayerPanel.h"

namespace game {

class LayerPropertyBoardHelp : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 2088;
    static constexpr const char* kNodeName = "property_board_help";
    static constexpr int kOpenLastFrame = 20;
    static constexpr int kTitleRow = 437;
    static constexpr int kTextRow = 447;
    static constexpr int kTextLines = 3;

    ENGINE_CREATE_FUNC(LayerPropertyBoardHelp)
    bool init() override;
    const char* typeName() const override { return "LayerPropertyBoardHelp"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;
};

}  // namespace game
