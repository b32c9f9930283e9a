#pragma once
// The reward of a finished area: its eight rewards shown in their slots, collected by one
// button, after which the popup goes, the lobby leaves build mode and the rewards jump to the
// top of the lobby. After the first area, once they have landed, a new lobby comes up showing
// the second.
//
// The rewards are paid when the popup opens, by BuildProgress::payAreaReward (one store batch
// with the area's paid mark); the popup only opens while that payment is due, so a second
// open, a relaunch or a close during the flights pays nothing more.
//
// Layout (layout-name entries): root kLayoutEntry with entry 1 dimmed; in the panel (4 of 3):
// the title ("Text" of 17), the caption kCaptionEntry, the slots kSlotEntry followed by 0..7
// and the collect button kCollectEntry (tag 0, "Text").
#include <array>

#include "game/building/BuildProgress.h"
#include "game/ui/LayerPanel.h"

namespace game {

class LayerBuildReward : public LayerPanel {
public:
    static constexpr const char* kNodeName = "LayerBuildReward";
    static constexpr int kLayoutEntry = 3516;
    static constexpr int kSlotEntry = 3517;
    static constexpr int kCollectEntry = 3518;
    static constexpr int kCaptionEntry = 3519;
    static constexpr int kCollectTag = 0;
    static constexpr int kOpenLastFrame = 20;
    static constexpr float kSlotScale = 0.85f;
    // The collect button takes a tap from then on.
    static constexpr float kCollectReadySeconds = 1.0f;
    static constexpr float kFlightSeconds = 0.7f;
    // The sparkle where each collected reward lands.
    static constexpr const char* kLandingSparkle = "advanced/vlk_gui_linear.plist";
    static constexpr int kSlots = static_cast<int>(BuildProgress::kAreaRewards.size());

    // The popup of the area's reward when it is due, paid as it opens; null otherwise.
    static LayerBuildReward* open(int area);

    const char* typeName() const override { return "LayerBuildReward"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    int area() const { return area_; }
    engine::Node* slot(int k) const { return k >= 0 && k < kSlots ? slots_[static_cast<size_t>(k)] : nullptr; }
    engine::Widget* collectButton() const { return collect_; }

private:
    bool initWithArea(int area);
    void collect();

    int area_ = 0;
    std::array<engine::Node*, kSlots> slots_{};
    engine::Widget* collect_ = nullptr;
};

}  // namespace game
