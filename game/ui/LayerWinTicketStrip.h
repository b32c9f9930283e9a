#pragma once
// An event's strip in the won level's column of event panels (LayerLevelComplete): a bar of a
// step of tickets with its knob, the count before "/<step>" and a badge with its number. The
// strip only shows what the win's payment stored; each event's strip gives its layout, title
// and what it counts. The bar run (runBar) moves the bar from the tickets before the win to
// those after it; an event with its own motion shows its parts through showBar and showBadge.
//
// Layout (layout-name entries): the strip's layout, its panel (entry 4 of entry 3) holding the
// title ("Text" of 22), the count (99), the track (106) with the bar (101) and the knob (107),
// and the badge (103) with its count (43, absent where the badge shows no number).
#include "game/ui/LayerPanel.h"

namespace engine {
class LoadingBar;
class Text;
}  // namespace engine

namespace game {

class LayerWinTicketStrip : public LayerPanel {
public:
    static constexpr float kTrackLength = 222.0f;
    // The bar run starts as the column's spark reaches the strip, and lasts a second; the count
    // climbs in twenty ticks, one every 1/21 s.
    static constexpr float kStartDelay = 47.0f / 60.0f;
    static constexpr float kRunSeconds = 1.0f;
    static constexpr int kCountTicks = 20;
    static constexpr float kTicksPerSecond = 21.0f;

    // What the badge shows for a ticket count and the dice held (hidden at 0).
    using BadgeCount = int (*)(int tickets, int dice);
    // What the bar run shows at a moment.
    struct View {
        int count = 0;  // the number before "/<step>"
        float percent = 0.0f;
        int badge = 0;
    };
    // The run `elapsed` seconds after the strip opened, on a bar of `step` tickets from `before`
    // to `after` tickets with `dice` held. Past a full step the bar and the count climb to the
    // full bar first, then the bar starts again from empty, each part taking its share of the
    // second; with the same count before and after nothing moves. The badge counts the tickets
    // before the win until the run ends.
    static View runAt(int step, BadgeCount badge, int before, int after, int dice, float elapsed);

    void onButtonTouch(engine::Ref*, engine::TouchEventType) override {}
    void update(float dt) override;

    engine::Text* countLabel() const { return count_; }
    engine::LoadingBar* bar() const { return bar_; }
    engine::Node* knob() const { return knob_; }
    engine::Node* badge() const { return badge_; }
    engine::Text* badgeLabel() const { return badgeCount_; }

protected:
    // The level-complete panel places the strip.
    float tallScreenShift() const override { return 0.0f; }
    // Loads the strip's layout without a dimmer and finds its parts; false when the load failed
    // (the init then returns showsLoadFailure()).
    bool loadStrip(int layoutEntry);
    // Loads the strip and starts its bar run (runAt); false when the load failed.
    bool runBar(int layoutEntry, int step, BadgeCount badge, int before, int after, int dice);
    // The title label (null when the layout has none).
    engine::Text* titleLabel() const;
    // Shows `count` of `step` and the bar at `percent` with its knob.
    void showBar(int count, int step, float percent);
    // Shows the badge with `number` (hidden at 0).
    void showBadge(int number);

private:
    void showRun();

    engine::Text* count_ = nullptr;
    engine::LoadingBar* bar_ = nullptr;
    engine::Node* knob_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::Text* badgeCount_ = nullptr;
    int step_ = 1;
    BadgeCount badgeOf_ = nullptr;
    int before_ = 0;
    int after_ = 0;
    int dice_ = 0;
    float elapsed_ = 0.0f;
};

}  // namespace game
