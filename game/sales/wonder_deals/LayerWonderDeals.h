#pragma once
// The wonder deals' panel: the row of seven deals from the current one, the first the only one
// whose button takes it. A free deal is granted at the tap (WonderDealsRules), its goods fly to
// the top-left corner under the touch mask, and the row then moves on by one slot; a paid deal
// asks the host to buy it, and the purchase delivery grants it and shows the complete popup
// (LayerWonderDealsComplete), whose closing plays the same move. Closing the panel lets the
// lobby's popup queue go on. Added under the node name of layout-name entry kNodeNameEntry.
//
// Layout (layout-name entries): kLayoutEntry, its panel (entry 4 of entry 3) holding the title
// ("Text" of 17), the close button (5, tag 0), the countdown clock (187, NodeCountdownClock's
// parts), the slots (184 followed by the digits 0..6, each with its goods 199 and its button
// 60, "Text" its price) and the touch mask (173).
#include <array>

#include "engine/core/Math.h"
#include "game/ui/LayerPanel.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class NodeCountdownClock;

class LayerWonderDeals : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 171;
    static constexpr int kNodeNameEntry = 197;
    static constexpr int kSlots = 7;
    // Slot k's button has tag kFirstSlotTag + k.
    static constexpr int kFirstSlotTag = 1;
    static constexpr int kTitleRow = 365;
    static constexpr int kFreeRow = 366;
    // The move of the row: each later slot slides into the place of the one before it.
    static constexpr float kMoveSeconds = 0.42f;
    static constexpr float kFlySeconds = 0.8f;

    ENGINE_CREATE_FUNC(LayerWonderDeals)
    bool init() override;
    const char* typeName() const override { return "LayerWonderDeals"; }

    // Shows the deals from the current one (the delivery calls it after a purchase).
    virtual void refreshView();
    // The row's move after a deal was taken: slot 0 leaves, the others slide up, then the row
    // shows the deals from the (already stored) current one.
    void advanceDeals();
    // From the start of the move to the redraw at its end.
    static double moveSeconds();
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    engine::Node* slot(int k) const { return slots_[static_cast<size_t>(k)]; }
    engine::Widget* slotButton(int k) const { return buttons_[static_cast<size_t>(k)]; }
    engine::Node* slotGoods(int k) const { return goods_[static_cast<size_t>(k)]; }
    engine::Text* slotPrice(int k) const { return prices_[static_cast<size_t>(k)]; }
    engine::Node* touchMask() const { return touchMask_; }
    // The countdown clock's label.
    engine::Text* countdown() const;
    bool isMoving() const { return moving_; }

private:
    void takeCurrentDeal();
    void flyGoods(int deal);
    void showCountdown();

    std::array<engine::Node*, kSlots> slots_{};
    std::array<engine::Widget*, kSlots> buttons_{};
    std::array<engine::Node*, kSlots> goods_{};
    std::array<engine::Text*, kSlots> prices_{};
    std::array<engine::Vec2, kSlots> places_{};
    engine::Node* touchMask_ = nullptr;
    NodeCountdownClock* clock_ = nullptr;
    bool moving_ = false;
};

}  // namespace game
