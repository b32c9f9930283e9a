#pragma once
// The level-start popup. For now only its least form: the selection of the four pre-level
// boosters that its booster slots toggle and the board takes at the start of the level; the
// level screens build the popup itself.
#include "engine/core/Scene.h"
#include "game/app/GameItem.h"

namespace game {

class LayerLevelStart : public engine::Layer {
public:
    static constexpr int kBoosterCount = 4;
    static constexpr int kNodeNameEntry = 3253;
    static constexpr int kLayoutEntry = 981;
    // Index GameItem - 3 (items 3..6); the popup clears all four when it opens.
    static bool isSelect[kBoosterCount];

    // The flag of a pre-level booster; null for any other item.
    static bool* selectFlag(GameItem item);
    static void clearSelection();

    // Opened again from the level-failed panel rather than from the map.
    bool fromLevel = false;

    ENGINE_CREATE_FUNC(LayerLevelStart)
    const char* typeName() const override { return "LayerLevelStart"; }
};

}  // namespace game
