#pragma once
// The shell tower's layer. For now only its least form: an empty layer that nothing opens yet;
// the event's state and rules are ShellTowerRules, its won level's strip
// ShellTowerWinTicketsPanel.
#include "engine/core/Scene.h"

namespace game {

class LayerShellTower : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerShellTower)
    const char* typeName() const override { return "LayerShellTower"; }
};

}  // namespace game
