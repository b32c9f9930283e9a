#pragma once
// Small layers the gameplay layer adds over the board for one booster effect each: the
// lightning strikes, the flight of the pre-level special bubbles, the flight of the elves that
// put the extra-shots overlays on bubbles and the award of extra shots, which feeds the
// shots-left ring one bubble at a time. Each works without its layout (missing art leaves the
// effect invisible but its timing and its result unchanged).
//
// They act on the gameplay layer they are added to (their parent) and on nothing else, so a
// layer that is not on a board only shows its effect.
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

// The elves fly from the layout's start node to a point in one second, shrinking on the way,
// and burst there. The layer stays until its caller removes it (it may send several flights).
class LayerElvesEffect : public engine::Layer {
public:
    static constexpr int kLayoutEntry = 1573;
    static constexpr int kStartEntry = 1576;
    static constexpr float kFlightSeconds = 1.0f;
    static constexpr const char* kSkeletonName = "elves";
    static constexpr const char* kSkeletonFile = "sus_young/sus_intersection/elves.skel";
    static constexpr const char* kAtlasFile = "sus_young/sus_intersection/elves.atlas";
    static constexpr const char* kBurstLayout = "zoo/univ_lend.csb";

    ENGINE_CREATE_FUNC(LayerElvesEffect)
    bool init() override;
    const char* typeName() const override { return "LayerElvesEffect"; }

    // One flight to `target` (layer space).
    void playAt(const engine::Vec2& target);
    // Where the elves set off, in layer space (the shooter when the layout has no start node).
    engine::Vec2 startPoint() const;

private:
    engine::Node* layout_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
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
