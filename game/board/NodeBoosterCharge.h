#pragma once
// The four color gauges beside the shooter. Removing bubbles of red, blue, green or yellow
// charges the matching gauge; a full gauge, when pressed, arms its special ball on the
// gameplay layer. A gauge is used only when the level gives it a fill value.
#include <array>

#include "engine/core/Node.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/Widget.h"
#include "game/level/BubbleColors.h"

namespace engine {
class LoadingBar;
}

namespace game {

class NodeBoosterCharge : public engine::Node {
public:
    static constexpr int kGaugeCount = 4;
    static constexpr int kLayoutEntry = 122;
    static constexpr int kGaugeHolderEntry = 124;
    static constexpr int kGaugeEntry = 125;  // followed by the gauge index
    static constexpr int kBarEntry = 129;
    static constexpr int kFullEffectEntry = 130;
    static constexpr int kFullEffectTimelineEntry = 131;
    static constexpr int kButtonEntry = 20;
    static constexpr float kFull = 100.0f;
    static constexpr const char* kFullSound = "kvx_can_drought";
    static constexpr const char* kReleaseSound = "kvx_cai_cool";

    // Gauge of a color: red 0, blue 1, green 2, yellow 3; -1 for the others.
    static int gaugeForColor(BubbleColors color);
    // The ball a full gauge arms (the booster-ball slot): fire, water, green, water.
    static int ballSlotForGauge(int gauge);

    ENGINE_CREATE_FUNC(NodeBoosterCharge)
    bool init() override;
    const char* typeName() const override { return "NodeBoosterCharge"; }

    bool chargeGaugeByColor(BubbleColors color, const engine::Vec2& from, int amount);
    bool fillGaugeByColor(BubbleColors color, const engine::Vec2& from);
    void chargeFirstGaugeFrom(const engine::Vec2& from);
    void chargeThirdGauge();
    void clearThirdGauge();
    void emptyAllGauges();
    void refreshView();
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type);

    bool isEnabled(int gauge) const;
    float value(int gauge) const { return inRange(gauge) ? gauges_[static_cast<size_t>(gauge)].value : 0.0f; }
    engine::Node* gaugeNode(int gauge) const {
        return inRange(gauge) ? gauges_[static_cast<size_t>(gauge)].node : nullptr;
    }
    engine::Widget* button(int gauge) const {
        return inRange(gauge) ? gauges_[static_cast<size_t>(gauge)].button : nullptr;
    }

private:
    struct Gauge {
        float value = 0;
        engine::Node* node = nullptr;
        engine::LoadingBar* bar = nullptr;
        engine::Node* fullEffect = nullptr;
        engine::Widget* button = nullptr;
    };
    static bool inRange(int gauge) { return gauge >= 0 && gauge < kGaugeCount; }
    bool refuses(int gauge) const;
    // The gauge's place in this node's space, and a world point brought into it.
    engine::Vec2 gaugePoint(int gauge) const;
    engine::Vec2 local(const engine::Vec2& world) const { return convertToNodeSpace(world); }
    // Runs the bar to `to` after `wait` in `seconds`; on arrival the full look follows when
    // the gauge went from below full to full.
    void runBar(int gauge, float wait, float seconds, float to, bool crossed);
    void flyParticle(const char* plist, const engine::Vec2& from, const engine::Vec2& to, float seconds, float delay);

    engine::Node* layout_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    std::array<Gauge, kGaugeCount> gauges_{};
};

}  // namespace game
