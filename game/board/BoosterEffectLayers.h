#pragma once
// Small layers the gameplay layer adds over the board for one booster effect each: the
// lightning strikes, the flight of the pre-level special bubbles and the award of extra
// shots, which feeds the shots-left ring one bubble at a time. Each works without its layout
// (missing art leaves the effect invisible but its timing and its result unchanged).
#include <string>

#include "engine/core/Scene.h"
#include "engine/layout/Timeline.h"

namespace engine {
class Text;
}

namespace game {

class LayerLightningEffect : public engine::Layer {
public:
    static constexpr int kLayoutEntry = 113;
    static constexpr int kStrikeEntry = 116;
    static constexpr int kShakeRounds = 30;
    static constexpr float kShakeStep = 1.0f / 12.0f;
    static constexpr float kStrikeSeconds = 0.55f;

    ENGINE_CREATE_FUNC(LayerLightningEffect)
    bool init() override;
    const char* typeName() const override { return "LayerLightningEffect"; }

    // A strike at `position` (layer space) and a shake of the board that ends at (0, 0).
    void strikeAt(const engine::Vec2& position);

private:
    void shakeBoard();
    engine::RefPtr<engine::Timeline> timeline_;
};

// The three specials of the last pre-level booster fly from the shooter to their bubbles.
class LayerPreLevelBoosterFly : public engine::Layer {
public:
    static constexpr float kFlightSeconds = 1.0f;

    ENGINE_CREATE_FUNC(LayerPreLevelBoosterFly)
    const char* typeName() const override { return "LayerPreLevelBoosterFly"; }

    // Special k (0 fire, 1 water, 2 green) flies to `target` (layer space) in one second.
    void sendSpecial(int k, const engine::Vec2& target);
};

class LayerExtraBubblesAward : public engine::Layer {
public:
    static constexpr int kLayoutEntry = 3139;
    static constexpr int kPanelEntry = 177;
    static constexpr int kLabelEntry = 43;
    static constexpr int kSlotsEntry = 3145;
    static constexpr int kSlotEntry = 3146;  // followed by the slot index
    static constexpr const char* kOpenSound = "kvx_pla_compile";

    ENGINE_CREATE_FUNC(LayerExtraBubblesAward)
    bool init() override;
    const char* typeName() const override { return "LayerExtraBubblesAward"; }

    // Shows "+n" and flies n bubbles into the shooter; each arrival adds one shot. With n < 1
    // nothing flies and the layer goes after 2/3 s.
    void playAddBubbles(int n);

    engine::Text* label() const { return label_; }
    int slotCount() const { return slotCount_; }

private:
    void arrive(int i, int n);
    void finish();

    engine::Node* layout_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::Node* panel_ = nullptr;
    engine::Node* slots_ = nullptr;
    engine::Text* label_ = nullptr;
    int slotCount_ = 3;
};

}  // namespace game
