#pragma once
// The treasure wheel sale. For now only its least form: the bought flag that lets the player
// spin, the redraw of an open wheel and the close confirmation that a purchase hides; the
// shop builds the rest.
// Also the run clock and the reset of a new run that the event scheduler uses, and the
// arrival-popup test and its mark (never due yet).
#include "engine/core/Scene.h"
#include "game/base/TimedRun.h"

namespace game {

class LayerTreasureWheel : public engine::Layer, public TimedRun<LayerTreasureWheel> {
public:
    static constexpr const char* kBoughtKey = "treasure_wheel_bought";
    static constexpr const char* kBoughtTimesKey = "treasure_wheel_bought_times";

    // Stores the flag; a purchase also counts one more in "treasure_wheel_bought_times".
    static void setPurchased(bool purchased);
    static bool isPurchased();

    static constexpr const char* kEndTimeKey = "treasure_wheel_endtime";
    static constexpr int kRunSeconds = 86400;
    // Prepares the event's own state for a new run (called right after a start); the event
    // fills it in.
    static void reset() {}
    // Whether the panel is due as an arrival popup; the event decides (for now never).
    static bool shouldShow() { return false; }
    // Records that the panel opened by itself, for the rest of its period.
    static void markShown() {}

    ENGINE_CREATE_FUNC(LayerTreasureWheel)
    const char* typeName() const override { return "LayerTreasureWheel"; }
    virtual void refreshView() {}
};

class LayerTreasureWheelCloseConfirm : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerTreasureWheelCloseConfirm)
    const char* typeName() const override { return "LayerTreasureWheelCloseConfirm"; }
    virtual void hide() { setVisible(false); }
};

}  // namespace game
