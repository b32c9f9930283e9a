#pragma once
// The piggy bank panel: the coins of this cycle, the buy button (from 40000 coins), the
// progress towards the next step, the countdown to the cycle's end and, on its last day, the
// last-day box instead of the progress. The buy asks the host for the product; the purchase
// delivery pays the coins and replaces the panel by the payout panel (PiggyBankRules says how
// that is paid once). Opened from the lobby icon and by the arrival popups, under the node
// name of layout-name entry kNodeNameEntry.
//
// Layout (layout-name entries): the root of kLayoutEntry, its entry 1 dimmed; in the panel
// (entry 4 of entry 3): the title ("Text" of 17), the close (5, tag 0), buy (60, tag 1; its
// "Text" the price, its 1531 the lock sign) and help (892, tag 2) buttons, the progress text
// (11), the bar (129 in 336, its "Text" the coins of the capacity), the countdown clock (187,
// NodeCountdownClock's parts, the nested kClockFile) and the last-day box (1527: the coin total
// 43, its label "Text" of 1535 and note "Text" of 1537).
#include "game/ui/LayerPanel.h"

namespace engine {
class LoadingBar;
class Text;
}  // namespace engine

namespace game {

class NodeCountdownClock;

class LayerPiggyBank : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 1521;
    static constexpr int kNodeNameEntry = 3154;
    static constexpr int kBuyTag = 1;
    static constexpr int kHelpTag = 2;
    static constexpr int kHostBuyMessage = 68;
    // The countdown clock's own layout, run on the panel's clock node.
    static constexpr const char* kClockFile = "exam/germans/red_demarshal.csb";
    // The panel's own frames (named apart from LayerPanel's common close frames, which they
    // replace here).
    static constexpr int kBankOpenLastFrame = 60;
    static constexpr int kBankCloseFirstFrame = 160;
    static constexpr int kBankCloseLastFrame = 180;

    ENGINE_CREATE_FUNC(LayerPiggyBank)
    bool init() override;
    const char* typeName() const override { return "LayerPiggyBank"; }

    void refreshView();
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    engine::Widget* buyButton() const { return buyButton_; }
    engine::Node* lockSign() const { return lockSign_; }
    engine::Text* progressText() const { return progressText_; }
    engine::LoadingBar* progressBar() const { return progressBar_; }
    engine::Node* lastDayBox() const { return lastDayBox_; }
    engine::Text* coinTotal() const { return coinTotal_; }
    NodeCountdownClock* clock() const { return clock_; }
    // The clock's label.
    engine::Text* countdown() const;
    // "coins / capacity" on the bar.
    engine::Text* barLabel() const { return barLabel_; }

private:
    engine::Widget* buyButton_ = nullptr;
    engine::Node* priceLabel_ = nullptr;
    engine::Node* lockSign_ = nullptr;
    engine::Text* progressText_ = nullptr;
    engine::LoadingBar* progressBar_ = nullptr;
    engine::Text* barLabel_ = nullptr;
    engine::Node* lastDayBox_ = nullptr;
    engine::Text* coinTotal_ = nullptr;
    NodeCountdownClock* clock_ = nullptr;
};

}  // namespace game
