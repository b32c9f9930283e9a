#pragma once
// The leave-level confirmation. For now only its least form, so that the pause button and the
// settings panel can open it; the level screens build the panel itself.
#include "engine/core/Scene.h"

namespace game {

class LayerQuitLevelConfirm : public engine::Layer {
public:
    // The node name it is added under.
    static constexpr const char* kNodeName = "LayerQuitLevel";
    // Set once the confirmation has been shown in this level; the play screen clears it.
    static inline bool hasPlayed = false;

    ENGINE_CREATE_FUNC(LayerQuitLevelConfirm)
    const char* typeName() const override { return "LayerQuitLevelConfirm"; }
};

}  // namespace game
