#pragma once
// The property board's strip in the won level's column of event panels: the stars of the win
// (PropertyBoardRules::creditLevelTickets, stored with the win) run the bar of twelve tickets
// from what the board held to what it holds now, wrapping past twelve when the win completed a
// dozen; the badge counts the dice held and those the tickets will give when the board opens.
// It changes nothing stored.
//
// Layout (layout-name entries): kLayoutEntry, its panel (entry 4 of entry 3) holding the title
// ("Text" of 22), the count (99), the track (106) with the bar (101) and the knob (107), and
// the badge (103) with its count (43).
#include "game/ui/LayerPanel.h"

namespace engine {
class LoadingBar;
class Text;
}  // namespace engine

namespace game {

class PropertyBoardWinTicketsPanel : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 2042;
    static constexpr int kNodeNameEntry = 2043;
    static constexpr int kTitleRow = 437;
    static constexpr float kTrackLength = 222.0f;
    // The run starts as the column's spark reaches the strip, and lasts a second; the count
    // climbs in twenty ticks, one every 1/21 s.
    static constexpr float kStartDelay = 47.0f / 60.0f;
    static constexpr float kRunSeconds = 1.0f;
    static constexpr int kCountTicks = 20;
    static constexpr float kTicksPerSecond = 21.0f;

    // What the strip shows at a moment of its run.
    struct View {
        int count = 0;  // the number before "/12"
        float percent = 0.0f;
        int badge = 0;  // dice; the badge hides at 0
    };
    // The view `elapsed` seconds after the strip opened, for `before` and `after` tickets and
    // `dice` held.
    static View viewAt(int before, int after, int dice, float elapsed);

    // The strip for the last won level's tickets; null when the win credited none (the run was
    // over).
    static engine::Node* createForLastWin();
    static PropertyBoardWinTicketsPanel* create(int before, int after, int dice);
    const char* typeName() const override { return "PropertyBoardWinTicketsPanel"; }
    void onButtonTouch(engine::Ref*, engine::TouchEventType) override {}
    void update(float dt) override;

    engine::Text* countLabel() const { return count_; }
    engine::LoadingBar* bar() const { return bar_; }
    engine::Node* knob() const { return knob_; }
    engine::Node* badge() const { return badge_; }
    engine::Text* badgeLabel() const { return badgeCount_; }

protected:
    float tallScreenShift() const override { return 0.0f; }

private:
    bool initWith(int before, int after, int dice);
    void show();

    engine::Text* count_ = nullptr;
    engine::LoadingBar* bar_ = nullptr;
    engine::Node* knob_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::Text* badgeCount_ = nullptr;
    int before_ = 0;
    int after_ = 0;
    int dice_ = 0;
    float elapsed_ = 0.0f;
};

}  // namespace game
