#pragma once
// The treasure wheel's panel: two wheels of eight slots side by side, coins on the left and
// +5-bubble boosters on the right, the right one showing which slots are elite. While no spin
// is owed the spin button buys one (its label says so); once the purchase is delivered it
// spins. A spin is paid at the tap (TreasureWheelRules::takeSpin); the wheels then turn, stop
// on the slots drawn and the result popup (LayerSaleTreasureWheelComplete) shows what was
// paid. When it closes, a slot that has just turned elite gets its mark: a star flies onto the
// slot and the elite count grows; then the panel is ready for the next spin. The spin and close
// buttons stay disabled from the tap to that end, so a second tap never spins twice.
//
// The first tap on close does not close: it opens the leave offer (while only slot 0 is elite)
// or the close confirmation (once more are); the next tap closes, and lets the lobby's popup
// queue go on. Added under the node name of layout-name entry kNodeNameEntry.
//
// Layout (layout-name entries): kLayoutEntry; in its panel the title ("Text" of 17), close (5),
// help (892), countdown (187), the info line (kInfoEntry), the two wheels (kCoinWheelEntry,
// kBoosterWheelEntry), each with its disc (kDiscEntry) holding the slot amounts
// (kAmountEntry + digit) and, on the booster wheel, the elite marks (kEliteMarkEntry + digit),
// its glow (kGlowEntry) and the booster wheel's flying mark (kFlyingMarkEntry); the hints
// (kHintEntry, kEliteHintEntry), the elite box (kEliteBoxEntry: label, "message", count), the
// spin button (kSpinEntry with labels kBuyLabelEntry and kSpinLabelEntry).
#include <array>

#include "game/sales/treasure_wheel/TreasureWheelRules.h"
#include "game/ui/LayerPanel.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class NodeCountdownClock;

class LayerTreasureWheel : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 881;
    static constexpr int kNodeNameEntry = 3160;
    static constexpr const char* kTexts = "expensive_treasure_wheel.csv";
    static constexpr const char* kClaimedNotice = "treasure_wheel_claimed";

    static constexpr int kHelpTag = 2;
    static constexpr int kSpinTag = 3;

    static constexpr int kHelpEntry = 892;
    static constexpr int kInfoEntry = 893;
    static constexpr int kHintEntry = 895;
    static constexpr int kEliteHintEntry = 896;
    static constexpr int kEliteBoxEntry = 897;
    static constexpr int kEliteCountEntry = 898;
    static constexpr int kEliteLabelEntry = 899;
    static constexpr int kEliteLineEntry = 11;
    static constexpr int kCoinWheelEntry = 904;
    static constexpr int kBoosterWheelEntry = 911;
    static constexpr int kDiscEntry = 906;
    static constexpr int kGlowEntry = 907;
    static constexpr int kEliteMarkEntry = 919;
    static constexpr int kAmountEntry = 920;
    static constexpr int kFlyingMarkEntry = 930;
    static constexpr int kSpinEntry = 52;
    static constexpr int kBuyLabelEntry = 926;
    static constexpr int kSpinLabelEntry = 927;

    // Rows of kTexts.
    static constexpr int kTitleRow = 0;
    static constexpr int kNotBoughtRow = 1;
    static constexpr int kBoughtRow = 2;
    static constexpr int kSpinHintRow = 3;
    static constexpr int kEliteHintRow = 4;
    static constexpr int kBuyHintRow = 17;
    static constexpr int kEliteLabelRow = 18;
    static constexpr int kEliteLineRow = 19;
    static constexpr int kSpinRow = 20;

    // The turn: twelve full turns less 45 degrees a slot, so the slot drawn stops under the
    // pointer, in kTurnSeconds; the coin wheel starts kCoinWheelDelay later and the result
    // opens kResultDelay after it stops.
    static constexpr float kFullTurns = 4320.0f;
    static constexpr float kSlotDegrees = 45.0f;
    static constexpr float kTurnSeconds = 3.9f;
    static constexpr float kCoinWheelDelay = 0.5f;
    static constexpr float kResultDelay = 1.0f;
    // The elite mark's flight and the count's pop after the result closes.
    static constexpr float kMarkWait = 0.6f;
    static constexpr float kMarkFlight = 0.5f;
    static constexpr float kMarkSettle = 0.1f;
    static constexpr float kMarkRest = 1.0f;
    static constexpr float kCountGrow = 0.2f;
    static constexpr float kCountShrink = 0.4f;
    static constexpr float kCountRest = 1.0f;

    ENGINE_CREATE_FUNC(LayerTreasureWheel)
    bool init() override;
    ~LayerTreasureWheel() override;
    const char* typeName() const override { return "LayerTreasureWheel"; }

    // Shows the stored state: bought or not, the slots' amounts and elite marks, the hints
    // (the purchase delivery calls it too).
    void refreshView();
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    // Row `row` of kTexts into `text` (nothing for null), fitted into `lines` lines.
    static void setRowText(engine::Text* text, int row, int lines = 1);

    // From the spin's tap to the result popup.
    static double spinSeconds();
    // From the result's close to the panel being ready again, for a slot turned elite.
    static double eliteSeconds();

    bool isSpinning() const { return spinning_; }
    bool closeAsked() const { return closeAsked_; }
    const TreasureWheelRules::Spin& lastSpin() const { return spin_; }
    engine::Widget* spinButton() const { return spinButton_; }
    engine::Widget* closeButton() const { return closeButton_; }
    engine::Node* disc(bool boosters) const { return wheels_[boosters ? 1 : 0].disc; }
    engine::Node* eliteMark(int slot) const { return eliteMarks_[static_cast<size_t>(slot)]; }
    engine::Node* flyingMark() const { return flyingMark_; }
    engine::Text* eliteCountText() const { return eliteCount_; }
    engine::Text* countdown() const;

private:
    struct Wheel {
        engine::Node* node = nullptr;
        engine::Node* disc = nullptr;
        engine::Node* glow = nullptr;
        std::array<engine::Text*, TreasureWheelRules::kSlots> amounts{};
    };
    void bindWheel(Wheel& wheel, int entry);
    void showCountdown();
    void spin();
    void turn(Wheel& wheel, int slot, float delay, bool last);
    void openResult();
    void onRewardClaimed();
    void flyEliteMark();
    void showEliteCount(int count);
    void finishSpin();
    void openSidePopup();
    void pulseSpinButton(bool pulse);
    // The slots shown elite: the stored ones less the slot whose mark has not landed yet.
    TreasureWheelRules::EliteFlags shownElite() const;

    std::array<Wheel, 2> wheels_{};
    std::array<engine::Node*, TreasureWheelRules::kSlots> eliteMarks_{};
    engine::Widget* spinButton_ = nullptr;
    engine::Widget* closeButton_ = nullptr;
    engine::Node* buyLabel_ = nullptr;
    engine::Node* spinLabel_ = nullptr;
    engine::Text* info_ = nullptr;
    engine::Text* hint_ = nullptr;
    engine::Text* eliteHint_ = nullptr;
    engine::Node* eliteBox_ = nullptr;
    engine::Text* eliteCount_ = nullptr;
    engine::Node* flyingMark_ = nullptr;
    NodeCountdownClock* clock_ = nullptr;
    TreasureWheelRules::Spin spin_{};
    bool spinning_ = false;
    // The slot the last spin turned elite, until its mark lands (-1: none).
    int markPending_ = -1;
    bool closeAsked_ = false;
};

}  // namespace game
