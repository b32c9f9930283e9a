#pragma once
// Free coins for videos. For now only its least form: the lobby icon (hidden), the panel the
// icon opens, the re-roll a watched video asks of an open panel and the reward popup; the
// feature's own issue builds the views, the offer and the panels.
#include "engine/core/Scene.h"
#include "game/ui/FeatureIcon.h"

namespace game {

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

GAME_HIDDEN_FEATURE_ICON(FreeCoinsIcon)

}  // namespace game
