#pragma once
// The property board event. For now only its least form: the dice in hand, which the
// inventory counts and grants as GameItem::propertyBoardDice; the event builds the board.
#include "engine/core/Scene.h"

namespace game {

class LayerPropertyBoard : public engine::Layer {
public:
    static constexpr const char* kDiceKey = "monopoly_dice_count";
    static constexpr int kDefaultDice = 3;

    // Stored "monopoly_dice_count" (default 3).
    static int diceCount();
    // Stores max(0, dice + n); posts nothing.
    static void addDice(int n);

    ENGINE_CREATE_FUNC(LayerPropertyBoard)
    const char* typeName() const override { return "LayerPropertyBoard"; }
};

}  // namespace game
