#pragma once
// The treasure express's panel: the train of four wagons, the ring of twelve cells with its
// cursor, the spin (ten tickets), the buy button of the full train and the refresh that empties
// it. TreasureExpressRules decides and stores every spin as it starts; the cursor's run and the
// reward's flight into its wagon only show it, so a panel closed during a spin loses nothing
// (the wagon shows filled at the next opening). A spin tapped twice spins once: the spin
// button is off from the tap until the reward is in its wagon.
//
// Layout (layout-name entries): kLayoutEntry, its panel (entry 4 of entry 3) holding the title
// ("Text" of 22), the ticket count (70 in 67), the train (36) with its wagons (41 followed by
// 0..3 in 40, each with its icon holder 42 and amount 43), the train-full hint (53, "Text"),
// the board (47) with the cells (56 followed by 0..11, amount 59), the cursor (48), the ticket
// progress (50), the spin button (52, tag 1, "Text") and the message bubble (54, "Text"); the
// buy button (60, tag 2, "Text" the price), the refresh button (62, tag 3: free label 63, free
// count 64, coin cost 65), the help button (61, tag 4) and the close button (5, tag 0). Added under layout-name
// entry 81.
#include <array>

#include "engine/core/Math.h"
#include "game/ui/LayerPanel.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class LayerTreasureExpress : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 32;
    static constexpr int kNodeNameEntry = 81;
    static constexpr const char* kTexts = "expensive_treasure_express.csv";
    static constexpr int kTitleRow = 0;
    static constexpr int kSpinRow = 3;
    static constexpr int kTrainFullHintRow = 9;
    static constexpr int kFreeRefreshRow = 11;
    static constexpr int kProgressRow = 12;
    static constexpr int kTrainFullRow = 14;
    static constexpr int kFewTicketsRow = 15;

    static constexpr int kSpinTag = 1;
    static constexpr int kBuyTag = 2;
    static constexpr int kRefreshTag = 3;
    static constexpr int kHelpTag = 4;
    static constexpr int kOpenLastFrame = 35;
    static constexpr int kCloseFirstFrame = 73;

    ENGINE_CREATE_FUNC(LayerTreasureExpress)
    bool init() override;
    const char* typeName() const override { return "LayerTreasureExpress"; }

    // Shows the stored state (the delivery calls it after a purchase).
    virtual void refreshView();
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;
    // The bought train leaves, comes back emptied and the panel shows it empty.
    void runTrain();

    bool isSpinning() const { return spinningWagon_ >= 0; }
    int shownCursorCell() const { return cursorCell_; }
    engine::Node* cell(int c) const { return cells_[static_cast<size_t>(c)]; }
    engine::Node* wagonHolder(int w) const { return wagonHolders_[static_cast<size_t>(w)]; }
    engine::Widget* spinButton() const { return spinButton_; }
    engine::Widget* buyButton() const { return buyButton_; }
    engine::Widget* refreshButton() const { return refreshButton_; }
    engine::Node* message() const { return message_; }
    engine::Text* progressLabel() const { return progress_; }

protected:
    double closeSeconds() const override;

private:
    void bindNodes();
    void spin();
    void stepCursor(int stepsLeft);
    void land();
    void showMessage(int row);
    void openHelp();
    void popUp(engine::Node* node, bool staysUp);
    engine::Vec2 cellPosition(int c) const;

    std::array<engine::Node*, 12> cells_{};
    std::array<engine::Text*, 12> cellLabels_{};
    std::array<engine::Node*, 4> wagonHolders_{};
    std::array<engine::Text*, 4> wagonLabels_{};
    engine::Node* board_ = nullptr;
    engine::Node* cursor_ = nullptr;
    engine::Node* train_ = nullptr;
    engine::Node* hint_ = nullptr;
    engine::Node* message_ = nullptr;
    engine::Node* coinCost_ = nullptr;
    engine::Text* progress_ = nullptr;
    engine::Text* ticketCount_ = nullptr;
    engine::Text* freeLabel_ = nullptr;
    engine::Text* freeCount_ = nullptr;
    engine::Text* price_ = nullptr;
    engine::Widget* spinButton_ = nullptr;
    engine::Widget* buyButton_ = nullptr;
    engine::Widget* refreshButton_ = nullptr;
    engine::Widget* closeButton_ = nullptr;
    engine::Vec2 trainHome_{};
    int cursorCell_ = 0;
    // The wagon a running spin fills (-1: none); it shows empty until the reward arrives.
    int spinningWagon_ = -1;
    int landingCell_ = 0;
    bool trainAway_ = false;
};

}  // namespace game
