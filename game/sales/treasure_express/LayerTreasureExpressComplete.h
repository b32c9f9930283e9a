#pragma once
// The popup of a bought treasure express train: the four wagons' goods, granted by the delivery
// before it opens (TreasureExpressRules::grantTrain); the popup only shows them. Closing it
// sends the open panel's train off to come back empty.
//
// Layout (layout-name entries): kLayoutEntry, its panel (entry 4 of entry 3) holding the title
// ("Text" of 22), the body text (80), the goods' row (199) and the button (77, tag 0).
#include "game/ui/LayerPanel.h"

namespace game {

class LayerTreasureExpressComplete : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 72;
    static constexpr const char* kNodeName = "LayerSaleTreasureExpressComplete";
    static constexpr int kTitleRow = 13;
    static constexpr int kBodyRow = 10;

    ENGINE_CREATE_FUNC(LayerTreasureExpressComplete)
    bool init() override;
    const char* typeName() const override { return "LayerTreasureExpressComplete"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;
};

}  // namespace game
