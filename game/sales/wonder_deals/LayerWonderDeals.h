#pragma once
// The wonder deals' panel: the row of seven deals from the current one, the first the only one
// offered with a button (WonderDealSlot's current look; the later deals show their goods and
// price on a plain tag). A free deal is granted at the tap (WonderDealsRules), its goods fly
// to the top-left corner under the touch mask, and the row then moves on by one slot; a paid
// deal asks the host to buy it, and the purchase delivery grants it and shows the complete
// popup (LayerWonderDealsComplete), whose closing plays the same move. Closing the panel lets
// the lobby's popup queue go on. Added under the node name of layout-name entry kNodeNameEntry.
//
// The seventh slot rests hidden below the six shown and appears while the row moves on.
//
// Layout (layout-name entries): kLayoutEntry, its panel (entry 4 of entry 3) holding the title
// ("Text" of 17), the close button (5, tag 0), the countdown clock (187, NodeCountdownClock's
// parts), the scroll view of the row (10) with the slots (184 followed by the digits 0..6, see
// WonderDealSlot), the line under the row (11) and the touch mask (173).
#include <array>

#include "engine/core/Math.h"
#include "game/sales/wonder_deals/WonderDealSlot.h"
#include "game/ui/LayerPanel.h"

namespace engine {
class ScrollView;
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
    static constexpr int kFreeRow = WonderDealSlot::kFreeRow;
    static constexpr int kHintRow = 376;
    // The row's move (seconds): the leaving slot first, then each later slot in turn slides
    // into the place of the one before it; the row is redrawn once the first has unlocked.
    static constexpr float kUnlockDelay = 1.0f / 3.0f;
    static constexpr float kSlideDelay = 1.0f / 6.0f;
    static constexpr float kSlideStagger = 0.15f;
    static constexpr float kMoveSeconds = 0.41666666f;
    static constexpr float kSettleSeconds = 0.9f + 0.6166667f;

    ENGINE_CREATE_FUNC(LayerWonderDeals)
    bool init() override;
    const char* typeName() const override { return "LayerWonderDeals"; }

    // Shows the deals from the current one (the delivery calls it after a purchase).
    virtual void refreshView();
    // The row's move after a deal was taken: slot 0 leaves, slot 1 unlocks, the others slide
    // up and the last appears, then the row shows the deals from the (already stored) current
    // one.
    void advanceDeals();
    // From the start of the move to the redraw at its end.
    static double moveSeconds();
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    const WonderDealSlot& slotView(int k) const { return slots_[static_cast<size_t>(k)]; }
    engine::Node* slot(int k) const { return slotView(k).node(); }
    engine::Widget* slotButton(int k) const { return slotView(k).button(); }
    // The goods and price of the look slot k rests on (the current look for slot 0).
    engine::Node* slotGoods(int k) const { return slotView(k).goods(lookOf(k)); }
    engine::Text* slotPrice(int k) const { return slotView(k).price(lookOf(k)); }
    engine::ScrollView* list() const { return list_; }
    engine::Text* hint() const { return hint_; }
    engine::Node* touchMask() const { return touchMask_; }
    // The countdown clock's label.
    engine::Text* countdown() const;
    bool isMoving() const { return moving_; }

private:
    static WonderDealSlot::Look lookOf(int k) {
        return k == 0 ? WonderDealSlot::Look::current : WonderDealSlot::Look::later;
    }
    void takeCurrentDeal();
    void flyGoods(int deal);
    void showCountdown();
    void slideSlot(int k);

    std::array<WonderDealSlot, kSlots> slots_{};
    std::array<engine::Vec2, kSlots> places_{};
    engine::ScrollView* list_ = nullptr;
    engine::Text* hint_ = nullptr;
    engine::Node* touchMask_ = nullptr;
    NodeCountdownClock* clock_ = nullptr;
    bool moving_ = false;
};

}  // namespace game
