#pragma once
// The property board event. For now only its least form: the dice in hand, which the
// inventory counts and grants as GameItem::propertyBoardDice; the event builds the board.
// Also the run clock and the reset of a new run that the event scheduler uses, and the
// arrival-popup test and its mark (never due yet).
#include "engine/core/Scene.h"
#include "game/base/TimedEventEnd.h"

namespace game {

class LayerPropertyBoard : public engine::Layer {
public:
    static constexpr const char* kDiceKey = "monopoly_dice_count";
    static constexpr int kDefaultDice = 3;

    // Stored "monopoly_dice_count" (default 3).
    static int diceCount();
    // Stores max(0, dice + n); posts nothing.
    static void addDice(int n);

    // The run's end time; the event scheduler starts runs and stores it.
    static constexpr const char* kEndTimeKey = "monopoly_endTime";
    static constexpr int kRunSeconds = 432000;
    static inline TimedEventEnd runEnd{kEndTimeKey, kRunSeconds};
    // Seconds left of the run (end - now while 0 < end - now <= kRunSeconds), else -1.
    static int remainingSeconds() { return runEnd.remainingSeconds(); }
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
