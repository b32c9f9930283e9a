#pragma once
// The popup of a paid free-coins video: the three goods of the offer that was paid, which then
// fly to the lobby's coin counter. The goods are credited before the popup opens
// (FreeCoinsViews::payVideo); the flights only show them coming.
//
// Layout (layout-name entries): the root of entry 1136, its entry 1 dimmed; the body is entry
// 4 of entry 3 with the caption (458), the title ("Text" of 17) and the reward places (1044
// followed by 1..3).
#include <array>

#include "game/rewards/FreeCoinsViews.h"
#include "game/ui/LayerPanel.h"

namespace game {

class LayerFreeCoinsReward : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 1136;
    static constexpr int kCaptionEntry = 458;
    static constexpr int kPlaceEntry = 1044;
    static constexpr int kTitleRow = 26;
    static constexpr int kCaptionRow = 27;
    static constexpr float kFlightDelay = 1.5f;
    static constexpr const char* kNodeName = "LayerFreeCoinsReward";

    ENGINE_CREATE_FUNC(LayerFreeCoinsReward)
    bool init() override;
    const char* typeName() const override { return "LayerFreeCoinsReward"; }
    // No buttons: the popup goes by itself once its goods have flown.
    void onButtonTouch(engine::Ref*, engine::TouchEventType) override {}

    const FreeCoinsViews::Offer& rewards() const { return rewards_; }
    bool hasFlown() const { return flown_; }

private:
    void flyRewards();

    FreeCoinsViews::Offer rewards_;
    std::array<engine::Node*, FreeCoinsViews::kSlots> places_{};
    bool flown_ = false;
};

}  // namespace game
