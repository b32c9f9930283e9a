#pragma once
// The dream board's map: the five boards of the cycle in their looks (completed, the current one,
// locked), the run's countdown and the all-boards prize. Only the current board opens the board
// layer. Everything it shows comes from DreamBoardRules::mapView(); the only things it stores
// are the rules' own marks: the board change shown, the map seen, and the all-boards prize,
// which the rules pay with its flag cleared in one batch before the prize popup shows, so a
// reopened map (or one closed during the popup) pays nothing twice.
//
// The first opening shows a guide: two lines and a hand over the board to tap.
//
// The board change: the board completed last gets its tick, the next one stays locked for a
// moment, then opens (padlock away, coloured picture) and only then takes taps.
//
// Layout (layout-name entry kLayoutEntry): under the panel the header's title (entry 640),
// text (465), prize amount (466) and countdown (470); for each board b a holder "btn_level_<b>"
// whose board button (entry 647) holds the board's picture "look", its "lock" and "done" marks;
// the shop button (473, label 474), the help button (487) and the close button.
#include "engine/ui/Widget.h"
#include "game/events/dream_board/DreamBoardRules.h"
#include "game/ui/LayerPanel.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class LayerDreamBoardMap : public LayerPanel {
public:
    using Look = DreamBoardRules::BoardLook;

    static constexpr int kLayoutEntry = 635;
    static constexpr int kTitleEntry = 640;
    static constexpr int kTextEntry = 465;
    static constexpr int kPrizeEntry = 466;
    static constexpr int kCountdownEntry = 470;
    static constexpr int kShopEntry = 473;
    static constexpr int kShopLabelEntry = 474;
    static constexpr int kHelpEntry = 487;
    static constexpr int kBoardButtonEntry = 647;
    static constexpr const char* kHolderFormat = "btn_level_%d";

    // Board b (1..5) has tag b; the close button has kCloseTag.
    static constexpr int kShopTag = 7;
    static constexpr int kHelpTag = 8;

    static constexpr int kTitleRow = 566;
    static constexpr int kTextRow = 562;
    static constexpr int kShopRow = 567;
    // The first visit's guide: where to start and how the boards open.
    static constexpr int kGuideRow = 563;
    static constexpr int kGuideNextRow = 564;
    static constexpr float kGuideHandLift = 140.0f;

    static constexpr int kOpenLastFrame = 20;
    // The board change: the completed board's tick pops at once, the next board opens this
    // long after and takes taps once it has opened.
    static constexpr double kUnlockDelay = 5.0 / 6.0;
    static constexpr double kUnlockSeconds = 1.25;
    // The all-boards prize popup follows the map's opening by this long.
    static constexpr double kPrizeDelay = 0.3;
    // The map's closing, and the close that hands over to the board layer.
    static constexpr double kCloseSeconds = 25.0 / 60.0;

    ENGINE_CREATE_FUNC(LayerDreamBoardMap)
    bool init() override;
    const char* typeName() const override { return "LayerDreamBoardMap"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    // The look board b (0..4) shows now, and its button (null when the layout lacks it).
    Look shownLook(int board) const;
    engine::Widget* boardButton(int board) const;
    engine::Widget* shopButton() const { return shop_; }
    engine::Widget* helpButton() const { return help_; }
    engine::Text* countdownLabel() const { return countdown_; }
    // The first visit's guide (null when the map was seen before this opening).
    engine::Node* guide() const { return guide_; }
    // The coins the all-boards prize paid at this opening (0: none was due).
    int prizePaid() const { return prizePaid_; }

protected:
    double closeSeconds() const override { return kCloseSeconds; }

private:
    struct Board {
        engine::Widget* button = nullptr;
        engine::Node* look = nullptr;
        engine::Node* lock = nullptr;
        engine::Node* done = nullptr;
        Look shown = Look::locked;
    };

    void bindBoards();
    void refreshBoards();
    void showLook(int board, Look look);
    void playBoardChange(const DreamBoardRules::MapView& view);
    void refreshCountdown();
    void openCurrentBoard();
    void showGuide();

    Board boards_[DreamBoardRules::kBoards];
    engine::Widget* shop_ = nullptr;
    engine::Widget* help_ = nullptr;
    engine::Text* countdown_ = nullptr;
    engine::Node* guide_ = nullptr;
    int prizePaid_ = 0;
};

}  // namespace game
