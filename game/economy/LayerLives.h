#pragma once
// Lives: at most 5, one back every interval on the local clock (1800 s, shortened by the
// life-interval bonus), and windows of unlimited lives. The rules are static and read the
// settings store afresh at every call; the same class is the lives panel.
//
// Stored: "livesNum" (default 5), "lose_lives_time" (start of the running interval, 0 = no
// timer) and "unlimitied_live_end_time" (spelled so; end of the unlimited window).
//
// Panel layout (layout-name entries): the root of entry 2861; its entry 1 is dimmed; the
// content is entry 4 of entry 3, with the title ("Text" of entry 17), the close button
// (entry 5), the second button (entry 77, label "Text") and the lives box (entry 2866)
// holding the time label (305), the next-life caption (2109), the status caption (2870), the
// count label (43) and the bonus badge (304).
#include "engine/ui/Widget.h"
#include "game/ui/LayerPanel.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class LayerLives : public LayerPanel {
public:
    static constexpr const char* kLivesKey = "livesNum";
    static constexpr const char* kTimerStartKey = "lose_lives_time";
    static constexpr const char* kUnlimitedEndKey = "unlimitied_live_end_time";
    static constexpr int kMaxLives = 5;
    static constexpr int kBaseIntervalSeconds = 1800;
    static constexpr int kLayoutEntry = 2861;

    // --- rules ------------------------------------------------------------------------------
    // The stored count, within 0..5.
    static int lives();
    // Stores n within 0..5. Spending the first life of a full set starts the timer.
    static void setLives(int n);
    static bool hasUnlimitedLives();
    static int unlimitedLivesSecondsLeft();
    static int unlimitedLivesEndTime();
    // Extends a running window (or starts one now) and fills the lives up.
    static void addUnlimitedLivesSeconds(int seconds);
    // Seconds per life: 1800 / (bonus / 100 + 1), never below 1 s however large the bonus.
    static int lifeIntervalSeconds();
    // Gives back the lives earned since the timer started and returns the seconds to the
    // next life, or -1 when no countdown runs. When lives come back the timer restarts at
    // now if they are full and stops otherwise (the partial interval is dropped; the lives
    // widget starts it again).
    static int refreshLives();
    static void startRegenerationTimer();

    // --- panel ------------------------------------------------------------------------------
    ENGINE_CREATE_FUNC(LayerLives)
    bool init() override;
    const char* typeName() const override { return "LayerLives"; }

    void refreshView();
    void onSecondTick(float dt);
    // Either button closes the panel.
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    engine::Text* timeLabel() const { return timeLabel_; }
    engine::Text* countLabel() const { return countLabel_; }
    engine::Text* nextLifeCaption() const { return nextLifeCaption_; }
    engine::Text* statusCaption() const { return statusCaption_; }
    engine::Node* bonusBadge() const { return bonusBadge_; }
    engine::Widget* closeButton() const { return closeButton_; }
    engine::Widget* secondButton() const { return secondButton_; }

private:
    // Children of the panel's own layout, alive as long as the panel.
    engine::Text* title_ = nullptr;
    engine::Text* timeLabel_ = nullptr;
    engine::Text* nextLifeCaption_ = nullptr;
    engine::Text* statusCaption_ = nullptr;
    engine::Text* countLabel_ = nullptr;
    engine::Node* bonusBadge_ = nullptr;
    engine::Widget* closeButton_ = nullptr;
    engine::Widget* secondButton_ = nullptr;
};

}  // namespace game
