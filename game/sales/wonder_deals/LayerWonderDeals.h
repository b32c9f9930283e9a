#pragma once
// The wonder deals' panel and the popup of a bought deal, still in their least form: the
// redraw of an open panel and the popup the delivery adds. The run, the deals and their grants
// are WonderDealsRules'.
#include "engine/core/Scene.h"

namespace game {

class LayerWonderDeals : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerWonderDeals)
    const char* typeName() const override { return "LayerWonderDeals"; }
    virtual void refreshView() {}
};

class LayerWonderDealsComplete : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerWonderDealsComplete)
    const char* typeName() const override { return "LayerWonderDealsComplete"; }
};

}  // namespace game
