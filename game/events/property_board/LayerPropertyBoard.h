#pragma once
// The property board's full-screen layer. Its state and rules are PropertyBoardRules; for now
// the layer is still empty.
#include "engine/core/Scene.h"

namespace game {

class LayerPropertyBoard : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerPropertyBoard)
    const char* typeName() const override { return "LayerPropertyBoard"; }
};

}  // namespace game
