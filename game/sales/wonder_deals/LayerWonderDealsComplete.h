#pragma once
// The popup of a bought wonder deal: the goods the purchase delivery has already granted and
// stored, and an OK button. Closing it moves the open panel's row on past the bought deal, or
// opens the panel (already showing the next deal) when none is open. Added by the delivery
// under the node name kNodeName.
//
// Layout (layout-name entries): kLayoutEntry, its panel (entry 4 of entry 3) holding the title
// ("Text" of 22), the goods (199) and the OK button (77, tag 0, "Text" its label).
#include "game/ui/LayerPanel.h"

namespace game {

class LayerWonderDealsComplete : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 189;
    static constexpr const char* kNodeName = "LayerWonderDealsComplete";
    static constexpr int kOkRow = 3;
    static constexpr int kBoughtRow = 17;

    // The popup of deal number `deal`.
    static LayerWonderDealsComplete* create(int deal);
    const char* typeName() const override { return "LayerWonderDealsComplete"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    int shownDeal() const { return deal_; }
    engine::Node* goods() const { return goods_; }

private:
    bool initWith(int deal);

    int deal_ = 0;
    engine::Node* goods_ = nullptr;
};

}  // namespace game
