#pragma once
// The daily login reward: seven days of a streak and a flower that grows a stage for each
// claimed day. The lobby's arrival popups open it once a run, from level 5, on a day not yet
// claimed (DailyStreak has the rules and the stored state).
//
// The claim: the button goes, rain falls on the flower, and 2.2 s after the tap the flower
// grows and the day is claimed: DailyStreak::claim stores the day with its coins and boosters
// in one transaction. Only then do the rewards jump out and fly to the lobby's counters,
// which shows what was paid; a panel closed, a scene left or a game stopped after the claim
// loses nothing, and one stopped before it leaves the day open.
//
// Layout (layout-name entries): the root of entry 1929 with its timeline (opens with 0..30,
// the claim with 120..247, closes with 483..513); entry 1 dimmed; the frame 1937 (taller by 160
// on tall screens); the stage 1938 with the flower's host 1939 and the description box 1941
// ("Text"); the body (entry 1931 of entry 3, raised by 160 on tall screens) with the close
// button (5, tag 0), the title (17: "Text", and the picture 278 the table's title stands in
// for), the claim button (1942, tag 2, "Text") and the day slots (1944 followed by 1..7, in
// 1943), each with the indicators 205 (today's frame), 900 (the plate), 1947 (today's plate,
// before the claim), 401 (the claimed cover), 1949 (the check mark) and the label 21 in 179.
#include <array>

#include "engine/skeleton/SkeletonNode.h"
#include "game/rewards/DailyStreak.h"
#include "game/ui/LayerPanel.h"

namespace game {

class LayerDailyReward : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 1929;
    static constexpr int kBodyEntry = 1931;
    static constexpr int kFrameBoxEntry = 1937;
    static constexpr int kStageEntry = 1938;
    static constexpr int kFlowerHostEntry = 1939;
    static constexpr int kDescriptionEntry = 1941;
    static constexpr int kClaimEntry = 1942;
    static constexpr int kDaySlotsEntry = 1943;
    static constexpr int kDaySlotEntry = 1944;
    static constexpr int kTitlePictureEntry = 278;
    static constexpr int kTodayFrameEntry = 205;
    static constexpr int kPlateEntry = 900;
    static constexpr int kTodayPlateEntry = 1947;
    static constexpr int kClaimedCoverEntry = 401;
    static constexpr int kCheckEntry = 1949;
    static constexpr int kLabelBoxEntry = 179;
    static constexpr int kLabelEntry = 21;

    static constexpr int kClaimTag = 2;
    static constexpr int kTitleRow = 104;
    static constexpr int kOpenTextRow = 105;
    static constexpr int kClaimRow = 106;
    static constexpr int kClaimedTextRow = 107;
    static constexpr int kDayRow = 108;

    static constexpr const char* kFlowerSkeleton = "sus_young/sus_feature/daily_flower.skel";
    static constexpr const char* kFlowerAtlas = "sus_young/sus_feature/daily_flower.atlas";
    static constexpr const char* kRainSkeleton = "sus_young/sus_australia/rainning.skel";
    static constexpr const char* kRainAtlas = "sus_young/sus_australia/rainning.atlas";
    static constexpr const char* kRainName = "saRain";
    static constexpr std::array<const char*, 8> kIdleNames{"plant1", "plant2", "plant3", "plant4",
                                                           "plant5", "plant6", "plant7", "plant8"};
    static constexpr std::array<const char*, 7> kGrowNames{"plant1_2", "plant2_3", "plant3_4", "plant4_5",
                                                           "plant5_6", "plant6_7", "plant7_8"};
    static constexpr float kGrowSeconds = 1.8333f;
    // From the tap: the claim, then the rewards.
    static constexpr float kClaimAt = 2.2f;
    static constexpr float kRewardsAfterClaim = 1.2f;

    // Set when a panel is made: the arrival popups open it once a run.
    static bool hasShow;
    static bool shouldShow();

    ENGINE_CREATE_FUNC(LayerDailyReward)
    bool init() override;
    const char* typeName() const override { return "LayerDailyReward"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    // The day slots' indicators, the buttons, the flower's stage and the description, from
    // the stored streak.
    void refreshView();
    // Closes by itself once the rewards have flown: posts "check_show_layer".
    void closeAfterRewards();
    // The close button, once today is claimed: closes at once, the claim kept as stored.
    void closeByHand();

    bool isClaiming() const { return claiming_; }
    const DailyClaim& lastClaim() const { return claim_; }
    engine::SkeletonNode* flower() const { return flower_; }
    engine::Node* flowerHost() const { return flowerHost_; }
    engine::Node* daySlot(int i) const { return slots_[static_cast<size_t>(i)]; }
    engine::Widget* claimButton() const { return claimButton_; }
    engine::Widget* closeButton() const { return closeButton_; }
    engine::Node* descriptionBox() const { return descriptionBox_; }

protected:
    float tallScreenShift() const override { return 0.0f; }
    double closeSeconds() const override;

private:
    void findChildren();
    void startClaim();
    void storeClaim(int grownIndex);
    void playRewards();
    void showReward(engine::Node* lobby, GameItem item, int amount, const engine::Vec2& target, float delay,
                    bool closesAfter);
    void playFlower(const char* animation, bool loop);

    engine::Widget* claimButton_ = nullptr;
    engine::Widget* closeButton_ = nullptr;
    engine::Node* descriptionBox_ = nullptr;
    engine::Text* description_ = nullptr;
    engine::Node* flowerHost_ = nullptr;
    engine::SkeletonNode* flower_ = nullptr;
    std::array<engine::Node*, DailyStreak::kDays> slots_{};
    DailyClaim claim_;
    bool claiming_ = false;
    bool closesWithRewards_ = false;
};

}  // namespace game
