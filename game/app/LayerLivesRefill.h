#pragma once
// The lives refill popup, shown when no life is left and no unlimited window runs. For now
// only its least form, so that the lives widget can open it; the popup itself (countdown,
// refill for an item or coins) is built with the common popups.
#include "engine/core/Scene.h"

namespace game {

class LayerLivesRefill : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerLivesRefill)
    const char* typeName() const override { return "LayerLivesRefill"; }
};

}  // namespace game
