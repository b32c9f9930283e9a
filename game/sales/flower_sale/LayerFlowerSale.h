#pragma once
// The flower sale. For now only its least form: its stored configuration, the goods of a
// bundle (its coins and the items the player chose), the purchase count, the redraw of an
// open sale panel and the purchase popup; the shop builds the rest.
// Also the run clock and the reset of a new run that the event scheduler uses, and the
// arrival-popup test and its mark (never due yet).
//
// Stored: "flower_sale_config", 13 entries joined by "*": entry 3 x b + s the option chosen
// for slot s of bundle b (-1 none), entry 9 + b the purchases of bundle b, entry 12 the times
// the panel opened by itself.
#include <vector>

#include "engine/core/Scene.h"
#include "game/base/GameItem.h"
#include "game/base/TimedRun.h"

namespace game {

class LayerFlowerSale : public engine::Layer, public TimedRun<LayerFlowerSale> {
public:
    static constexpr const char* kConfigKey = "flower_sale_config";
    static constexpr size_t kConfigSlots = 13;
    static constexpr int kBundles = 3;

    static std::vector<int> configs;
    static void loadConfig();
    static void saveConfig();

    // Slots of a bundle, coins included: 3 for bundles 0 and 1, 4 for bundle 2.
    static int slotCount(int bundle);
    // Slot 0 is the bundle's coins; slots 1..3 the option chosen for choice slot k - 1. A
    // bundle, slot or choice that does not exist (none chosen yet) gives {none, 0}.
    static Item slotItem(int bundle, int slot);
    static void addBundlePurchase(int bundle);

    static constexpr const char* kEndTimeKey = "flower_sale_endtime";
    static constexpr int kRunSeconds = 86400;
    // Prepares the event's own state for a new run (called right after a start); the event
    // fills it in.
    static void reset() {}
    // Whether the panel is due as an arrival popup; the event decides (for now never).
    static bool shouldShow() { return false; }
    // Records that the panel opened by itself, for the rest of its period.
    static void markShown() {}

    ENGINE_CREATE_FUNC(LayerFlowerSale)
    const char* typeName() const override { return "LayerFlowerSale"; }
    virtual void refreshView() {}
};

// The popup listing the bundle just bought (`buyIndex`, 0..2).
class LayerFlowerSaleComplete : public engine::Layer {
public:
    static int buyIndex;
    ENGINE_CREATE_FUNC(LayerFlowerSaleComplete)
    const char* typeName() const override { return "LayerFlowerSaleComplete"; }
};

}  // namespace game
