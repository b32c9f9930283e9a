#pragma once
// The villa guide. For now only its least form: the overlay the arrival popups add and start
// at a step; the villa's issue builds the three steps.
#include "engine/core/Scene.h"

namespace game {

class LayerVillaGuide : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerVillaGuide)
    const char* typeName() const override { return "LayerVillaGuide"; }
    void show(int step) { step_ = step; }
    int step() const { return step_; }

private:
    int step_ = 0;
};

}  // namespace game
