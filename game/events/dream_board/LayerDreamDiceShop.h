#pragma once
// The dream board's dice shop: its three packs (DreamDicePacks) with their goods and prices; a
// buy button asks the host to sell that pack, and the goods come later through the purchase
// delivery, so the shop stays open and may ask again. The board and its map open it over
// themselves (open()).
//
// Layout (layout-name entry kLayoutEntry): under the panel, the title ("Text" of entry 22), the
// close button (entry 5) and the packs "pack_0".."pack_2" (entry 1044 and the pack's index), each
// holding its goods row ("goods") and its buy button (entry 60, the price in its "Text").
#include "game/ui/LayerPanel.h"

namespace game {

class LayerDreamDiceShop : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 610;
    static constexpr const char* kNodeName = "LayerDreamDiceShop";
    static constexpr int kZOrder = 2;
    static constexpr int kOpenLastFrame = 20;
    static constexpr int kTitleRow = 478;
    // Buy buttons are tagged 1..3, the pack's place in the shop plus one.
    static constexpr int kFirstBuyTag = 1;
    // A second tap on a buy button this soon after the first sends nothing: a double tap asks
    // the host for one purchase.
    static constexpr double kBuyRepeatSeconds = 1.0;

    // The shop over `parent`, unless one is open there already (that one is answered).
    static LayerDreamDiceShop* open(engine::Node& parent);

    ENGINE_CREATE_FUNC(LayerDreamDiceShop)
    bool init() override;
    const char* typeName() const override { return "LayerDreamDiceShop"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    engine::Widget* buyButton(int pack) const;

private:
    void fillPack(int pack);

    engine::Widget* buyButtons_[3] = {};
    bool buyHeld_ = false;
};

}  // namespace game
