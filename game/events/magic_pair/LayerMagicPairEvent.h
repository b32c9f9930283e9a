#pragma once
// The magic-pair event. For now only its least form: the tickets its shop's packs pay; the
// event builds the rest.
// Also the run clock and the reset of a new run that the event scheduler uses, and the
// arrival-popup test and its mark (never due yet).
#include "engine/core/Scene.h"
#include "game/base/TimedRun.h"

namespace game {

class LayerMagicPairEvent : public engine::Layer, public TimedRun<LayerMagicPairEvent> {
public:
    static constexpr const char* kTicketKey = "magicpair_run_ticket";
    static constexpr int kDefaultTickets = 30;

    // Stored tickets (default 30); a negative stored value reads as 0.
    static int ticketCount();
    // A negative stored value is replaced by n, otherwise n is added.
    static void changeTickets(int n);

    static constexpr const char* kEndTimeKey = "magicpair_run_endtime";
    static constexpr int kRunSeconds = 172800;

    // Prepares the event's own state for a new run (called right after a start); the event
    // fills it in.
    static void resetEventProgress() {}
    // Whether the panel is due as an arrival popup; the event decides (for now never).
    static bool shouldShow() { return false; }
    // Records that the panel opened by itself, for the rest of its period.
    static void markShown() {}

    ENGINE_CREATE_FUNC(LayerMagicPairEvent)
    const char* typeName() const override { return "LayerMagicPairEvent"; }
};

}  // namespace game
