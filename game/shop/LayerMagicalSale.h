#pragma once
// The magical sale. For now only its least form: its stored configuration (four slots in
// "magical_sale_config"), the reset after a purchase, the redraw of an open sale panel and
// the purchase popup; the shop builds the rest.
#include <vector>

#include "engine/core/Scene.h"

namespace game {

class LayerMagicalSale : public engine::Layer {
public:
    static constexpr const char* kConfigKey = "magical_sale_config";
    static constexpr size_t kConfigSlots = 4;

    static std::vector<int> configs;
    static void loadConfig();
    static void saveConfig();
    // The four slots become 0.
    static void reset();

    ENGINE_CREATE_FUNC(LayerMagicalSale)
    const char* typeName() const override { return "LayerMagicalSale"; }
    virtual void refreshView() {}
};

class LayerMagicalSaleComplete : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerMagicalSaleComplete)
    const char* typeName() const override { return "LayerMagicalSaleComplete"; }
};

}  // namespace game
