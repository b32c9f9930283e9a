#pragma once
// The jigsaw event. For now only its least form: the redraw the purchase delivery asks of
// an open event panel, and the purchase-complete popup with the grant of the dice pack of
// `buyIndex` (the purchase message code 87..89); the event builds both.
// Also the run clock and the reset of a new run that the event scheduler uses.
#include "engine/core/Scene.h"
#include "game/base/TimedRun.h"

namespace game {

class LayerJigsawEvent : public engine::Layer, public TimedRun<LayerJigsawEvent> {
public:
    static constexpr const char* kEndTimeKey = "jigsaw_endtime";
    static constexpr int kRunSeconds = 86400;
    // Prepares the event's own state for a new run (called right after a start); the event
    // fills it in.
    static void reset() {}

    ENGINE_CREATE_FUNC(LayerJigsawEvent)
    const char* typeName() const override { return "LayerJigsawEvent"; }
    virtual void refreshView() {}
};

class LayerJigsawComplete : public engine::Layer {
public:
    // The goods of a bought product (the purchase message code's product id). The purchase
    // delivery calls this before it creates the popup, so the goods are granted even when the
    // popup cannot be made; the popup only shows them. Nothing is granted yet: the goods are
    // built with the jigsaw event.
    static void grantPurchase(int product);
    static int buyIndex;
    ENGINE_CREATE_FUNC(LayerJigsawComplete)
    const char* typeName() const override { return "LayerJigsawComplete"; }
};

}  // namespace game
