#pragma once
// The level-failed panel. For now only its least form: the count of bubbles the level started
// with, which the board sets when it builds, and a panel that the quit-level warning can add
// (showing it means the level is lost); the level screens build the panel.
#include "engine/core/Scene.h"

namespace game {

class LayerLevelFailed : public engine::Layer {
public:
    // The node name it is added under.
    static constexpr const char* kNodeName = "LayerLose";

    static int initialBubbleCount;

    ENGINE_CREATE_FUNC(LayerLevelFailed)
    const char* typeName() const override { return "LayerLevelFailed"; }
};

}  // namespace game
