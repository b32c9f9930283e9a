#pragma once
// The in-level ticket counter of one ticket channel on the play HUD. For now only its least
// form: it clears its channel when it joins the HUD and counts the tickets a popped ticket
// bubble hands over; the counter's look and the ticket flight come later.
#include "engine/core/Node.h"

namespace game {

class NodeTicketCounter : public engine::Node {
public:
    static NodeTicketCounter* create(int channel);
    const char* typeName() const override { return "NodeTicketCounter"; }

    int channel() const { return channel_; }
    // The tickets collected on its channel in the current level.
    int count() const;
    // Clears the channel and joins `host`; the layout node is where the counter's look goes.
    void attachToLayout(engine::Node* layoutNode, engine::Node* host);
    // Counts n tickets arriving from the world position `from`.
    void flyTicketsIn(const engine::Vec2& from, int n);

private:
    int channel_ = -1;
};

}  // namespace game
