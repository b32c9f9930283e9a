#pragma once
// The landmark's reward at the end of the journey path: the big coin prize plus the pot the
// chests filled, counted up with a rolling number. The claim pays it and starts the next lap
// in one stored step (BoardJourneyRules::claimLandmarkReward), so a kill before the restart
// notice neither loses nor repeats it; the coins' flight only shows them. Then the restart
// notice follows.
//
// Layout (layout-name entries): kLayoutEntry; under the panel the title (22), the claim button
// (77, its label 1453), the message (80), the amount (1456) and the node the rolling runs on (241).
#include "game/ui/LayerPanel.h"

namespace engine {
class Text;
}

namespace game {

class LayerBoardJourneyReward : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 1445;
    static constexpr int kOpenLastFrame = 250;
    static constexpr int kClosingFirstFrame = 255;
    static constexpr int kClosingLastFrame = 290;
    static constexpr int kRollSteps = 100;
    static constexpr float kSettleSeconds = 29.0f / 12.0f;
    static constexpr float kSettleSoundToAmountSeconds = 0.75f;
    static constexpr float kClosingAfterClaimSeconds = 1.5f;
    static constexpr float kNoticeAfterClosingSeconds = 7.0f / 12.0f;

    static LayerBoardJourneyReward* create();
    bool init() override;
    const char* typeName() const override { return "LayerBoardJourneyReward"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    engine::Widget* claimButton() const { return claim_; }
    engine::Text* amountText() const { return amount_; }
    bool hasClaimed() const { return claimed_; }
    int paidCoins() const { return paid_; }

private:
    void rollStep();
    void showAmount(int coins, bool plus);

    engine::Widget* claim_ = nullptr;
    engine::Text* amount_ = nullptr;
    int rolled_ = 0;
    bool claimed_ = false;
    int paid_ = 0;
};

}  // namespace game
