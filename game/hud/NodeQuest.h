#pragma once
// The quest of the level map: pop a number of bubbles of one color before a deadline, for
// one reward item. Levels of 20 and more feed a pending count (tempCount); the next time the
// lobby binds the widget, bubbles of the quest color fly in, the pending amount shows as
// "+n" and is counted into the quest step by step. A completed quest hands its reward to the
// quest reward popup and the next quest starts at once with a larger target; an expired one
// is replaced by a quest of a new color with a new deadline (one day plus up to four hours).
//
// Stored (ints): "quest_type" (kind 0..3, -1 before the first), "quest_end_time" (local
// clock), "quest_finish_count" (target, 0 = never started), "quest_current_count",
// "quest_next_finish_count" (the next target drawn in advance, 0 = none),
// "quest_reward_item" and "quest_reward_item_count"; rewards of ended quests not claimed yet
// are held by QuestRewards.
//
// Layout (layout-name entries): the timeline is entry 372 (0..15 opens the tip, 35..50 closes
// it); the button is child 20 of the layout node, holding the countdown (110 / "Text"), the
// plus label (147), the color sprites (378 / 379 and 378 / 381) and the tip panel (374) with
// the reward holder (333), the title ("Text"), its own color sprites and the progress group
// (386 with the bar 129 and its "Text"). Effects are layouts 389 and 391; the widget joins its
// host under the name of entry 3452 and the reward popup under entry 393.
#include <string>

#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/base/GameItem.h"
#include "game/level/BubbleColors.h"
#include "game/ui/HudWidget.h"


namespace game {

class NodeQuest : public HudWidget {
public:
    static constexpr const char* kTypeKey = "quest_type";
    static constexpr const char* kEndTimeKey = "quest_end_time";
    static constexpr const char* kTargetKey = "quest_finish_count";
    static constexpr const char* kCurrentKey = "quest_current_count";
    static constexpr const char* kNextTargetKey = "quest_next_finish_count";
    static constexpr const char* kRewardItemKey = "quest_reward_item";
    static constexpr const char* kRewardCountKey = "quest_reward_item_count";
    static constexpr const char* kTickKey = "quest_tick";

    static constexpr int kFirstLevel = 20;
    static constexpr int kTitleRow = 119;  // + kind
    static constexpr int kMaxSecondsLeft = 172800;
    static constexpr int kRewardTableSize = 14;
    static constexpr int kFlyingBubbles = 15;

    static constexpr int kTimelineEntry = 372;
    static constexpr int kButtonEntry = 20;
    static constexpr int kCountdownEntry = 110;
    static constexpr int kPlusLabelEntry = 147;
    static constexpr int kColorGroupEntry = 378;
    static constexpr int kColorSpriteEntryA = 379;
    static constexpr int kColorSpriteEntryB = 381;
    static constexpr int kTipEntry = 374;
    static constexpr int kRewardHolderEntry = 333;
    static constexpr int kProgressEntry = 386;
    static constexpr int kBarEntry = 129;
    static constexpr int kArrivalEffectEntry = 389;
    static constexpr int kFirstArrivalEffectEntry = 391;
    static constexpr int kRewardPopupEntry = 393;
    static constexpr int kHostNameEntry = 3452;

    // Progress collected in the current level (not stored). A count-up can leave it at -1;
    // that remainder is carried into the next level's count.
    static int tempCount;
    // Set at bind time when the pending count completes the quest; the lobby holds its arrival
    // popups while it is set, and the quest reward popup clears it when it is claimed.
    static bool willReward;
    // The seed of the draw of the next target (the process clock by default); tests fix it.
    static unsigned (*targetSeed)();

    // --- rules --------------------------------------------------------------------------------
    // The quest shows from level 20 on.
    static bool shouldShow();
    static int type();
    // The color of the quest's kind (0 blue, 1 red, 2 yellow, 3 green); None otherwise.
    static BubbleColors color();
    // The plain bubble picture of the quest color; "" without a quest kind.
    static std::string targetSpritePath();
    static int targetCount();
    static void setTargetCount(int n);
    static int currentCount();
    static void setCurrentCount(int n);
    static int endTime();
    // 1 to 172,799 seconds are left.
    static bool isRunning();
    // A negative stored item reads as 9, an amount below 1 as 10.
    static GameItem rewardItem();
    static int rewardCount();
    // The target drawn in advance for the next quest (drawn and stored when none is);
    // `consume` clears it once read.
    static int nextTarget(bool consume);
    // Adds n to the pending count when `kind` is the stored kind + 1 and the level is 20 or more.
    static bool addProgress(int kind, int n);
    static bool hasPendingReward() { return willReward; }
    // The stored part of starting a quest: a new deadline and kind when none runs, the next
    // target, its reward and a progress of 0.
    static void storeNewQuest();
    // The stored part of a quest's end: its reward is held unpaid (see QuestRewards) and the
    // next quest is stored, in one transaction. Answers the reward.
    static Item storeCompletedQuest();
    // The reward table row of a target at a clock value (a negative clock counts from the end
    // of each cycle, never below 0).
    static int rewardIndex(int target, int now);
    static Item rewardOfIndex(int index);

    // --- widget -------------------------------------------------------------------------------
    ENGINE_CREATE_FUNC(NodeQuest)
    const char* typeName() const override { return "NodeQuest"; }

    void refreshView() override;
    void onSecondTick(float dt);
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;
    void openTip();
    void hideTip();
    void startNewQuest();
    // Ends the quest (storeCompletedQuest) and hands its reward to the popup; `show` opens it.
    void completeQuest(bool show);
    void countUpStep();

    bool isTipOpen() const { return tipOpen_; }
    bool isCountingUp() const { return countingUp_; }
    engine::Widget* button() const { return button_.get(); }
    engine::Text* plusLabel() const { return plusLabel_.get(); }
    engine::Text* progressText() const { return progressText_.get(); }
    engine::Text* countdownText() const { return countdownText_.get(); }
    engine::Text* titleText() const { return titleText_.get(); }
    engine::LoadingBar* bar() const { return bar_.get(); }
    engine::Node* rewardHolder() const { return rewardHolder_.get(); }

protected:
    void bindLayout(engine::Node* layoutNode) override;
    std::string hostName() const override;

private:
    void findChildren(engine::Node* layoutNode);
    void showProgress();
    void flyPendingBubbles();
    void onBubbleArrived(int index);
    void scheduleCountUp(float seconds);
    void finishCountUp();
    // Hands a stored reward to the quest reward popup of the host to show; `show` opens it.
    void passRewardToPopup(Item reward, bool show);

    engine::RefPtr<engine::Widget> button_;
    engine::RefPtr<engine::Text> countdownText_;
    engine::RefPtr<engine::Text> plusLabel_;
    engine::RefPtr<engine::Node> tip_;
    engine::RefPtr<engine::Node> rewardHolder_;
    engine::RefPtr<engine::Text> titleText_;
    engine::RefPtr<engine::Text> progressText_;
    engine::RefPtr<engine::LoadingBar> bar_;
    engine::RefPtr<engine::Node> colorSprites_[4];
    bool tipOpen_ = false;
    bool countingUp_ = false;
};

}  // namespace game
