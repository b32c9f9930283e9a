#pragma once
// The dream board's random-gift popup: what the gift square gave, its picture and amount, with
// sparkles bursting behind it. The throw paid the gift when it was tapped (stored with the
// throw), so the popup only shows it: its claim sends the picture flying once (`claimed`, with
// the point in the host it leaves from) and closes; a second tap, or a close before the claim,
// pays nothing more.
//
// Layout (layout-name entry kLayoutEntry): under the panel "title", "message", "particles" (the
// burst's holder), "item" (the picture's holder), "amount" and the claim button "btn_claim"
// ("Text").
#include <functional>

#include "engine/core/Math.h"
#include "game/events/dream_board/DreamBoardRules.h"
#include "game/ui/LayerPanel.h"

namespace game {

class LayerDreamGiftPopup : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 563;
    static constexpr const char* kNodeName = "dream_gift_popup";
    static constexpr int kZOrder = 10;
    static constexpr int kOpenLastFrame = 20;
    static constexpr int kTitleRow = 558;
    static constexpr int kMessageRow = 559;
    static constexpr int kClaimRow = 457;
    static constexpr const char* kBurst = "dream_board/gift_burst.plist";
    static constexpr float kItemScale = 1.2f;

    using Claimed = std::function<void(const engine::Vec2& from)>;
    // The popup over `host` (at kZOrder, named kNodeName) unless one is open there: null then.
    static LayerDreamGiftPopup* open(engine::Node& host, const DreamBoardRules::Reward& reward, Claimed claimed);
    static LayerDreamGiftPopup* create(const DreamBoardRules::Reward& reward, Claimed claimed);
    const char* typeName() const override { return "LayerDreamGiftPopup"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    const DreamBoardRules::Reward& shownReward() const { return reward_; }
    engine::Widget* claimButton() const { return claimButton_; }
    bool isClaimed() const { return claimedOnce_; }

private:
    bool initWith(const DreamBoardRules::Reward& reward, Claimed claimed);
    void burst();

    DreamBoardRules::Reward reward_;
    Claimed claimed_;
    engine::Widget* claimButton_ = nullptr;
    engine::Node* item_ = nullptr;
    bool claimedOnce_ = false;
};

}  // namespace game
