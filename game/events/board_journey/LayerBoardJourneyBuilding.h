#pragma once
// The panel of one building on the journey path, where the traveller finishes it with the die.
// A throw is decided and stored by BoardJourneyRules::throwInBuilding (the spent die, the
// progress, and on completion its coins and, inside the bonus hour, its three items); the panel
// then plays it: the die jumps, one bird per die point flies to the progress bar and moves the
// shown bar on by one up to the stored progress, and a completion shows its coins and bonus
// flying in before the panel goes and the map redraws. Closing or losing the panel at any point
// of that keeps what was stored; the busy flag is cleared when the panel goes.
//
// Layout (layout-name entries): kLayoutEntry; under the panel the top bar (888: close 5, the
// throw area 1186 with 329 holding the shadow 1190, the die button 1191 with the die 1192 and
// its face 1195 of 177, the dice count 1197 of 413 and the hint 1198; the play area 1200 with
// 1202 holding the text 11, the play button 1204, the ticket bar 1206 and text 411), the lower
// bar (886: help 892, the task icon's holder 1218, the bonus chest's holder 1365) and the
// building card (177: frame 205, picture 1368, name 1369, coin box 1370 with its amount 241,
// the progress 1224 with its bar 129, the birds' target 1226 with its flash 1227, text 411).
#include "game/events/board_journey/BoardJourneyRules.h"
#include "game/ui/LayerPanel.h"

namespace engine {
class LoadingBar;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class NodeBoardJourneyChest;

class LayerBoardJourneyBuilding : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 1333;
    static constexpr int kOpenLastFrame = 20;
    static constexpr int kIdleLastFrame = 420;
    static constexpr int kCompletionLastFrame = 570;
    static constexpr int kClosingFirstFrame = 600;
    static constexpr int kClosingLastFrame = 620;
    static constexpr int kHelpTag = 1;
    static constexpr int kDieTag = 2;
    static constexpr int kPlayTag = 3;

    // Seconds of the throw's parts.
    static constexpr float kDieJumpSeconds = 0.6f;
    static constexpr float kBirdFlightSeconds = 0.7667f;
    static constexpr float kLongestBirdGap = 0.2f;
    static constexpr float kAllBirdsGap = 1.2f;
    // From the last bird of a completing throw: the coins, then the bonus, then the removal.
    static constexpr float kCompletionStartSeconds = 1.0f / 3.0f;
    static constexpr float kCoinsAfterSeconds = 2.1667f;
    static constexpr float kBonusAfterSeconds = 2.5f;
    static constexpr float kRemovalAfterSeconds = 0.2f;


    // The panel of building 0..6; null for any other number.
    static LayerBoardJourneyBuilding* create(int building);
    ~LayerBoardJourneyBuilding() override;
    // A panel taken off the screen mid-throw frees the journey's buttons at once.
    void onExit() override;
    const char* typeName() const override { return "LayerBoardJourneyBuilding"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    void refreshView();
    int building() const { return building_; }
    // The progress the bar shows (behind the stored one while birds fly).
    int shownProgress() const { return shownProgress_; }
    bool isThrowing() const { return throwing_; }
    const BoardJourneyRules::BuildingThrow& lastThrow() const { return thrown_; }
    engine::Widget* dieButton() const { return dieButton_; }
    engine::Node* coinBox() const { return coinBox_; }
    NodeBoardJourneyChest* bonusChest() const { return bonusChest_; }

private:
    bool initWith(int building);
    void bindNodes();
    void fitTallScreen();
    void throwDie();
    void land();
    void flyBirds(int count);
    void birdArrived(int index, int count);
    void finishIncomplete();
    void playCompletion();
    void showBonus();
    void endThrow();

    int building_ = 0;
    int shownProgress_ = 0;
    bool throwing_ = false;
    BoardJourneyRules::BuildingThrow thrown_;

    engine::Node* topBar_ = nullptr;
    engine::Node* lowerBar_ = nullptr;
    engine::Node* card_ = nullptr;
    engine::Node* throwArea_ = nullptr;
    engine::Node* playArea_ = nullptr;
    engine::Node* shadow_ = nullptr;
    engine::Widget* dieButton_ = nullptr;
    engine::Node* die_ = nullptr;
    engine::Sprite* dieFace_ = nullptr;
    engine::Text* diceLabel_ = nullptr;
    engine::Node* hint_ = nullptr;
    engine::Widget* playButton_ = nullptr;
    engine::LoadingBar* ticketBar_ = nullptr;
    engine::Text* ticketLabel_ = nullptr;
    engine::Node* helpButton_ = nullptr;
    engine::Node* taskHolder_ = nullptr;
    engine::Node* chestHolder_ = nullptr;
    engine::Node* frame_ = nullptr;
    engine::Sprite* picture_ = nullptr;
    engine::Node* coinBox_ = nullptr;
    engine::Text* coinAmount_ = nullptr;
    engine::Node* progress_ = nullptr;
    engine::LoadingBar* progressBar_ = nullptr;
    engine::Node* birdTarget_ = nullptr;
    engine::Node* flash_ = nullptr;
    engine::Text* progressLabel_ = nullptr;
    NodeBoardJourneyChest* bonusChest_ = nullptr;
};

}  // namespace game
