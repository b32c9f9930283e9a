#pragma once
// The offer shown when the shooter runs out of bubbles: five more shots for a "+5" item or
// for coins, at the price of the ladder step of this level's coin purchases. Closing it leads
// to the extra-shots video offer, the warning about event items that would be lost, or the
// leave-level confirmation, the first that applies. Its buttons act once.
//
// Layout (layout-name entries): root 140 with the content (entry 4 of entry 3): the close
// button 5 (tag 0), the buy button "btn_buy" (tag 1) holding "price_box" and "item_box" (each
// with a "Text" label), the text box 142 and the title 17.
#include "game/ui/LayerPanel.h"

namespace game {

class LayerOutOfBubbles : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 140;
    static constexpr int kTextBoxEntry = 142;
    // Layout-name entry of the node name it is added under.
    static constexpr int kNodeNameEntry = 1583;
    static constexpr int kBuyTag = 1;
    static constexpr int kShots = 5;
    static constexpr float kTallScreenBoxShift = 160.0f;
    static constexpr const char* kOpenSound = "kvx_sal_happily";

    // Coin purchases of five shots in this level: the step of the price ladder.
    static inline int index = 0;
    // True while the offer may be shown again (it was closed without buying).
    static inline bool showReopen = false;

    ENGINE_CREATE_FUNC(LayerOutOfBubbles)
    bool init() override;
    const char* typeName() const override { return "LayerOutOfBubbles"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    // The coin price of the next purchase.
    static int currentPrice();

private:
    void buy();
    void decline();
};

}  // namespace game
