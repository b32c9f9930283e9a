#pragma once
// The treasure express's panel and its purchase-complete popup. For now only their least form:
// the redraw of an open panel and the popup the delivery adds after it granted the bought
// train (TreasureExpressRules holds the run, the state and the grants).
#include "engine/core/Scene.h"

namespace game {

class LayerTreasureExpress : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerTreasureExpress)
    const char* typeName() const override { return "LayerTreasureExpress"; }
    virtual void refreshView() {}
};

class LayerTreasureExpressComplete : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerTreasureExpressComplete)
    const char* typeName() const override { return "LayerTreasureExpressComplete"; }
};

}  // namespace game
