#pragma once
// Progression panels the lobby opens or hosts. For now only their least form: the daily
// reward, the villa guide, the farm pass's season end, the room-building area and the
// free-coins panels; each feature builds its own.
#include "engine/core/Scene.h"

namespace game {

class LayerDailyReward : public engine::Layer {
public:
    static bool shouldShow() { return false; }
    ENGINE_CREATE_FUNC(LayerDailyReward)
    const char* typeName() const override { return "LayerDailyReward"; }
};

class LayerVillaGuide : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerVillaGuide)
    const char* typeName() const override { return "LayerVillaGuide"; }
    void show(int step) { step_ = step; }
    int step() const { return step_; }

private:
    int step_ = 0;
};

class LayerFarmPassSeasonEnd : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerFarmPassSeasonEnd)
    const char* typeName() const override { return "LayerFarmPassSeasonEnd"; }
};

// The room-building area behind the lobby before the villa opens.
class LayerBuildArea : public engine::Layer {
public:
    // The build-button guide was not shown and more than one item can be built (for now never).
    static bool isButtonGuideDue() { return false; }
    ENGINE_CREATE_FUNC(LayerBuildArea)
    const char* typeName() const override { return "LayerBuildArea"; }
    void enterEditing() { editing_ = true; }
    void leaveEditing() { editing_ = false; }
    bool isEditing() const { return editing_; }

private:
    bool editing_ = false;
};

class LayerFreeCoins : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerFreeCoins)
    const char* typeName() const override { return "LayerFreeCoins"; }
    void rollRewards(float) {}
};

class LayerFreeCoinsReward : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerFreeCoinsReward)
    const char* typeName() const override { return "LayerFreeCoinsReward"; }
};

}  // namespace game
