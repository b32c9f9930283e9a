#pragma once
// The mailbox popup, opened by the settings panel.
#include "engine/core/Scene.h"
#include "game/ui/PanelDirectory.h"

namespace game {

class LayerMailbox : public engine::Layer {
public:
    // The node name the settings panel adds it under.
    static constexpr const char* kNodeName = kMailboxNodeName;

    ENGINE_CREATE_FUNC(LayerMailbox)
    const char* typeName() const override { return "LayerMailbox"; }
};

}  // namespace game
