#pragma once
// The in-level treasure-express ticket counter of the play HUD. For now only its least form: the tickets
// collected in the current level and the hand-over from a popped ticket bubble; the event
// builds the counter's look and the ticket flight.
#include "engine/core/Node.h"

namespace game {

class NodeTreasureExpressTicket : public engine::Node {
public:
    // Tickets collected in the current level; set to 0 when a counter is attached.
    static int count;

    ENGINE_CREATE_FUNC(NodeTreasureExpressTicket)
    const char* typeName() const override { return "NodeTreasureExpressTicket"; }

    void attachToLayout(engine::Node* layoutNode, engine::Node* host);
    // Counts n tickets arriving from the world position `from`.
    void flyTicketsIn(const engine::Vec2& from, int n);
    void updateVisibility() {}
    void refreshView() {}
};

}  // namespace game
