#pragma once
// The tip box of the in-level aim guides. For now only its least form: a node the board shows
// and hides; the level screens build its text and pointer.
#include "engine/core/Scene.h"

namespace game {

class LayerGuideTip : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerGuideTip)
    bool init() override {
        if (!Layer::init()) return false;
        setVisible(false);
        return true;
    }
    const char* typeName() const override { return "LayerGuideTip"; }
};

}  // namespace game
