#pragma once
// The panel of a won level. The win is paid before it opens (LevelWin: the level's coins plus
// the coin reward, doubled by the timed level-coin bonus, the stars, the level chest; the
// panel pays it itself when opened some other way), then it shows the coins and lights the
// earned stars one by one, reports the win, and on "continue" advances the stored level and
// leaves: straight into the next level while it is at most 4, else through the lobby.
//
// Continue acts once: the first release closes the panel's buttons, so a double tap can
// neither skip a level nor start two scenes.
//
// Layout (layout-name entries): root 416 with the content (entry 4 of entry 3); the title 17
// (label "Text"); the continue buttons 5 (tag 0) and 425 (tag 1, label "Text"); the stars 435
// followed by 1..3, each with its lit star 344; labels named "level_coins", "reward_coins", "total_coins" and their
// captions; the coin-bonus badge "coin_bonus_badge".
#include <array>

#include "game/ui/LayerPanel.h"

namespace engine {
class Text;
}

namespace game {

class LayerLevelComplete : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 416;
    static constexpr int kNextButtonEntry = 425;
    static constexpr int kStarEntry = 435;
    static constexpr int kLitStarEntry = 344;
    // The column of event strips: slot s stands at (360, 1201 - 110 s), 160 higher on tall screens.
    // More than two strips at full size would cover the panel's title, so a crowded column
    // shows its strips smaller and closer, from nearer the top; more than three, smaller again
    // (a packed column), so four still stand between the title and the top of the screen.
    static constexpr float kEventColumnX = 360.0f;
    static constexpr float kEventColumnTop = 1201.0f;
    static constexpr float kEventSlotHeight = 110.0f;
    static constexpr float kEventColumnTallShift = 160.0f;
    static constexpr int kRoomyColumnStrips = 2;
    static constexpr float kCrowdedColumnTop = 1240.0f;
    static constexpr float kCrowdedSlotHeight = 79.0f;
    static constexpr float kCrowdedColumnScale = 0.72f;
    static constexpr int kCrowdedColumnStrips = 3;
    static constexpr float kPackedColumnTop = 1248.0f;
    static constexpr float kPackedSlotHeight = 60.0f;
    static constexpr float kPackedColumnScale = 0.56f;
    static constexpr int kEventPanelZOrder = 10;
    // The open motion of the layout (its timeline closes the panel from frame 80 on).
    static constexpr int kOpenLastFrame = 20;
    static constexpr const char* kLastWinTimeKey = "last_win_time";
    static constexpr const char* kPlayTimesKey = "level_play_times";
    static constexpr const char* kAbTestKey = "a_test_bubble";
    static constexpr double kCoinStepDelay = 2.66667;
    static constexpr double kStarStepDelay = 0.5;
    // The last level that goes on without the lobby.
    static constexpr int kLastDirectLevel = 4;
    // From this new level on every win asks for an interstitial.
    static constexpr int kAlwaysInterstitialLevel = 50;

    // Local clock seconds of the last won level before this one (stored "last_win_time").
    static int lastWinTime;
    // Wins continued in this process; an even count asks for an interstitial.
    static int winCounter;

    // (level / 95) * 10 + 100, raised by the coin-reward bonus (item 33) of `bonusCount`.
    static int coinReward(int level, int bonusCount);
    // Whether continuing into `newLevel` asks for an interstitial, with `wins` earlier wins.
    static bool wantsInterstitial(int newLevel, int wins);

    ENGINE_CREATE_FUNC(LayerLevelComplete)
    bool init() override;
    const char* typeName() const override { return "LayerLevelComplete"; }

    // Reward, reports and the timed steps; called once, right after creation.
    void refreshView();
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    int loadFailureKind() const override;

    // The running events' strips, one slot each, in the registry's rank order; called once,
    // with the first star. Answers how many slots were filled.
    int showEventPanels();
    // Where slot `slot` of a column of `strips` stands, and the column's scale.
    static engine::Vec2 eventSlotPosition(int slot, int strips = 1);
    static float eventColumnScale(int strips);
    bool eventPanelsShown() const { return eventPanelsShown_; }

    int stars() const { return stars_; }
    int reward() const { return reward_; }
    bool continued() const { return continued_; }

private:
    void reportWin(int level);
    // The level's coins plus the reward, before any doubling.
    int coinTotal() const;
    void playCoinStep();
    void playStarStep(int i);
    void landStar(engine::Node* star);
    void addWinSkeleton();
    // A spark flies in to the slot's ticket, later for each lower slot.
    void playTicketSlotEffect(int slot, int strips);
    void continueToNextLevel();

    int stars_ = 0;
    int reward_ = 0;
    int levelCoins_ = 0;
    bool doubled_ = false;
    bool refreshed_ = false;
    bool continued_ = false;
    bool eventPanelsShown_ = false;
    std::array<engine::Node*, 3> stars3_{};
    engine::Text* levelCoinsLabel_ = nullptr;
    engine::Text* rewardLabel_ = nullptr;
    engine::Text* totalLabel_ = nullptr;
};

}  // namespace game
