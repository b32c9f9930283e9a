#pragma once
// The dream board's full-screen layer: one board of the current cycle in its own sky, the track of
// thirty cloud squares with the tools standing on them, the balloon marker, the two dice, the
// money meter with its three milestone marks, the dice, gold-star and board-coin counters, the
// run's countdown, the throw button (or, with no dice, the no-dice panel with the tickets' bar and
// the play button), the shop, help and close buttons.
//
// The layer only shows what is stored: a throw is stored whole by the rules when it is tapped (die
// spent, marker's end, every step's money, the landing's reward), and the dice, the marker's walk
// square by square and the money flying into the meter show it afterwards. So a board closed
// mid-walk loses nothing and doubles nothing, and a throw tapped twice throws once: the buttons are
// off from the tap until the last flight has reached the meter.
//
// Layout (layout-name entry kLayoutEntry, named children under the panel): "backgrounds" with
// "bg_1".."bg_5", "track" ("square_1".."square_30" each with its "tool" holder, "gift_holder",
// "marker", "die_1"/"die_2" where the dice stand), "meter" ("bar_holder" with "meter_bar", "money"
// and "gold_item_1".."gold_item_3" each with "amount"; "flash"), "top_bar" ("title", "clock" /
// "countdown", close entry 5, "btn_help"), "counters" ("dice_plate"/"dice", "star_plate"/
// "gold_stars", "total_plate"/"board_total"), "bottom_bar" ("btn_shop", "btn_throw" with "Text",
// "dice_badge"/"count" and "tap_hint"; "no_dice" with "message", "ticket_bar", "tickets", "hint"
// and "btn_play"), "plane" with its banner's "Text".
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/base/GameItem.h"
#include "game/events/dream_board/DreamBoardGifts.h"
#include "game/events/dream_board/DreamBoardRules.h"
#include "game/ui/LayerPanel.h"

namespace engine {
class LoadingBar;
class SkeletonNode;
class Text;
class Widget;
}  // namespace engine

namespace game {

class LayerDreamBoard : public LayerPanel {
public:
    static constexpr const char* kDiceKey = "dice_count";
    static constexpr int kDefaultDice = 3;
    static constexpr const char* kLevelGuideKey = "showDreamDashLevelGuide";

    // Stored "dice_count" (default 3).
    static int diceCount();
    // Stores n as it is: no floor and no notification (the dice of a bought pack).
    static void setDiceCount(int n);
    // Stores max(0, dice + n), then posts "add_dice_num" (also when nothing changed).
    static void addDice(int n);

    static constexpr const char* kEndTimeKey = "dream_endTime";
    static constexpr int kRunSeconds = 432000;
    // Prepares the event's own state for a new run (called right after a start); the event
    // fills it in.
    static void resetEventProgress() {}
    // Whether the panel is due as an arrival popup; the event decides (for now never).
    static bool shouldShow() { return false; }
    // Opens the board (ELayers 1) when "showDreamDashLevelGuide" is set, else its map (2).
    static void openFromLobby();

    static constexpr int kLayoutEntry = 461;
    static constexpr int kSquares = 30;
    static constexpr int kLooks = 5;
    static constexpr int kMilestones = 3;
    static constexpr int kShopTag = 2;
    static constexpr int kThrowTag = 3;
    static constexpr int kPlayTag = 4;
    static constexpr int kHelpTag = 7;
    static constexpr int kOpenLastFrame = 20;
    // Texts of the main table.
    static constexpr int kTitleRow = 547;
    static constexpr int kThrowRow = 548;
    static constexpr int kShopRow = 549;
    static constexpr int kNoDiceRow = 550;
    static constexpr int kTicketsHintRow = 551;
    static constexpr int kPlayRow = 552;
    // The marker stands this far above the middle of its square.
    static constexpr float kMarkerLift = 14.0f;
    static constexpr float kToolScale = 0.5f;
    // From the tap to the marker's first jump (the dice roll first), and one jump.
    static constexpr float kFirstJumpDelay = 1.5f;
    static constexpr float kJumpSeconds = 0.2f;
    static constexpr float kJumpHeight = 30.0f;
    // A money square's money leaves its square this long after the landing.
    static constexpr float kSquareMoneyDelay = 0.4f;
    static constexpr float kFlyScale = 0.6f;

    // What one board shows: the look, the marker's square index (0 is the start, square 30),
    // the counters, the meter and the tools on their squares (1..30).
    struct Tool {
        GameItem item = GameItem::coins;
        int square = 0;
        int amount = 0;
    };
    struct View {
        int board = 0;
        int marker = 0;
        int dice = 0;
        int tickets = 0;
        int ticketsPerGroup = 12;
        int64_t goldStars = 0;
        int64_t boardTotal = 0;
        int64_t money = 0;
        int64_t meterStep = 1;
        int milestones = 0;
        std::vector<Tool> tools;
    };

    ENGINE_CREATE_FUNC(LayerDreamBoard)
    bool init() override;
    ~LayerDreamBoard() override;
    const char* typeName() const override { return "LayerDreamBoard"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    // The stored board as shown when nothing is under way.
    void refreshView();
    // Shows a throw the rules have stored whole: the dice, the marker's walk square by square,
    // each step's money flying into the meter and the landing's reward. The buttons are off
    // until the last flight has arrived.
    void showThrow(DreamBoardRules::Throw move);

    bool isBusy() const { return busy_; }
    const View& shown() const { return view_; }
    engine::Node* square(int s) const;
    engine::Node* marker() const { return marker_; }
    engine::Node* background(int look) const { return backgrounds_[static_cast<size_t>(look)]; }
    engine::SkeletonNode* die(int d) const { return dice_[static_cast<size_t>(d)]; }
    engine::Widget* throwButton() const { return throwButton_; }
    engine::Widget* shopButton() const { return shopButton_; }
    engine::Node* noDicePanel() const { return noDice_; }
    engine::LoadingBar* meterBar() const { return meterBar_; }
    engine::Text* diceLabel() const { return diceLabel_; }
    engine::Text* countdownLabel() const { return countdown_; }
    engine::Node* tapHint() const { return tapHint_; }
    engine::Node* plane() const { return plane_; }
    // The bonus-dice popup while it is up.
    engine::Node* bonusDice() const;
    // The milestone or completion popup while it is up.
    engine::Node* rewardPopup() const;
    // Where the marker stands on marker index i (0..29; 0 is square 30).
    engine::Vec2 markerPosition(int index) const;
    // The marker index shown (it walks behind the stored one during a throw), the money the
    // meter shows and the money flights still in the air.
    int shownMarker() const { return view_.marker; }
    int64_t shownMoney() const { return view_.money; }
    int flightsInAir() const { return pendingFlights_; }
    const DreamBoardRules::Throw& lastThrow() const { return move_; }
    // --- gifts: the timed gift's icon and countdown, the random gift's popup ---
    const DreamBoardGifts& gifts() const { return gifts_; }
    void showGifts() { gifts_.refresh(busy_ ? &move_ : nullptr); }
    // The random gift's popup while it is up.
    engine::Node* giftPopup() const { return getChildByName("dream_gift_popup"); }
    // --- end gifts ---

private:
    void bindNodes();
    void bindTopAndCounters();
    void bindBottom(engine::Node* bottom);
    void fitTallScreen();
    void showTools();
    void showCounters();
    void showDiceButtons();
    void refreshCountdown();
    void bob();
    void showTapHint();
    void showBonusDiceWhenOwed();
    void showPendingPopup();
    void flyPlane();
    void throwDice();
    void jump(size_t index);
    void land();
    void showLanding();
    void flyReward(const engine::Vec2& from);
    void sendMoney(int amount, GameItem icon, const engine::Vec2& from, float delay);
    void onMoneyArrived(int amount);
    void endThrow();
    engine::Vec2 squareInLayer(int square) const;
    engine::Vec2 meterInLayer() const;

    View view_;
    std::array<engine::Node*, kSquares> squares_{};
    std::array<engine::Node*, kLooks> backgrounds_{};
    std::array<engine::Node*, kMilestones> marks_{};
    std::array<engine::SkeletonNode*, 2> dice_{};
    engine::Node* marker_ = nullptr;
    engine::Node* noDice_ = nullptr;
    engine::Node* tapHint_ = nullptr;
    engine::Node* plane_ = nullptr;
    engine::Vec2 hintHome_;
    engine::LoadingBar* meterBar_ = nullptr;
    engine::LoadingBar* ticketBar_ = nullptr;
    engine::Text* moneyLabel_ = nullptr;
    engine::Text* ticketsLabel_ = nullptr;
    engine::Text* diceLabel_ = nullptr;
    engine::Text* badgeLabel_ = nullptr;
    engine::Text* goldStarsLabel_ = nullptr;
    engine::Text* boardTotalLabel_ = nullptr;
    engine::Text* countdown_ = nullptr;
    engine::Widget* throwButton_ = nullptr;
    engine::Widget* shopButton_ = nullptr;
    engine::Node* meter_ = nullptr;
    engine::Node* goldStarPlate_ = nullptr;
    engine::Node* dicePlate_ = nullptr;
    // The throw being shown, from its tap to its last flight's arrival.
    DreamBoardRules::Throw move_;
    int pendingFlights_ = 0;
    bool busy_ = false;
    DreamBoardGifts gifts_;  // gifts hook
};

}  // namespace game
