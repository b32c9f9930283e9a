#pragma once
// The wonder deals. For now only their least form: the redraw of an open deals panel and
// the popup with the grant of the bought deal; the shop builds both.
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
    // The goods of a bought product (the purchase message code's product id). The purchase
    // delivery calls this before it creates the popup, so the goods are granted even when the
    // popup cannot be made; the popup only shows them. Nothing is granted yet: the goods are
    // built with the wonder deals.
    static void grantPurchase(int product);
    ENGINE_CREATE_FUNC(LayerWonderDealsComplete)
    const char* typeName() const override { return "LayerWonderDealsComplete"; }
};

}  // namespace game
