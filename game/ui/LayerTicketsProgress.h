#pragma once
// A won level's event tickets, shown before the level-complete panel: the progress towards the
// next reward counts up from what the event held to what the win's payment credited (stored
// with the win), and the badge shows the rewards the tickets now stand for; the button to go on
// shows once it counted. The popup only shows the credit; closing it goes on to the
// level-complete panel. Each event gives its layout, its step of tickets, its title and what the
// badge counts.
//
// Layout (layout-name entries): the event's entry, its panel (entry 4 of entry 3) holding the
// title ("Text" of 22), the progress label (99), the track (106) with the bar (101) and the
// slider (107), the badge (103, its count 43) and the button (77, tag 0).
#include <functional>
#include <string>

#include "game/ui/LayerPanel.h"

namespace engine {
class LoadingBar;
class Text;
}  // namespace engine

namespace game {

class LayerTicketsProgress : public LayerPanel {
public:
    struct Setup {
        int layoutEntry = 0;
        // Tickets of one reward; the bar shows the tickets towards the next one.
        int ticketsPerStep = 1;
        std::string title;
        // The badge's number for a ticket count (hidden at 0).
        std::function<int(int tickets)> badgeCount;
    };
    // The slider's track: one step of tickets over 222 points.
    static constexpr float kTrackLength = 222.0f;
    static constexpr int kCountTicks = 20;
    static constexpr double kStartDelay = 47.0 / 60.0;
    static constexpr double kCountSeconds = 1.0;

    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    // The tickets the popup shows now (counting from `before` to `after`).
    int shownTickets() const { return shown_; }
    engine::Node* badge() const { return badge_; }
    engine::Text* progressLabel() const { return progress_; }
    engine::LoadingBar* bar() const { return bar_; }

protected:
    bool initWith(Setup setup, int before, int after, std::function<void()> done);

private:
    void show(int tickets);

    Setup setup_;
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
