#pragma once
// The shell tower's strip in the won level's column of event panels: the ticket the win
// brought (ShellTowerRules::creditLevelTicket, stored with the win) fills in on a bar of ten
// over two seconds, the count going up once the bar has filled; the badge shows when ten
// tickets wait. It changes nothing stored.
//
// Layout (layout-name entries): kLayoutEntry, its panel (entry 4 of entry 3) holding the title
// ("Text" of 22), the count (99), the track (106) with the bar (101) and the knob (107), and
// the badge (103).
#include "game/ui/LayerPanel.h"

namespace engine {
class LoadingBar;
class Text;
}  // namespace engine

namespace game {

class ShellTowerWinTicketsPanel : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 1786;
    static constexpr int kNodeNameEntry = 439;
    static constexpr int kTitleRow = 406;
    static constexpr float kTrackLength = 222.0f;
    // The share of the new ticket shown per second.
    static constexpr float kFillPerSecond = 0.5f;

    // The strip for the last won level's ticket; null when the win brought none.
    static engine::Node* createForLastWin();
    static ShellTowerWinTicketsPanel* create(int before, int after);
    const char* typeName() const override { return "ShellTowerWinTicketsPanel"; }
    void onButtonTouch(engine::Ref*, engine::TouchEventType) override {}
    void update(float dt) override;

    float progress() const { return progress_; }
    engine::Text* countLabel() const { return count_; }
    engine::LoadingBar* bar() const { return bar_; }
    engine::Node* knob() const { return knob_; }
    engine::Node* badge() const { return badge_; }

protected:
    float tallScreenShift() const override { return 0.0f; }

private:
    bool initWith(int before, int after);
    void show();

    engine::Text* count_ = nullptr;
    engine::LoadingBar* bar_ = nullptr;
    engine::Node* knob_ = nullptr;
    engine::Node* badge_ = nullptr;
    int before_ = 0;
    int after_ = 0;
    float progress_ = 0.0f;
};

}  // namespace game
