#pragma once
// The dream board event. For now only its least form: the dice in hand; the event builds the
// board.
// Also the run clock and the reset of a new run that the event scheduler uses, and the
// arrival-popup test and the opening from the lobby (never due yet).
#include "engine/core/Scene.h"
#include "game/base/TimedRun.h"

namespace game {

class LayerDreamBoard : public engine::Layer, public TimedRun<LayerDreamBoard> {
public:
    static constexpr const char* kDiceKey = "dice_count";
    static constexpr int kDefaultDice = 3;
    static constexpr const char* kLevelGuideKey = "showDreamDashLevelGuide";

    // Stored "dice_count" (default 3).
    static int diceCount();
    // Stores n as it is: no floor and no notification (the dice of a bought pack).
    static void setDiceCount(int n);
    // Stores max(0, dice + n), then posts "add_dice_num" (also when nothing changed).
    static void addDice(int n);

    static constexpr const char* kEndTimeKey = "dream_endTime";
    static constexpr int kRunSeconds = 432000;
    // Prepares the event's own state for a new run (called right after a start); the event
    // fills it in.
    static void resetEventProgress() {}
    // Whether the panel is due as an arrival popup; the event decides (for now never).
    static bool shouldShow() { return false; }
    // Opens the board (ELayers 1) when "showDreamDashLevelGuide" is set, else its map (2).
    static void openFromLobby();

    ENGINE_CREATE_FUNC(LayerDreamBoard)
    const char* typeName() const override { return "LayerDreamBoard"; }
};

}  // namespace game
