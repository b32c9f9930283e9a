#pragma once
// The magical sale. For now only its least form: its stored configuration (four slots in
// "magical_sale_config"), the reset after a purchase, the redraw of an open sale panel and
// the purchase popup; the shop builds the rest.
// Also the run clock and the reset of a new run that the event scheduler uses, and the
// arrival-popup test and its mark (never due yet).
#include <vector>

#include "engine/core/Scene.h"
#include "game/base/TimedRun.h"

namespace game {

class LayerMagicalSale : public engine::Layer, public TimedRun<LayerMagicalSale> {
public:
    static constexpr const char* kConfigKey = "magical_sale_config";
    static constexpr size_t kConfigSlots = 4;

    static std::vector<int> configs;
    static void loadConfig();
    static void saveConfig();
    // The four slots become 0.
    static void reset();

    static constexpr const char* kEndTimeKey = "magical_sale_endtime";
    static constexpr int kRunSeconds = 172800;
    // Whether the panel is due as an arrival popup; the event decides (for now never).
    static bool shouldShow() { return false; }
    // Records that the panel opened by itself, for the rest of its period.
    static void markShown() {}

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
