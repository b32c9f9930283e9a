#pragma once
// The dream board's reward popups, one layout in four kinds:
// - milestone: the three rewards of a milestone of the money meter;
// - board complete: the board's coins counting up, then the gold stars in them;
// - all boards: the cycle's prize counting up, its button popping up once the count is done;
// - cycle finished: the new cycle announced, after the all-boards prize.
// They only show what the rules decided and paid already (the milestone's rewards, the
// completion's payout and the prize were stored with their paid mark at the throw or at the
// map's opening): a claim sends the rewards' pictures flying and clears the popup still owed
// (DreamBoardRules::clearPendingPopup), so closing early or a restart pays nothing twice, and a
// popup still owed opens again with the board.
//
// Layout (layout-name entry kLayoutEntry): under the panel the title ("Text" of
// "title_label"), "message", "slots" with "slot_1".."slot_3", the rows "coin_row" and
// "star_row" (each an "icon" and its "amount") and the claim button "btn_claim" ("Text").
#include <cstdint>
#include <functional>

#include "game/events/dream_board/DreamBoardRules.h"
#include "game/ui/LayerPanel.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class LayerDreamRewardPopup : public LayerPanel {
public:
    enum class Kind { milestone, boardComplete, allBoards, cycleFinished };

    static constexpr int kLayoutEntry = 516;
    static constexpr const char* kNodeName = "dream_reward_popup";
    static constexpr int kClaimTag = 1;
    static constexpr int kOpenLastFrame = 20;
    static constexpr int kZOrder = 5;

    static constexpr int kMilestoneTitleRow = 454;
    static constexpr int kFirstMilestoneRow = 455;
    static constexpr int kSecondMilestoneRow = 456;
    static constexpr int kClaimRow = 457;
    static constexpr int kCompleteTitleRow = 458;
    static constexpr int kCompleteRow = 459;
    static constexpr int kAllBoardsRow = 463;
    static constexpr int kCycleFinishedButtonRow = 561;
    static constexpr int kCycleFinishedRow = 565;
    static constexpr int kCycleFinishedTitleRow = 568;
    static constexpr int kAllBoardsTitleRow = 569;

    // The count-up's tick, and how often its sound plays at most.
    static constexpr double kCountSeconds = 0.04;
    static constexpr double kCountSoundSeconds = 0.06;
    // The rewards of a milestone leave one after the other.
    static constexpr double kSlotFlightGap = 0.3;

    // `claimed` runs once the popup is going after its claim; a board completion's claim also
    // asks the lobby for the map, which shows the next board opening. Milestone and board complete show DreamBoardRules::pendingPopup().
    static LayerDreamRewardPopup* create(Kind kind, std::function<void()> claimed = nullptr);
    // The popup over `host` (at kZOrder, named kNodeName), unless one is open there already:
    // each shows at most once at a time (null then).
    static LayerDreamRewardPopup* open(engine::Node& host, Kind kind, std::function<void()> claimed = nullptr);
    bool initWith(Kind kind, std::function<void()> claimed);
    const char* typeName() const override { return "LayerDreamRewardPopup"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    Kind kind() const { return kind_; }
    engine::Widget* claimButton() const { return claim_; }
    engine::Text* coinLabel() const { return coinAmount_; }
    // The number the coin row shows now, and whether it still counts.
    int64_t shownCoins() const { return shownCoins_; }
    bool isCounting() const { return counting_; }
    const DreamBoardRules::Popup& shown() const { return popup_; }

private:
    void fillMilestone();
    void fillCompletion();
    void startCount(int64_t target);
    void tickCount(float dt);
    void endCount();
    void flyRewards();
    void setCoins(int64_t coins);

    Kind kind_ = Kind::milestone;
    DreamBoardRules::Popup popup_;
    std::function<void()> claimed_;
    engine::Widget* claim_ = nullptr;
    engine::Node* slots_[DreamBoardRules::kMilestones] = {};
    engine::Node* coinRow_ = nullptr;
    engine::Node* starRow_ = nullptr;
    engine::Text* coinAmount_ = nullptr;
    int64_t target_ = 0;
    int64_t shownCoins_ = 0;
    bool counting_ = false;
    double soundWait_ = 0;
};

}  // namespace game
