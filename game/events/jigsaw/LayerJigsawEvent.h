#pragma once
// The jigsaw event. For now only its least form: the redraw the purchase delivery asks of
// an open event panel, and the purchase-complete popup with the grant of the dice pack of
// `buyIndex` (the purchase message code 87..89); the event builds both.
#include "engine/core/Scene.h"
#include "game/events/jigsaw/JigsawRules.h"

namespace game {

class LayerJigsawEvent : public engine::Layer {
public:
    static constexpr int kRunSeconds = JigsawRules::kRunSeconds;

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
