#pragma once
// The dream board's bonus-dice popup: the dice owed for a comeback after two days (one) or for
// the day's first dice pack (five), with the claim button. The rules keep the owed dice until
// the claim pays them with the mark cleared in one batch, so a popup closed by a kill shows again
// at the next opening and a claim tapped twice pays once. `claimed` runs once the dice are paid
// (the board shows its new count), before the popup closes.
//
// Layout (layout-name entry kLayoutEntry): under the panel "title", "message", "amount" and the
// claim button "btn_claim" with its "Text".
#include <functional>

#include "game/ui/LayerPanel.h"

namespace game {

class LayerDreamBoardBonusDice : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 552;
    static constexpr const char* kNodeName = "LayerDreamBoardBonusDice";
    static constexpr int kOpenLastFrame = 20;
    static constexpr int kTitleRow = 553;
    static constexpr int kComebackRow = 554;
    static constexpr int kPurchaseRow = 555;
    static constexpr int kClaimRow = 556;
    static constexpr int kMessageLines = 2;
    // The purchase's bonus; fewer dice are the comeback's.
    static constexpr int kPurchaseDice = 5;

    static LayerDreamBoardBonusDice* create(int dice, std::function<void()> claimed);
    const char* typeName() const override { return "LayerDreamBoardBonusDice"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    int shownDice() const { return dice_; }
    engine::Widget* claimButton() const { return claimButton_; }

private:
    bool initWith(int dice, std::function<void()> claimed);

    int dice_ = 0;
    engine::Widget* claimButton_ = nullptr;
    std::function<void()> claimed_;
};

}  // namespace game
