#pragma once
// The jigsaw event's layer. For now only its least form: the redraw the purchase delivery asks
// of an open event panel; the event builds the layer.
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

}  // namespace game
