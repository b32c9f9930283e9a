#pragma once
// The wonder deals. For now only their least form: the redraw of an open deals panel and
// the popup with the grant of the bought deal; the shop builds both.
// Also the run clock and the reset of a new run that the event scheduler uses, and the
// arrival-popup test and its mark (never due yet).
#include "engine/core/Scene.h"
#include "game/base/TimedRun.h"

namespace game {

class LayerWonderDeals : public engine::Layer, public TimedRun<LayerWonderDeals> {
public:
    static constexpr const char* kEndTimeKey = "wonder_deals_endtime";
    static constexpr int kRunSeconds = 172800;
    // Prepares the event's own state for a new run (called right after a start); the event
    // fills it in.
    static void reset() {}
    // Whether the panel is due as an arrival popup; the event decides (for now never).
    static bool shouldShow() { return false; }
    // Records that the panel opened by itself, for the rest of its period.
    static void markShown() {}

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
