#pragma once
// The property board's full-screen layer: the ring of 24 cells with the token, two dice, the
// dice and board-cash counters, the twelve building sites, the run's countdown, the build offer
// with its price, the throw button and, with no dice left, a tip whose play button opens the
// current level. PropertyBoardRules stores each throw whole when it is tapped (die spent, final
// cell, every hop's cash, the landing reward); the dice, the token's walk hop by hop and the
// cash shown after each hop only show it. So a board closed mid-walk loses nothing, and a throw
// tapped twice throws once: the throw button is off from the tap until the token has landed.
// Once it has, the landing cell's reward shows: its cash rising over it, its coins or item
// flying off it, the random reward's popup (whose cash or die the counters leave out until it
// closes) or the box pick; none of them pays anything.
//
// Layout (layout-name entry kLayoutEntry, named children): under the panel, "top_bar" (title,
// "clock"/"countdown", close button entry 5, help button entry 892), "counters" ("cash_plate"/"cash",
// "dice_plate"/"dice"), "ring" (cells "Node_1".."Node_24" each with "icon" and "amount",
// "sites" with "site_N" and "building_N", "dice_area" with "die_1"/"die_2" (where the dice stand),
// the "token"), "bottom_bar" ("btn_build" with "Text" and "price", "btn_throw" with "Text",
// "no_dice_tip" with "message" and "btn_play").
#include <array>
#include <string>

#include "engine/core/Math.h"
#include "game/events/property_board/PropertyBoardRules.h"
#include "game/ui/LayerPanel.h"

namespace engine {
class SkeletonNode;
class Text;
}  // namespace engine

namespace game {

class LayerPropertyBoard : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 1952;
    static constexpr int kNodeNameEntry = 1952;
    static constexpr int kHelpTag = 6;
    static constexpr int kHelpButtonEntry = 892;
    static constexpr int kThrowTag = 2;
    static constexpr int kPlayTag = 3;
    static constexpr int kBuildTag = 4;
    static constexpr int kOpenLastFrame = 20;
    static constexpr int kTitleRow = 437;
    static constexpr int kThrowRow = 438;
    static constexpr int kBuildRow = 439;
    static constexpr int kNoDiceRow = 440;
    static constexpr int kPlayRow = 441;
    // From the tap to the token's first hop (the dice roll first), and one hop.
    static constexpr float kFirstHopDelay = 1.34f;
    static constexpr float kHopSeconds = 0.23f;
    static constexpr float kHopCashSeconds = 1.0f;
    static constexpr const char* kHopCashName = "hop_cash";
    // The cash cell's payout rising over the cell once the token stands on it.
    static constexpr const char* kLandingCashName = "landing_cash";
    static constexpr float kLandingCashSeconds = 1.25f;
    static constexpr float kFlyScale = 0.6f;
    // A bought building rises on its site this long before its reward shows.
    static constexpr float kConstructionSeconds = 0.4f;

    ENGINE_CREATE_FUNC(LayerPropertyBoard)
    bool init() override;
    const char* typeName() const override { return "LayerPropertyBoard"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    // Counters, buildings, the token's cell and the buttons as stored (and as shown of a walk).
    void refreshView();

    bool isWalking() const { return walking_; }
    int shownCell() const { return shownCell_; }
    int shownCash() const { return shownCash_; }
    engine::Node* cell(int c) const { return cells_[static_cast<size_t>(c)]; }
    engine::Node* token() const { return token_; }
    engine::SkeletonNode* die(int d) const { return dice_[static_cast<size_t>(d)]; }
    engine::Node* building(int b) const { return buildings_[static_cast<size_t>(b)]; }
    engine::Widget* throwButton() const { return throwButton_; }
    engine::Widget* buildButton() const { return buildButton_; }
    engine::Node* noDiceTip() const { return noDiceTip_; }
    engine::Text* cashLabel() const { return cashLabel_; }
    engine::Text* diceLabel() const { return diceLabel_; }
    engine::Text* countdownLabel() const { return countdown_; }
    // The big reward's popup while it is up (every building standing, not yet collected).
    engine::Node* bigReward() const;
    // The random reward's popup while it is up (after a landing on a surprise cell).
    engine::Node* randomReward() const;

private:
    void bindNodes();
    void bindRing(engine::Node* ring);
    void fitTallScreen(const std::array<engine::Node*, 3>& topCountersRing);
    void showCells();
    void buildNext();
    void showBuildReward(const PropertyBoardRules::Build& build);
    void throwDice();
    void hop(size_t index);
    void land();
    void showHopCash(int cell, int cash);
    void addRisingLabel(int cell, const std::string& text, const char* name, int fontSize, float seconds);
    // What the landing cell paid, shown once the token stands on it (stored with the throw).
    void showLanding();
    void showRandomReward();
    void flyFromCell(int cell, GameItem item, int amount);
    void refreshCountdown();
    void showBigRewardWhenDue();
    void showBoxPickWhenOwed();
    engine::Vec2 cellPosition(int c) const;

    std::array<engine::Node*, PropertyBoardRules::kCells> cells_{};
    std::array<engine::Node*, PropertyBoardRules::kBuildings> sites_{};
    std::array<engine::Node*, PropertyBoardRules::kBuildings> buildings_{};
    // The throw's two dice, standing where the layout's "die_1" and "die_2" stand.
    std::array<engine::SkeletonNode*, 2> dice_{};
    engine::Node* token_ = nullptr;
    engine::Node* noDiceTip_ = nullptr;
    engine::Text* cashLabel_ = nullptr;
    engine::Text* diceLabel_ = nullptr;
    engine::Text* countdown_ = nullptr;
    engine::Text* price_ = nullptr;
    engine::Widget* throwButton_ = nullptr;
    engine::Widget* buildButton_ = nullptr;
    // The move being shown: its hops' cash in order, and what of it is shown so far.
    PropertyBoardRules::Throw move_;
    bool walking_ = false;
    // From a build's tap until its reward shows: no second build or throw meanwhile.
    bool constructing_ = false;
    int shownCell_ = 0;
    int shownCash_ = 0;
    // A random reward's cash or die the counters leave out until its popup closes.
    int heldCash_ = 0;
    int heldDice_ = 0;
};

}  // namespace game
