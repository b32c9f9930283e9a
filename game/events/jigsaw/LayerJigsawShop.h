#pragma once
// The jigsaw event's dice shop: its three packs (JigsawPacks) with their goods and prices; a buy
// button asks the host to sell that pack, and the goods come later through the purchase
// delivery, so the shop stays open and may ask again. Closing it gives the event layer its 3-D
// die back. The event layer opens it from its shop button, the reward popup after the last die.
//
// Layout (layout-name entry kLayoutEntry): under the panel (entry 3 of the root), the title
// ("Text" of entry 22), the close button (entry 5) and the packs "pack_0".."pack_2" (entry 1044
// and the pack's index), each holding its caption (entry 1019), its goods row ("goods"), its
// dice count ("dice" with its "Text") and its buy button (entry 60, the price in its "Text").
#include "game/ui/LayerPanel.h"

namespace game {

class LayerJigsawShop : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 1866;
    // The name it is added under, over the lobby, so nothing opens a second one.
    static constexpr int kNodeNameEntry = 1890;
    static constexpr int kOpenLastFrame = 20;
    static constexpr int kTitleRow = 506;
    static constexpr int kCaptionRow = 513;
    // Buy buttons are tagged 1..3, the pack's place in the shop plus one.
    static constexpr int kFirstBuyTag = 1;
    // A second tap on a buy button this soon after the first sends nothing: a double tap asks
    // the host for one purchase.
    static constexpr double kBuyRepeatSeconds = 1.0;

    ENGINE_CREATE_FUNC(LayerJigsawShop)
    bool init() override;
    const char* typeName() const override { return "LayerJigsawShop"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    engine::Widget* buyButton(int pack) const;

private:
    void fillPack(int pack);

    engine::Widget* buyButtons_[3] = {};
    bool buyHeld_ = false;
};

}  // namespace game
