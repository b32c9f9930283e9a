#pragma once
// The board journey's map: a tall scrolling map with a path of 376 points (the start, then the
// numbered points up to the landmark), the traveller on it, a top bar with the bonus pot, a
// side column (close button, the two boost icons) and three bottom panels that take turns:
// throw the die, play a level for tickets, or open the building the traveller stands on.
//
// BoardJourneyRules decides and stores every throw at the tap (the spent die, the face, the
// traveller's last point, the arrival's coins or chest); the map only plays it back: the die's
// roll, the walk point by point, the arrival and what the arrival opens. A map closed or killed
// mid-walk therefore loses nothing, and `journey::busy` (cleared when the map opens and when it
// goes) keeps every button still from the tap to the end of the play.
#include <array>
#include <limits>
#include <vector>

#include "game/events/board_journey/BoardJourneyMapCover.h"
#include "game/events/board_journey/BoardJourneyRules.h"
#include "game/ui/LayerPanel.h"

namespace engine {
class LoadingBar;
class ScrollView;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class LayerBoardJourney : public LayerPanel {
public:
    // --- layout -------------------------------------------------------------------------------
    static constexpr int kLayoutEntry = 1149;
    static constexpr int kOpenLastFrame = 35;
    static constexpr int kCloseFirstFrame = 102;
    static constexpr int kCloseLastFrame = 136;
    static constexpr double kCloseSeconds = 0.5666667;

    // Button tags. Tag 0 is the close button alone: the bottom panel's building picture opens
    // the building like the build button does.
    static constexpr int kCloseTag = 0;
    static constexpr int kThrowTag = 1;
    static constexpr int kPlayTag = 2;
    static constexpr int kBuildTag = 3;
    static constexpr int kHelpTag = 4;
    static constexpr int kGuideTag = 5;

    // Which bottom panel shows.
    enum class Bottom { none, throwDie, play, building };

    ENGINE_CREATE_FUNC(LayerBoardJourney)
    ~LayerBoardJourney() override;
    bool init() override;
    const char* typeName() const override { return "LayerBoardJourney"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    // Everything as stored: traveller, points, landmark, bonus pot, then the bottom panels.
    virtual void refreshView();
    // Dice, tickets, die face and the choice of bottom panel.
    void refreshBottomPanels();
    // The coin markers of the plain points appear one after another.
    virtual void animatePendingPathPoints();
    void scrollToTraveller(float seconds);
    // The percent scrollToTraveller scrolls to, 0..100 (100 the bottom of the map).
    float travellerPercent() const;

    // The balloon's display: the lift itself is stored already.
    void liftTraveller(const engine::Vec2& from, int steps, int coins);
    void showBonusCoins();
    bool diePosition(engine::Vec2& at) const;
    bool bonusLabelPosition(engine::Vec2& at) const;
    void restart();
    bool showsExtraCoinsIcon() const;

    // Plays a throw the rules stored, from the point the traveller stood on (the throw button
    // decides it first; the benchmark hands one in).
    void playThrow(const BoardJourneyRules::MapThrow& outcome, int from);

    // --- read by tests and the benchmark ------------------------------------------------------
    const BoardJourneyRules::PathKinds& kinds() const { return kinds_; }
    engine::Node* point(int index) const;
    engine::Node* traveller() const { return traveller_; }
    engine::ScrollView* map() const { return map_; }
    Bottom bottom() const { return bottom_; }
    engine::Text* diceLabel() const { return diceLabel_; }
    engine::Text* ticketLabel() const { return ticketLabel_; }
    engine::LoadingBar* ticketBar() const { return ticketBar_; }
    engine::Node* landmarkTip() const { return landmarkTip_; }
    engine::Widget* button(int tag) const;
    // The throw being played back (thrown false when none).
    const BoardJourneyRules::MapThrow& shownThrow() const { return shown_; }
    // What the map hides of the screens under it while it fills the screen.
    const BoardJourneyMapCover& cover() const { return cover_; }

    void onExit() override;

protected:
    double closeSeconds() const override { return kCloseSeconds; }

private:
    void bindNodes();
    void readPath();
    void fitTallScreen();
    void startBob();
    void cullOutsideView();
    // Each frame: what the view shows, and whether the map hides the screens under it.
    void followView();
    void startThrowHint();
    void attachWidgets();
    void showBottom(Bottom which);
    void refreshPoints(int at);
    void refreshLandmark(int at);
    void popTip();
    float panelRestY() const;
    // The point the traveller is shown on: the stored one, or where a walk or lift stands.
    int shownIndex() const;
    void setBonusLabels();
    void tapGuide();

    // The throw's play (BoardJourneyMapPlay.cpp).
    void throwDie();
    void rollDie();
    void startWalk();
    void stepTraveller();
    void arrive();
    void onArrival();
    void flyProgressSprites(int count);
    void progressSpriteLanded(int index, int count);
    void endThrowAfter(float seconds, bool offerShop);
    void offerShopIfOutOfDice();
    void placeTraveller(int index);

    std::array<engine::Node*, BoardJourneyRules::kPathPoints> points_{};
    BoardJourneyRules::PathKinds kinds_{};
    engine::Node* main_ = nullptr;
    engine::ScrollView* map_ = nullptr;
    engine::Node* mapInner_ = nullptr;
    engine::Node* path_ = nullptr;
    engine::Node* traveller_ = nullptr;
    engine::Node* guideTarget_ = nullptr;
    engine::Node* topGroup_ = nullptr;
    engine::Node* topPanel_ = nullptr;
    engine::Node* topBonus_ = nullptr;
    engine::Text* topBonusLabel_ = nullptr;
    engine::Node* sideGroup_ = nullptr;
    engine::Node* extraCoinsHolder_ = nullptr;
    engine::Node* superDiceHolder_ = nullptr;
    engine::Node* throwPanel_ = nullptr;
    engine::Node* playPanel_ = nullptr;
    engine::Node* buildPanel_ = nullptr;
    engine::Node* dieGlow_ = nullptr;
    engine::Node* die_ = nullptr;
    engine::Sprite* dieFace_ = nullptr;
    engine::Text* diceLabel_ = nullptr;
    engine::Node* throwHint_ = nullptr;
    engine::LoadingBar* ticketBar_ = nullptr;
    engine::Text* ticketLabel_ = nullptr;
    engine::Sprite* buildingSprite_ = nullptr;
    engine::Node* helpGroup_ = nullptr;
    engine::Node* taskHolder_ = nullptr;
    engine::Node* landmarkDone_ = nullptr;
    engine::Node* landmarkTip_ = nullptr;
    engine::Text* landmarkBonusLabel_ = nullptr;
    engine::LoadingBar* landmarkBar_ = nullptr;
    engine::Node* landmarkBuilding_ = nullptr;
    engine::Node* landmarkFlash_ = nullptr;
    engine::Text* landmarkLabel_ = nullptr;
    std::array<engine::Widget*, kGuideTag + 1> buttons_{};
    Bottom bottom_ = Bottom::none;

    // The throw being played back and where its walk stands.
    BoardJourneyRules::MapThrow shown_{};
    int walkAt_ = 0;
    int jumpsLeft_ = 0;
    int slidesLeft_ = 0;
    int slideSound_ = -1;
    // While a throw or a lift plays: the point shown (-1: the stored one) and the landmark's
    // progress shown (-1: the stored one).
    int heldIndex_ = -1;
    int landmarkShown_ = -1;
    BoardJourneyMapCover cover_;
    // The window of the map the last cull showed (none yet: NaN never compares equal).
    float culledLow_ = std::numeric_limits<float>::quiet_NaN();
    float culledHigh_ = std::numeric_limits<float>::quiet_NaN();
};

}  // namespace game
