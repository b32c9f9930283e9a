#pragma once
// Asks whether to leave the app; yes ends it. The settings panel opens it in the lobby, under
// the node name "LayerQuitGame".
//
// Layout (layout-name entries): the root of entry 2458, its entry 1 dimmed; the panel is entry
// 4 of entry 3 with the title ("Text" of 17), the question (2109), the close button (5, tag
// 0), the no button (2333, tag 0) and the yes button (2334, tag 1), both with a label "Text".
#include "game/ui/LayerPanel.h"

namespace game {

class LayerQuitGame : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 2458;
    static constexpr const char* kNodeName = "LayerQuitGame";
    static constexpr int kNoTag = 0;
    static constexpr int kYesTag = 1;

    ENGINE_CREATE_FUNC(LayerQuitGame)
    bool init() override;
    const char* typeName() const override { return "LayerQuitGame"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;
};

}  // namespace game
