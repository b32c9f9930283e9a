#pragma once
// The monthly pass panel: the month's progress box (or the finished text once every slot is
// reached), the VIP buy button and a scrolling list of the 30 slots, each with its free and its
// VIP reward, their claim buttons and claimed badges. A claim is stored and paid by
// MonthlyPassRules before the reward list popup shows it; the VIP claim button of a pass
// without VIP opens the VIP offer instead.
//
// Layout (layout-name entries): kLayoutEntry, panel 4 of 3; in it the progress box 1025 (month
// 1027, days left 1028, levels to go 11, step count 411, bar 129, step numbers "Text" of 1036
// and 1037), the finished text 1026, the note 1029, close 5, the VIP buy button 1040's parent
// 1039 in 1038 in 1030, and the scroll view 10. A row is kRowEntry: in 1044 the free cell 1045
// (claimed badge 401, claim button 15) and the VIP cell 1046 (claim button 1048, badge 401);
// the step indicator 1052 in 1051 with its number 900.
#include <array>

#include "game/passes/MonthlyPassRules.h"
#include "game/ui/LayerPanel.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine

namespace game {

class LayerMonthlyPass : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 1020;
    static constexpr int kRowEntry = 1043;
    static constexpr int kNodeNameEntry = 3152;

    static constexpr int kOfferTag = 2;
    static constexpr int kBuyTag = 3;
    static constexpr int kBuyTagToo = 4;
    static constexpr int kVipClaimTag = 10;
    static constexpr int kFreeClaimTag = 50;
    static constexpr int kHostBuyMessage = 69;

    // Rows in the scroll view, from the top: row i at y = kFirstRowY - kRowStep * i.
    static constexpr float kRowX = 236.0f;
    static constexpr float kFirstRowY = 3828.0f;
    static constexpr float kRowStep = 129.0f;
    // From this counter on, the list opens scrolled to the current slot.
    static constexpr int kScrollFrom = 50;
    static constexpr float kScrollBase = 3870.0f;

    ENGINE_CREATE_FUNC(LayerMonthlyPass)
    const char* typeName() const override { return "LayerMonthlyPass"; }
    bool init() override;
    virtual void refreshView();
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    struct SlotRow {
        engine::Node* row = nullptr;
        engine::Node* freeCell = nullptr;
        engine::Node* vipCell = nullptr;
        engine::Widget* freeClaim = nullptr;
        engine::Widget* vipClaim = nullptr;
        engine::Node* freeBadge = nullptr;
        engine::Node* vipBadge = nullptr;
        engine::Node* step = nullptr;
    };
    const SlotRow& slot(int i) const { return slots_[static_cast<size_t>(i)]; }
    engine::ScrollView* scrollView() const { return scroll_; }
    engine::Node* progressBox() const { return progressBox_; }
    engine::Node* finishedText() const { return finished_; }
    engine::Widget* buyButton() const { return buyButton_; }

private:
    void bindProgress(int counted);
    void bindRow(int i);
    void claim(MonthlyPassRules::Track track, int slot);
    void openOffer();
    void showRowsInWindow();

    std::array<SlotRow, MonthlyPassRules::kSlots> slots_{};
    engine::Node* progressBox_ = nullptr;
    engine::Node* finished_ = nullptr;
    engine::Widget* buyButton_ = nullptr;
    engine::ScrollView* scroll_ = nullptr;
};

}  // namespace game
