#pragma once
// The fixed widgets over the board during a level: the coins collected in the level, the
// target counter (a goal bar in the goal modes 4 and 7), the wallet, the score bar, the four
// in-level booster buttons with the cancel button of an armed booster ball, the settings
// button and the ticket counters of the running events. The gameplay layer creates it and
// feeds it the coins, the target changes and the booster state.
//
// Layout (layout-name entries): root 2829; target panel 2132 with the target node 1173 (icon
// 2851, label 2852), the level coins 1556 (icon 66, label 1572) and the wallet 143; progress
// panel 2832 with the goal bar 129 and the mode picture 2834; score bar 2840; booster bar 2835
// with the buttons 2841 (magic), 2842 (rainbow), 2843 (blue), 2844 (bird); cancel button 2124
// (label 2837); settings button 308; ticket counters 2845..2849. Each piece is optional.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/ui/Widget.h"
#include "game/level/BoardMode.h"

namespace engine {
class LoadingBar;
class Text;
}  // namespace engine

namespace game {

class BoosterButton;
class CoinCounter;
class NodeTicketCounter;
class ScoreProgressBar;

class LayerPlayHud : public engine::Layer {
public:
    static constexpr int kLayoutEntry = 2829;
    static constexpr int kSettingsTag = 1;
    static constexpr int kCancelTag = 0;
    static constexpr float kTallScreenPanelY = 160.0f;
    static constexpr float kGoalBarSeconds = 0.33f;
    static constexpr float kTicketX = 675.0f;
    static constexpr float kTicketBaseY = 120.0f;
    static constexpr float kTicketStepY = 80.0f;

    // The coins shown as collected in the current level; 0 whenever a HUD is made.
    static int coinsCount;
    // The target picture of a mode ("" when the mode changes no picture) and whether it goes on
    // the progress panel's bar instead of the target icon.
    static std::string targetPicture(int mode, bool* onProgressBar = nullptr);
    // Percent of the goal bar for `counter` of `goal`; -1 when the bar is not touched.
    static int goalPercent(int counter, int goal);

    ENGINE_CREATE_FUNC(LayerPlayHud)
    bool init() override;
    ~LayerPlayHud() override;
    const char* typeName() const override { return "LayerPlayHud"; }

    void addShownCoins(int delta);
    // Sets the counter; the goal is the largest value it was set to.
    void setTargetCount(int n);
    void addTargetCount(int delta);
    void setPathCount(int n);
    int targetCount() const { return targetCount_; }
    int goal() const { return goal_; }
    int pathCount() const { return pathCount_; }

    engine::Vec2 targetIconWorldPosition() const;
    engine::Vec2 coinIconWorldPosition() const;
    void showBoosterBar();
    // The booster bar shows while no booster ball is armed, the cancel button while one is.
    void refreshView();
    // Stacks the visible ticket counters on the right edge, above the charge gauges when the
    // level has them.
    void layoutEventTicketCounters();
    // The tutorial's hint on each booster button whose item is free now (unlimited, or on its
    // introduction level), in the order rainbow, magic, blue, bird.
    void showFreeBoosterGuides();
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type);

    // The counter of a ticket channel; null when no registered feature collects on it.
    NodeTicketCounter* ticketCounter(int channel) const;
    BoosterButton* boosterButton(int i) const { return i >= 0 && i < 4 ? boosters_[static_cast<size_t>(i)] : nullptr; }
    engine::Node* root() const { return root_; }
    engine::Node* boosterBar() const { return boosterBar_; }
    engine::Widget* cancelButton() const { return cancel_; }
    engine::Widget* settingsButton() const { return settings_; }
    engine::Text* targetLabel() const { return targetLabel_; }
    engine::Text* coinsLabel() const { return coinsLabel_; }
    engine::LoadingBar* goalBar() const { return goalBar_; }

private:
    void bindWidgets();
    void addTicketCounters();
    void showTargetPicture();
    void refreshCoinsLabel();
    // The HUD's texts of the main table, in the current language (again after a change).
    void refreshTexts();

    int level_ = 1;
    int mode_ = BoardMode::kClearBubbles;
    int targetCount_ = 0;
    int goal_ = 0;
    int pathCount_ = 0;
    engine::Node* root_ = nullptr;
    engine::Widget* settings_ = nullptr;
    engine::Node* targetPanel_ = nullptr;
    engine::Node* progressPanel_ = nullptr;
    engine::Node* boosterBar_ = nullptr;
    engine::Widget* cancel_ = nullptr;
    engine::Node* targetIcon_ = nullptr;
    engine::Text* targetLabel_ = nullptr;
    // The goal modes' count beside their goal picture on the progress panel.
    engine::Text* goalLabel_ = nullptr;
    engine::Node* coinIcon_ = nullptr;
    engine::Text* coinsLabel_ = nullptr;
    engine::LoadingBar* goalBar_ = nullptr;
    engine::Node* secondBar_ = nullptr;
    std::array<BoosterButton*, 4> boosters_{};
    CoinCounter* wallet_ = nullptr;
    ScoreProgressBar* scoreBar_ = nullptr;
    std::vector<NodeTicketCounter*> ticketCounters_;
};

}  // namespace game
