#pragma once
// The piggy bank's help page, opened from the panel's help button beside the panel: how the
// bank fills, opens and empties.
//
// Layout (layout-name entries): the root of kLayoutEntry, its entry 1 dimmed; in the panel
// (entry 4 of entry 3): the title ("Text" of 17), the close button (5, tag 0) and the three
// lines 87, 88 and 89.
#include "game/ui/LayerPanel.h"

namespace game {

class LayerPiggyBankHelp : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 1541;
    static constexpr const char* kNodeName = "LayerPiggyBankHelp";
    // The page's own frames, named apart from LayerPanel's common ones.
    static constexpr int kHelpOpenLastFrame = 108;
    static constexpr int kHelpCloseFirstFrame = 120;
    static constexpr int kHelpCloseLastFrame = 140;

    ENGINE_CREATE_FUNC(LayerPiggyBankHelp)
    bool init() override;
    const char* typeName() const override { return "LayerPiggyBankHelp"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;
};

}  // namespace game
