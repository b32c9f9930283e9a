#pragma once
// The magic-pair event. For now only its least form: the tickets its shop's packs pay; the
// event builds the rest.
#include "engine/core/Scene.h"

namespace game {

class LayerMagicPairEvent : public engine::Layer {
public:
    static constexpr const char* kTicketKey = "magicpair_run_ticket";
    static constexpr int kDefaultTickets = 30;

    // Stored tickets (default 30); a negative stored value reads as 0.
    static int ticketCount();
    // A negative stored value is replaced by n, otherwise n is added.
    static void changeTickets(int n);

    static constexpr const char* kEndTimeKey = "magicpair_run_endtime";
    static constexpr int kRunSeconds = 172800;
    // Seconds left of the run (end - now while 0 < end - now <= 172800), else -1.
    static int remainingSeconds();

    ENGINE_CREATE_FUNC(LayerMagicPairEvent)
    const char* typeName() const override { return "LayerMagicPairEvent"; }
};

}  // namespace game
