#pragma once
// The rotating sale's five offer panels. For now only their least form: the lobby can open
// each panel by its id.
#include "engine/core/Scene.h"

namespace game {

class LayerSuperSale : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerSuperSale)
    const char* typeName() const override { return "LayerSuperSale"; }
};
class SaleOfferPage : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(SaleOfferPage)
    const char* typeName() const override { return "SaleOfferPage"; }
};
class LayerSeasonalOffer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerSeasonalOffer)
    const char* typeName() const override { return "LayerSeasonalOffer"; }
};
class SliderOfferLayerB : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(SliderOfferLayerB)
    const char* typeName() const override { return "SliderOfferLayerB"; }
};
class SliderOfferLayerA : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(SliderOfferLayerA)
    const char* typeName() const override { return "SliderOfferLayerA"; }
};

}  // namespace game
