#pragma once
// The notice the purchase delivery puts up once the monthly pass's VIP track is bought.
// Layout (layout-name entries): kLayoutEntry; in the panel (4 of 3) the button 77 and the
// title 22.
#include "game/ui/LayerPanel.h"

namespace game {

class LayerMonthlyPassComplete : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 1074;

    ENGINE_CREATE_FUNC(LayerMonthlyPassComplete)
    const char* typeName() const override { return "LayerMonthlyPassComplete"; }
    bool init() override;
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;
};

}  // namespace game
