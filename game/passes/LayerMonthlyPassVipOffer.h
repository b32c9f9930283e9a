#pragma once
// The monthly pass's VIP offer: what the VIP track pays for the slots reached so far ("now")
// and for the rest of the month ("later"), a tip for each bonus item, and the buy button that
// asks the host for the purchase (delivered by the passes' purchase delivery).
//
// Layout (layout-name entries): kLayoutEntry; in entry 3 the tip 374 (its "Text") and the buy
// button 60; in the panel (4 of 3) close 5, the lines 11 and 87, the title "Text" of 17, the
// headings 1065 and 1068 (their "Text", or their picture 1067 in English) and the two reward
// panels 886 (now) and 888 (later), each with "Node" (coins) and "Node_0".."Node_11".
#include "game/base/GameItem.h"
#include "game/ui/LayerPanel.h"

namespace game {

class LayerMonthlyPassVipOffer : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 1054;
    static constexpr int kNodeNameEntry = 3153;
    static constexpr int kBuyTag = 1;
    static constexpr int kLastBuyTag = 99;
    // Over each shown bonus item: a tip button tagged item + kTipTagBase.
    static constexpr int kTipTagBase = 100;
    static constexpr int kShownItems = 12;
    static constexpr const char* kPrice = " $3.99";
    static constexpr int kHostBuyMessage = 69;

    ENGINE_CREATE_FUNC(LayerMonthlyPassVipOffer)
    const char* typeName() const override { return "LayerMonthlyPassVipOffer"; }
    bool init() override;
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    // The item's icon with its amount label at the icon's left, as the offer lists it.
    static engine::Node* createRewardIcon(GameItem item, int count);
    engine::Node* tip() const { return tip_; }

private:
    void fillPanel(engine::Node* panel, const int* sums);
    void showTip(engine::Node* button, int tag);

    engine::Node* tip_ = nullptr;
};

}  // namespace game
