#pragma once
// The farm pass's popups: the VIP offer (what the VIP track would pay for the stages reached,
// and its buy button), the notice after the purchase, and the season-end popup the lobby's
// arrival popups show once the current level has left the season.
//
// Layouts (layout-name entries), each the common popup structure (root, 1 dimmed, the panel 4
// of 3, opening with 0..20, closing with 80..100):
// - the offer 3344: close 5 (tag 0), buy 1048 (tag 1, "Text"), the texts 11, 87 and 22, and
//   the list 10 with the items "Item_0".."Item_19";
// - the notice 3355: the button 77 (tag 0, "Text") and the title 22;
// - the season end 3377: the buttons 5 (tag 0) and 2334 (tag 1, "Text"), the title ("Text" of
//   17) and the body 11.
#include "game/ui/LayerPanel.h"

namespace game {

class LayerFarmPassVipOffer : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 3344;
    static constexpr int kBuyEntry = 1048;
    static constexpr int kTextEntry = 11;
    static constexpr int kLineEntry = 87;
    static constexpr int kTitleTextEntry = 22;
    static constexpr int kListEntry = 10;
    static constexpr int kBuyTag = 1;
    static constexpr int kTitleRow = 135;
    static constexpr int kTextRow = 136;
    static constexpr int kLineRow = 137;
    static constexpr int kUnlockRow = 133;
    static constexpr const char* kPrice = " $0.99";

    ENGINE_CREATE_FUNC(LayerFarmPassVipOffer)
    bool init() override;
    const char* typeName() const override { return "LayerFarmPassVipOffer"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;
};

// Its set-up (and its button) start the VIP track at stage 0.
class LayerFarmPassVipBought : public LayerPanel {
public:
    static constexpr const char* kVipCollectKey = "flower_vcollect_index";
    static constexpr int kLayoutEntry = 3355;
    static constexpr int kOkEntry = 77;
    static constexpr int kTitleTextEntry = 22;
    static constexpr int kOkRow = 3;
    static constexpr int kTitleRow = 17;

    ENGINE_CREATE_FUNC(LayerFarmPassVipBought)
    bool init() override;
    const char* typeName() const override { return "LayerFarmPassVipBought"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;
};

// Either button marks the season end answered and opens the pass, whose closing then starts
// the next season.
class LayerFarmPassSeasonEnd : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 3377;
    static constexpr int kGoEntry = 2334;
    static constexpr int kTitleBoxEntry = 17;
    static constexpr int kBodyEntry = 11;
    static constexpr int kGoTag = 1;
    static constexpr int kGoRow = 140;
    static constexpr int kTitleRow = 138;
    static constexpr int kBodyRow = 139;
    static constexpr int kBodyLines = 5;

    ENGINE_CREATE_FUNC(LayerFarmPassSeasonEnd)
    bool init() override;
    const char* typeName() const override { return "LayerFarmPassSeasonEnd"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;
};

}  // namespace game
