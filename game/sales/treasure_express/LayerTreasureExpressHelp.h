#pragma once
// The treasure express's help: how tickets, spins and the train go together, in three
// paragraphs; any of its buttons closes it.
//
// Layout (layout-name entries): kLayoutEntry, its panel (entry 4 of entry 3) holding the title
// ("Text" of 22), the paragraphs (87, 88, 89) and the close button (5, tag 0).
#include "game/ui/LayerPanel.h"

namespace game {

class LayerTreasureExpressHelp : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 82;
    static constexpr const char* kNodeName = "LayerSaleTreasureExpressHelp";
    static constexpr int kTitleRow = 5;
    static constexpr int kFirstParagraphRow = 6;
    static constexpr int kFirstParagraphEntry = 87;
    static constexpr int kParagraphs = 3;

    ENGINE_CREATE_FUNC(LayerTreasureExpressHelp)
    bool init() override;
    const char* typeName() const override { return "LayerTreasureExpressHelp"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;
};

}  // namespace game
