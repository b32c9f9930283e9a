#pragma once
// Explains the timed level-coin bonus; the coin-bonus widget of the HUD opens it. Both of its
// buttons close it.
//
// Layout (layout-name entries): the root of entry 2186, its entry 1 dimmed; the panel is entry
// 4 of entry 3 with the title ("Text" of 17), the body (458), the close button (5, tag 0) and
// the second button (77, tag 1, label "Text").
#include "game/ui/LayerPanel.h"

namespace game {

class LayerCoinBonusInfo : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 2186;

    ENGINE_CREATE_FUNC(LayerCoinBonusInfo)
    bool init() override;
    const char* typeName() const override { return "LayerCoinBonusInfo"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;
};

}  // namespace game
