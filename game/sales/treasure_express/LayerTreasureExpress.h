#pragma once
// The treasure express offer. For now only its least form: the redraw of an open event panel
// and the completion popup with the grant of the bought wagons; the shop builds both.
// Also the run clock and the reset of a new run that the event scheduler uses.
#include "engine/core/Scene.h"
#include "game/base/TimedRun.h"

namespace game {

class LayerTreasureExpress : public engine::Layer, public TimedRun<LayerTreasureExpress> {
public:
    static constexpr const char* kEndTimeKey = "treasure_express_endtime";
    static constexpr int kRunSeconds = 86400;
    // Prepares the event's own state for a new run (called right after a start); the event
    // fills it in.
    static void reset() {}

    ENGINE_CREATE_FUNC(LayerTreasureExpress)
    const char* typeName() const override { return "LayerTreasureExpress"; }
    virtual void refreshView() {}
};

class LayerTreasureExpressComplete : public engine::Layer {
public:
    // The goods of a bought product (the purchase message code's product id). The purchase
    // delivery calls this before it creates the popup, so the goods are granted even when the
    // popup cannot be made; the popup only shows them. Nothing is granted yet: the goods are
    // built with the treasure express offers.
    static void grantPurchase(int product);
    ENGINE_CREATE_FUNC(LayerTreasureExpressComplete)
    const char* typeName() const override { return "LayerTreasureExpressComplete"; }
};

}  // namespace game
