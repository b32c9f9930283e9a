#pragma once
// The video x2 offer. For now only its least form: the arrival test (never due yet), the offer
// panel and the reward popup that the lobby adds once the video was watched; the shop builds
// them.
#include "engine/core/Scene.h"

namespace game {

class LayerVideoOffer : public engine::Layer {
public:
    static bool shouldShow() { return false; }
    ENGINE_CREATE_FUNC(LayerVideoOffer)
    const char* typeName() const override { return "LayerVideoOffer"; }
};

class LayerVideoOfferReward : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerVideoOfferReward)
    const char* typeName() const override { return "LayerVideoOfferReward"; }
};

}  // namespace game
