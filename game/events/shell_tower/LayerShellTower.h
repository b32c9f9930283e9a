#pragma once
// The shell tower event. For now only its least form: its run clock, the reset of a new run
// and the arrival-popup test; the event builds the tower and its panel.
#include "engine/core/Scene.h"
#include "game/base/TimedRun.h"

namespace game {

class LayerShellTower : public engine::Layer, public TimedRun<LayerShellTower> {
public:
    static constexpr const char* kEndTimeKey = "shell_endTime";
    static constexpr int kRunSeconds = 259200;
    // Prepares the event's own state for a new run; the event fills it in.
    static void resetEventProgress() {}
    // Whether the panel is due as an arrival popup; the event decides (for now never).
    static bool shouldShow() { return false; }
    static void markShown() {}

    ENGINE_CREATE_FUNC(LayerShellTower)
    const char* typeName() const override { return "LayerShellTower"; }
};

}  // namespace game
