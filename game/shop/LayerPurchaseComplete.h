#pragma once
// The popup the purchase delivery shows once a rotating-sale offer is bought: the layout of the
// offer's kind (SaleKinds), its goods as laid out, "Purchase successful!" and an OK button that
// closes it. `type` is the kind (0..4), set by the delivery before it creates the popup; a
// value outside 0..4 shows kind 0's layout, so a bought offer is never followed by nothing.
//
// Layout (layout-name entries): the kind's popup layout, its entry 1 dimmed; in the popup (4
// of 3) the button 77 (tag 0, its "Text" the OK), the title 22 and, where there is one, the
// picture title 17.
#include "game/ui/LayerPanel.h"

namespace game {

class LayerPurchaseComplete : public LayerPanel {
public:
    static constexpr const char* kNodeName = "LayerPurchaseComplete";
    static constexpr int kOpenLastFrame = 20;
    static constexpr int kButtonEntry = 77;
    static int type;

    ENGINE_CREATE_FUNC(LayerPurchaseComplete)
    const char* typeName() const override { return "LayerPurchaseComplete"; }
    bool init() override;
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    // The kind whose layout this popup shows.
    int shownType() const { return shownType_; }

private:
    int shownType_ = 0;
};

}  // namespace game
