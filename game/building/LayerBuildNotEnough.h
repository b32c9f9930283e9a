#pragma once
// Told when an item costs more stars than the player has: a title, a line on where stars come
// from, and a button that goes to the next level's start popup.
//
// Layout (layout-name entries): root kLayoutEntry with entry 1 dimmed; in the panel (4 of 3):
// the title ("Text" of 17), the message 458, the play button 77 (tag 1, "Text") and the close
// button 5 (tag 0).
#include "game/ui/LayerPanel.h"

namespace game {

class LayerBuildNotEnough : public LayerPanel {
public:
    static constexpr const char* kNodeName = "LayerBuildNotEnough";
    static constexpr int kLayoutEntry = 3515;
    static constexpr int kMessageEntry = 458;
    static constexpr int kPlayEntry = 77;
    static constexpr int kPlayTag = 1;
    static constexpr int kOpenLastFrame = 20;

    ENGINE_CREATE_FUNC(LayerBuildNotEnough)
    bool init() override;
    const char* typeName() const override { return "LayerBuildNotEnough"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;
};

}  // namespace game
