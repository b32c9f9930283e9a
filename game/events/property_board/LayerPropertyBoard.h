#pragma once
// The property board event. For now only its least form: the dice in hand, which the
// inventory counts and grants as GameItem::propertyBoardDice; the event builds the board.
// Also the run clock and the reset of a new run that the event scheduler uses, and the
// arrival-popup test and its mark (never due yet).
#include "engine/core/Scene.h"
#include "game/base/TimedRun.h"

namespace game {

class LayerPropertyBoard : public engine::Layer, public TimedRun<LayerPropertyBoard> {
public:
    static constexpr const char* kDiceKey = "monopoly_dice_count";
    static constexpr int kDefaultDice = 3;

    // Stored "monopoly_dice_count" (default 3).
    static int diceCount();
    // Stores max(0, dice + n); posts nothing.
    static void addDice(int n);

    static constexpr const char* kEndTimeKey = "monopoly_endTime";
    static constexpr int kRunSeconds = 432000;
    // Prepares the event's own state for a new run (called right after a start); the event
    // fills it in.
    static void reset() {}
    // Whether the panel is due as an arrival popup; the event decides (for now never).
    static bool shouldShow() { return false; }
    // Records that the panel opened by itself, for the rest of its period.
    static void markShown() {}

    ENGINE_CREATE_FUNC(LayerPropertyBoard)
    const char* typeName() const override { return "LayerPropertyBoard"; }
};

}  // namespace game
