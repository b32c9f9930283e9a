#pragma once
// The in-level ticket counter of one ticket channel on the play HUD. For now only its least
// form: it clears its channel when it joins the HUD and counts the tickets a popped ticket
// bubble hands over; the counter's look and the ticket flight come later.
#include "game/ui/HudWidget.h"

namespace game {

class NodeTicketCounter : public HudWidget {
public:
    static NodeTicketCounter* create(int channel);
    const char* typeName() const override { return "NodeTicketCounter"; }

    int channel() const { return channel_; }
    // The tickets collected on its channel in the current level.
    int count() const;
    // Counts n tickets arriving from the world position `from`.
    void flyTicketsIn(const engine::Vec2& from, int n);

protected:
    // Clears the channel; the layout node, when the HUD has one, is where the counter's look
    // goes.
    void bindLayout(engine::Node* layoutNode) override;
    // A channel whose feature puts no counter on the HUD still counts its tickets.
    bool joinsWithoutLayout() const override { return true; }

private:
    int channel_ = -1;
};

}  // namespace game
