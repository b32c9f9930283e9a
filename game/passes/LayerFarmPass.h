#pragma once
// The farm pass panel: a season's 20 stages in a scrolled list, each with its free reward
// (every other stage) and its VIP reward, the running stage's progress, one button that claims
// everything open, and the VIP track's offer and purchase. FarmPassRules holds the stored
// state and the rules; the statics here are the names the rest of the game asks.
//
// The claim stores the raised indexes with the goods in one batch (FarmPassRules::claimAll)
// and only then opens the reward list popup, which shows the items flying: a popup closed
// early, a scene change or a killed game neither loses nor repeats a reward.
//
// Closing the panel after the season-end popup was answered starts the next season.
//
// Layout (layout-name entries): the root of 3306 (opens with 0..20, raised by 80 on tall
// screens), its 1 dimmed, the panel 4 of 3. In the panel: the decorations' hosts 3314 and
// 3313, the close button 5 (tag 0), the title 22, the progress box 1025 (the stage's last
// level 11, the count 411, the bar 129), the season-over text 1026, the claim button 3320 in
// 3319 (tag 1, "Text"), the VIP offer button 1039 (tag 2, "Text"), the VIP header 1038 with
// its buy button 1039 (tag 3, "Text"), the VIP column 1046 (tag 4) with its rays host 243, its
// lock box 924 (text 3328) and its VIP badge 401, and the list 10 with the stage indicator
// 3332 and the stage rows 56 followed by 1..20. A row holds the reached badge 3334, the free
// cell 1045 (claimed badge 401), the VIP cell 1046 (claimed badge 401, lock 3332), the
// claimable highlight 2674 and the step indicator 1052 in 1051 (the stage's level 900).
#include <array>
#include <string>

#include "engine/ui/ScrollView.h"
#include "game/passes/FarmPassPopups.h"
#include "game/passes/FarmPassRules.h"
#include "game/ui/LayerPanel.h"

namespace engine {
class LoadingBar;
class Text;
}  // namespace engine

namespace game {

class LayerFarmPass : public LayerPanel {
public:
    static constexpr const char* kSeasonKey = FarmPassRules::kSeasonKey;
    static constexpr const char* kVipKeyPrefix = FarmPassRules::kVipKeyPrefix;

    static constexpr int kLayoutEntry = 3306;
    static constexpr int kNodeEntry = 3150;
    static constexpr int kOfferNodeEntry = 3151;
    static constexpr int kProgressBoxEntry = 1025;
    static constexpr int kSeasonOverEntry = 1026;
    static constexpr int kBlueLightEntry = 3314;
    static constexpr int kPurpleLightEntry = 3313;
    static constexpr int kTitleTextEntry = 22;
    static constexpr int kStageLastLevelEntry = 11;
    static constexpr int kProgressTextEntry = 411;
    static constexpr int kBarEntry = 129;
    static constexpr int kClaimBoxEntry = 3319;
    static constexpr int kClaimEntry = 3320;
    static constexpr int kOfferEntry = 1039;
    static constexpr int kVipHeaderEntry = 1038;
    static constexpr int kVipColumnEntry = 1046;
    static constexpr int kRaysEntry = 243;
    static constexpr int kLockBoxEntry = 924;
    static constexpr int kLockTextEntry = 3328;
    static constexpr int kBadgeEntry = 401;
    static constexpr int kListEntry = 10;
    static constexpr int kIndicatorEntry = 3332;
    static constexpr int kRowEntry = 56;
    static constexpr int kReachedEntry = 3334;
    static constexpr int kFreeCellEntry = 1045;
    static constexpr int kVipCellEntry = 1046;
    static constexpr int kVipLockEntry = 3332;
    static constexpr int kHighlightEntry = 2674;
    static constexpr int kStepBoxEntry = 1051;
    static constexpr int kStepEntry = 1052;
    static constexpr int kStepLevelEntry = 900;

    static constexpr int kClaimTag = 1;
    static constexpr int kOfferTag = 2;
    static constexpr int kBuyTag = 3;
    static constexpr int kVipColumnTag = 4;
    static constexpr int kHostBuyMessage = 79;

    static constexpr int kTitleRow = 129;
    static constexpr int kClaimRow = 131;
    static constexpr int kClaimAllRow = 132;
    static constexpr int kUnlockRow = 133;
    static constexpr int kOfferButtonRow = 135;
    static constexpr int kSeasonOverRow = 141;

    static constexpr const char* kIconRefreshNotice = "update_farm_pass_icon";
    static constexpr const char* kGlowName = "light";

    // The names the purchase delivery, the arrival popups and the icon ask.
    static int season() { return FarmPassRules::season(); }
    static std::string vipKey(int s) { return FarmPassRules::vipKey(s); }
    static void setVip() { FarmPassRules::setVip(); }
    static bool isVip() { return FarmPassRules::isVip(); }
    static bool isSeasonOver() { return FarmPassRules::isSeasonOver(); }
    static int claimableCount() { return FarmPassRules::claimableCount(); }
    static bool hasUnclaimedReward(bool anyVip) { return FarmPassRules::hasUnclaimedReward(anyVip); }
    static bool shouldShow() { return FarmPassRules::shouldShow(); }

    ENGINE_CREATE_FUNC(LayerFarmPass)
    bool init() override;
    const char* typeName() const override { return "LayerFarmPass"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;
    // The indicators, buttons and glows from the stored state.
    virtual void refreshView();

    engine::Widget* claimButton() const { return claimButton_; }
    engine::Widget* offerButton() const { return offerButton_; }
    engine::Node* progressBox() const { return progressBox_; }
    engine::Text* seasonOverText() const { return seasonOver_; }
    engine::Text* progressText() const { return progressText_; }
    engine::Node* indicator() const { return indicator_; }
    engine::ScrollView* list() const { return list_; }
    engine::Node* row(int stage) const { return rows_[static_cast<size_t>(stage)]; }

private:
    void findChildren();
    void buildRow(int stage);
    void showRowsInWindow();
    void claimAll();
    void openOffer();
    void closePanel();

    engine::Widget* claimButton_ = nullptr;
    engine::Widget* offerButton_ = nullptr;
    engine::Node* vipHeader_ = nullptr;
    engine::Widget* vipColumn_ = nullptr;
    engine::Node* lockBox_ = nullptr;
    engine::Node* vipBadge_ = nullptr;
    engine::Node* progressBox_ = nullptr;
    engine::Text* seasonOver_ = nullptr;
    engine::Text* progressText_ = nullptr;
    engine::ScrollView* list_ = nullptr;
    engine::Node* indicator_ = nullptr;
    std::array<engine::Node*, FarmPassRules::kStages> rows_{};
    bool listPlaced_ = false;
};

}  // namespace game
