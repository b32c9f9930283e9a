#pragma once
// The small popups around the treasure wheel's panel, each on the common panel shape:
// - the result of a spin (LayerSaleTreasureWheelComplete): the coins and boosters the spin
//   has already paid and stored, and OK; closing it posts the panel's "claimed" notice;
// - the leave offer (LayerTreasureWheelLeaveOffer), shown at the first close while only slot 0
//   is elite: what a spin can pay, buy and later;
// - the close confirmation (LayerTreasureWheelCloseConfirm), shown at the first close once more
//   slots are elite: they stay until the sale ends; buy, or close;
// - the help (LayerSaleTreasureWheelHelp): three lines on how the wheels pay.
// Buying from the offer or the confirmation asks the host as the panel's buy does; the
// delivery then removes the offer at once and closes the confirmation (hide()).
//
// Layouts (layout-name entries): each popup's kLayoutEntry; in its panel the title ("Text" of
// 22), close (5), "message" (11); the result's boxes (940 coins, kBoosterBoxEntry) with their
// amount texts (kAmountEntry) and OK (77); the offer's buy (77) and later (2885); the
// confirmation's buy (77); the help's lines (87, 88, 89, each a "Text").
#include "game/sales/treasure_wheel/TreasureWheelRules.h"
#include "game/ui/LayerPanel.h"

namespace game {

class LayerSaleTreasureWheelComplete : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 934;
    static constexpr const char* kNodeName = "LayerSaleTreasureWheelComplete";
    static constexpr int kCoinBoxEntry = 940;
    static constexpr int kBoosterBoxEntry = 942;
    static constexpr int kAmountEntry = 941;
    static constexpr int kTitleRow = 6;
    static constexpr int kMessageRow = 7;
    // Of the main table.
    static constexpr int kOkRow = 3;

    static LayerSaleTreasureWheelComplete* create(const TreasureWheelRules::Spin& spin);
    const char* typeName() const override { return "LayerSaleTreasureWheelComplete"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    engine::Text* coinsText() const { return coins_; }
    engine::Text* boostersText() const { return boosters_; }

private:
    bool initWith(const TreasureWheelRules::Spin& spin);

    engine::Text* coins_ = nullptr;
    engine::Text* boosters_ = nullptr;
};

// The offer and the confirmation: a buy button (tag kBuyTag) that asks the host and leaves the
// popup open, and close buttons (tag kCloseTag).
class TreasureWheelBuyPopup : public LayerPanel {
public:
    static constexpr int kBuyTag = 1;
    static constexpr int kBuyEntry = 77;

    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

protected:
    // After the layout's load (`loaded`): binds the buttons and sets the title and message
    // rows; answers what init returns.
    bool opened(bool loaded, int titleRow, int messageRow, int messageLines);
    virtual bool clicksOnBuy() const { return true; }
};

class LayerTreasureWheelLeaveOffer : public TreasureWheelBuyPopup {
public:
    static constexpr int kLayoutEntry = 947;
    static constexpr int kNodeNameEntry = 3161;
    static constexpr int kLaterEntry = 2885;
    static constexpr int kTitleRow = 12;
    static constexpr int kMessageRow = 13;
    // Of the main table.
    static constexpr int kLaterRow = 619;

    ENGINE_CREATE_FUNC(LayerTreasureWheelLeaveOffer)
    bool init() override;
    const char* typeName() const override { return "LayerTreasureWheelLeaveOffer"; }
};

class LayerTreasureWheelCloseConfirm : public TreasureWheelBuyPopup {
public:
    static constexpr int kLayoutEntry = 959;
    static constexpr int kNodeNameEntry = 3162;
    static constexpr int kMessageRow = 5;

    ENGINE_CREATE_FUNC(LayerTreasureWheelCloseConfirm)
    bool init() override;
    const char* typeName() const override { return "LayerTreasureWheelCloseConfirm"; }
    // Closes with the closing frames and sound (a delivered purchase calls it).
    void hide();

protected:
    bool clicksOnBuy() const override { return false; }
};

class LayerSaleTreasureWheelHelp : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 968;
    static constexpr const char* kNodeName = "LayerSaleTreasureWheelHelp";
    static constexpr int kTitleRow = 16;
    static constexpr int kFirstLineEntry = 87;
    static constexpr int kFirstLineRow = 9;
    static constexpr int kLines = 3;

    ENGINE_CREATE_FUNC(LayerSaleTreasureWheelHelp)
    bool init() override;
    const char* typeName() const override { return "LayerSaleTreasureWheelHelp"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;
};

}  // namespace game
