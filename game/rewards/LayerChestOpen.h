#pragma once
// The chest opening panel. For now only its least form, so that the chest icons can open it:
// it remembers which chest it shows; the lobby builds the opening and the rewards it grants.
#include "engine/core/Scene.h"
#include "game/ui/PanelDirectory.h"

namespace game {

class LayerChestOpen : public engine::Layer {
public:
    // The node name the chest icons add it under.
    static constexpr const char* kNodeName = kChestOpenNodeName;

    ENGINE_CREATE_FUNC(LayerChestOpen)
    const char* typeName() const override { return "LayerChestOpen"; }

    // Non-zero shows the purple (star) chest, 0 the blue (level) chest.
    void setChestKind(int purple) { purple_ = purple != 0; }
    bool isPurple() const { return purple_; }

private:
    bool purple_ = false;
};

}  // namespace game
