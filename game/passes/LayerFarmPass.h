#pragma once
// The farm pass. For now only its least form: the VIP purchase of the current season, the
// redraw of an open pass panel, and the notice shown after the purchase; the lobby builds
// the pass itself.
#include <string>

#include "engine/core/Scene.h"
#include "game/ui/FeatureIcon.h"

namespace game {

class LayerFarmPass : public engine::Layer {
public:
    static constexpr const char* kSeasonKey = "flower_show_index";
    static constexpr const char* kVipKeyPrefix = "flower_vip";

    // The current season s (stored "flower_show_index", default 0).
    static int season();
    static std::string vipKey(int season);
    // "flower_vip" + season = 1.
    static void setVip();
    static bool isVip();

    // The season is over once the current level is above season x 200 + 200.
    static bool isSeasonOver();

    ENGINE_CREATE_FUNC(LayerFarmPass)
    const char* typeName() const override { return "LayerFarmPass"; }
    virtual void refreshView() {}
};

// The notice after the VIP track was bought; its set-up starts the VIP track.
class LayerFarmPassVipBought : public engine::Layer {
public:
    static constexpr const char* kVipCollectKey = "flower_vcollect_index";
    ENGINE_CREATE_FUNC(LayerFarmPassVipBought)
    // Stores "flower_vcollect_index" = 0.
    bool init() override;
    const char* typeName() const override { return "LayerFarmPassVipBought"; }
};

// The popup of a season that is over (the arrival popups add it).
class LayerFarmPassSeasonEnd : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerFarmPassSeasonEnd)
    const char* typeName() const override { return "LayerFarmPassSeasonEnd"; }
};

GAME_HIDDEN_FEATURE_ICON(FarmPassIcon)

}  // namespace game
