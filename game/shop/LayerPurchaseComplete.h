#pragma once
// The purchase-complete popup of the five sale offers. For now only its least form; the shop
// builds what it shows. `type` selects the offer: 0 super sale, 1 offer page, 2 seasonal
// offer, 3 slider offer B, 4 slider offer A.
#include "engine/core/Scene.h"

namespace game {

class LayerPurchaseComplete : public engine::Layer {
public:
    static int type;
    ENGINE_CREATE_FUNC(LayerPurchaseComplete)
    const char* typeName() const override { return "LayerPurchaseComplete"; }
};

}  // namespace game
