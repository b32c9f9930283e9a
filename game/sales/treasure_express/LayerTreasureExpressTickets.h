#pragma once
// The tickets of a won level, shown before the level-complete panel while the treasure express
// runs: the progress towards the next spin counts up from what the event held to what the
// win's payment credited (TreasureExpressRules::creditLevelTickets, stored with the win), and
// the badge shows the spins the tickets now pay for; the button to go on shows once it counted. The popup only shows
// the credit; closing it goes on to the level-complete panel.
//
// Layout (layout-name entries): kLayoutEntry, its panel (entry 4 of entry 3) holding the title
// ("Text" of 22), the progress label (99), the track (106) with the bar (101) and the slider
// (107), the badge (103, its count 43) and the button (77, tag 0).
#include <functional>

#include "game/ui/LayerPanel.h"

namespace engine {
class LoadingBar;
class Text;
}  // namespace engine

namespace game {

class LayerTreasureExpressTickets : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 94;
    static constexpr const char* kNodeName = "TreasureExpressWinTicketsPanel";
    // The slider's track: ten tickets over 222 points.
    static constexpr float kTrackLength = 222.0f;
    static constexpr int kCountTicks = 20;
    static constexpr double kStartDelay = 47.0 / 60.0;
    static constexpr double kCountSeconds = 1.0;

    static LayerTreasureExpressTickets* create(int before, int after, std::function<void()> done);
    const char* typeName() const override { return "LayerTreasureExpressTickets"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    // The tickets the popup shows now (counting from `before` to `after`).
    int shownTickets() const { return shown_; }
    engine::Node* badge() const { return badge_; }
    engine::Text* progressLabel() const { return progress_; }
    engine::LoadingBar* bar() const { return bar_; }

private:
    bool initWith(int before, int after, std::function<void()> done);
    void show(int tickets);

    engine::Text* progress_ = nullptr;
    engine::LoadingBar* bar_ = nullptr;
    engine::Node* slider_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::Widget* button_ = nullptr;
    std::function<void()> done_;
    int before_ = 0;
    int after_ = 0;
    int shown_ = 0;
    int tick_ = 0;
};

}  // namespace game
