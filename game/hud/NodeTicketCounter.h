#pragma once
// The in-level ticket counter of one ticket channel on the play HUD. It clears its channel
// when it joins the HUD and counts the tickets a popped ticket bubble hands over at once, so a
// level won while tickets still fly has them all. A channel whose feature names a ticket
// picture also shows itself while the feature's run lasts: a plate with the ticket and "x"
// followed by the count, each ticket flying in from its bubble along a curve, the counter
// pulsing and its count going up as the ticket lands.
#include "engine/core/Math.h"
#include "game/ui/HudWidget.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class NodeTicketCounter : public HudWidget {
public:
    static constexpr int kLayoutEntry = 3284;
    static constexpr float kFlightSeconds = 1.0f;

    // `picture` (may be null: the channel counts unseen) and the seconds its run has left
    // (null: the run is not asked).
    static NodeTicketCounter* create(int channel, const char* picture = nullptr, int (*remainingSeconds)() = nullptr);
    const char* typeName() const override { return "NodeTicketCounter"; }

    int channel() const { return channel_; }
    // The tickets collected on its channel in the current level.
    int count() const;
    // Counts n tickets arriving from the world position `from`.
    void flyTicketsIn(const engine::Vec2& from, int n);
    // Shows the count ("x" followed by it).
    void refreshView() override;
    // The counter's look; null for a channel without a picture or a lost layout.
    engine::Node* look() const { return look_; }
    engine::Text* label() const { return label_; }

protected:
    // Clears the channel and builds the look; the HUD's layout node only marks the channel as
    // shown.
    void bindLayout(engine::Node* layoutNode) override;
    // A channel whose feature puts no counter on the HUD still counts its tickets.
    bool joinsWithoutLayout() const override { return true; }

private:
    int channel_ = -1;
    const char* picture_ = nullptr;
    int (*remainingSeconds_)() = nullptr;
    engine::Node* look_ = nullptr;
    engine::Text* label_ = nullptr;
};

}  // namespace game
