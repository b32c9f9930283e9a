#pragma once
// The tutorial overlay: a black dimming over the screen, a bright copy of the nodes a step is
// about drawn above it, a pointing hand, a text box, and transparent tap areas. The lobby, the
// gameplay layer and the level editor each add one over their content (z-order 1). The tag of
// the tapped area decides what a tap does: most steps close and pass the tap on to the real
// button underneath, so the player presses the thing the step points at.
//
// The one-time feature guides are operations of the overlay. Each checks its stored step
// counter, moves it on before it shows anything (a step left by quitting is not shown again)
// and answers whether it showed its step.
//
// The holes in the dimming are copies: the targets are drawn, through their world
// transforms, into an off-screen picture of the visible area that sits above the dimming.
//
// Layout (layout-name entries): root 3436 with its timeline; the full-screen panel 1 that
// swallows touches while a step shows; the text box 4 with its "Text"; the message panel 3440
// with its button 3441; the tap areas 20, 3443 and 3444. Hands of the multi-target steps are
// named by entries 3447..3449; the dragging finger is layout 3453 with its timeline.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/base/GameItem.h"

namespace game {

class LayerTutorialGuide : public engine::Layer {
public:
    // --- what a tap does, by the tapped area's tag ----------------------------------------------
    static constexpr int kTagClose = 1;
    static constexpr int kTagCloseAnyTap = 2;
    static constexpr int kTagPressBooster = 3;
    static constexpr int kTagOpenMerge = 5;
    static constexpr int kTagCloseWholeScreen = 6;
    static constexpr int kTagPassOn = 8;
    static constexpr int kTagCloseNoHand = 9;
    static constexpr int kTagMergeOrder = 10;
    static constexpr int kTagMergeStorage = 11;
    static constexpr int kTagPairFirst = 12;
    static constexpr int kTagPairSecond = 13;
    static constexpr int kTagTrioFirst = 14;
    static constexpr int kTagTrioSecond = 15;
    static constexpr int kTagTrioThird = 16;

    static constexpr int kRootEntry = 3436;
    static constexpr int kPanelEntry = 1;
    static constexpr int kTextBoxEntry = 4;
    static constexpr int kTapAreaEntry = 20;
    static constexpr int kMessagePanelEntry = 3440;
    static constexpr int kMessageButtonEntry = 3441;
    static constexpr int kTapAreaBEntry = 3443;
    static constexpr int kTapAreaCEntry = 3444;
    static constexpr int kHandAEntry = 3447;
    static constexpr int kHandBEntry = 3448;
    static constexpr int kHandCEntry = 3449;
    static constexpr int kFingerEntry = 3453;
    static constexpr int kWinStreakLayoutEntry = 327;
    static constexpr int kBoosterSlotLayoutEntry = 395;

    static constexpr const char* kCopyName = "nodeContentNew";
    static constexpr const char* kHandName = "guide";
    static constexpr const char* kFingerName = "fingerMove";
    static constexpr const char* kMergeLayerName = "SceneMerge";
    static constexpr const char* kHandSkeleton = "sus_young/sus_with/dq_doily_beenies.skel";
    static constexpr const char* kHandAtlas = "sus_young/sus_with/dq_doily_beenies.atlas";
    static constexpr const char* kHandAnimation = "animation";
    static constexpr unsigned char kDimOpacity = 200;
    // Parked tap areas wait beyond the right edge of the 720-point design.
    static constexpr float kParkedX = 820;

    // The overlay most recently built; null once that one is gone.
    static LayerTutorialGuide* instance;

    ENGINE_CREATE_FUNC(LayerTutorialGuide)
    bool init() override;
    ~LayerTutorialGuide() override;
    const char* typeName() const override { return "LayerTutorialGuide"; }

    // --- the shared show routine ----------------------------------------------------------------
    // Dims the screen, copies the targets bright above the dimming, points the hand (turned by
    // `handAngle` degrees, `handOffset` from the first target's anchor) and puts the tap area
    // on the first target with the pass-on tag. Null targets are skipped; without any target
    // nothing is shown.
    void showStep(const std::string& text, int lines, float textBoxY, float handAngle, const engine::Vec2& handOffset,
                  const std::vector<engine::Node*>& targets);
    void showStep(const std::string& text, int lines, float textBoxY, float handAngle, const engine::Vec2& handOffset,
                  engine::Node* first, engine::Node* second = nullptr, engine::Node* third = nullptr);

    // A tap at a design point, delivered like a finger's: whatever is under it gets a normal
    // touch-begin and touch-end.
    static void injectTap(const engine::Vec2& designPoint);

    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type);
    void refreshView() {}

    // --- the level-start popup over the lobby --------------------------------------------------
    // Not owned: forgotten by itself when the popup is destroyed, so a later tap never reaches
    // a popup that has gone.
    void setLevelStartPopup(engine::Node* popup);
    engine::Node* levelStartPopup() const { return levelStartPopup_; }
    GameItem introducedBooster = GameItem::none;

    // --- board tutorial (gameplay layer, play HUD, level editor) ---------------------------------
    bool tryBoardGuideStep1(engine::Node* a, engine::Node* b, engine::Node* c);
    bool tryBoardGuideStep2(engine::Node* target);
    bool tryBoardGuideStep3(engine::Node* target);
    bool tryBoardGuideStep4(engine::Node* target);
    bool tryBoardGuideStep5(engine::Node* target);
    bool tryBoardGuideStep6(engine::Node* first, engine::Node* second);
    bool tryBoardGuideStep7(engine::Node* target);
    bool tryBoardGuideStep8(engine::Node* target);
    bool tryBoardGuideStep9(engine::Node* first, engine::Node* second, engine::Node* third);
    bool tryBoardGuideStep10(engine::Node* target);
    bool showBoardHint(engine::Node* target);
    bool showTargetsHint(const std::vector<engine::Node*>& targets);
    bool showBoosterBarHint(engine::Node* button);

    // --- lobby, quest and build ---------------------------------------------------------------
    bool tryLevelQuestGuide(engine::Node* questNode);
    bool tryBuildButtonGuide(engine::Node* buildButton);
    bool tryBuildIntroGuide(engine::Node* buildButton);
    // The lobby's arrival guides in their order (quest, merge, monthly pass, treasure
    // express, jigsaw): the first that shows ends the try, so one lobby entry shows one.
    struct ArrivalTargets {
        engine::Node* questNode = nullptr;
        engine::Node* mergeIcon = nullptr;
        engine::Node* monthlyPassIcon = nullptr;
        engine::Node* treasureExpressIcon = nullptr;
        engine::Node* jigsawIcon = nullptr;
    };
    bool tryArrivalGuides(const ArrivalTargets& targets);

    // --- merge game -----------------------------------------------------------------------------
    bool tryMergeGuideStep1(engine::Node* mergeIcon);
    bool tryMergeGuideStep3(engine::Node* first, engine::Node* second);
    bool tryMergeOrderGuideStep1(engine::Node* target);
    bool tryMergeOrderGuideStep2(engine::Node* target);
    bool tryMergeBuildGuideStep1(engine::Node* target);
    bool tryMergeBuildGuideStep2(engine::Node* target);
    bool tryMergeBuildGuideStep3(engine::Node* target);
    bool tryMergeStorageGuideStep1(engine::Node* storageButton);
    bool tryMergeBuyItemGuide(engine::Node* item, engine::Node* buyGroup);

    // --- events and offers ----------------------------------------------------------------------
    bool tryJourneyGuideStep1(engine::Node* target);
    bool tryJourneyGuideStep2(engine::Node* target);
    bool tryJourneyGuideStep3(engine::Node* target);
    bool tryJourneyGuideStep4(engine::Node* first, engine::Node* second);
    bool tryJourneyGuideStep5(engine::Node* first, engine::Node* second);
    bool tryJourneyGuideStep6(engine::Node* first, engine::Node* second);
    bool tryJourneyTaskGuide(engine::Node* target);
    bool tryJourneyBalloonGuide(engine::Node* target);
    bool tryJigsawGuideStep1(engine::Node* target);
    bool tryJigsawGuideStep2(engine::Node* target);
    bool tryJigsawGuideStep3(engine::Node* target);
    bool tryTreasureExpressGuideStep1(engine::Node* icon);
    bool tryTreasureExpressGuideStep2(engine::Node* target);
    bool tryTreasureExpressGuideStep3(engine::Node* target);
    bool tryMonthlyPassGuideStep1(engine::Node* icon);
    bool tryMonthlyPassGuideStep2(engine::Node* target);
    bool tryWinStreakGuide(engine::Node* target);
    // For the level-start boosters (items 3..6): points at the popup's slot at `worldPosition`.
    bool tryBoosterIntroGuide(const engine::Vec2& worldPosition, GameItem item);

    // --- parts, for the screens that host the overlay and for tests ---------------------------
    engine::Node* rootNode() const { return rootNode_.get(); }
    engine::Widget* panel() const { return panel_.get(); }
    engine::LayerColor* dimLayer() const { return dimLayer_.get(); }
    engine::Node* textBox() const { return textBox_.get(); }
    engine::Text* textLabel() const { return textLabel_.get(); }
    engine::Node* messagePanel() const { return messagePanel_.get(); }
    engine::Widget* messageButton() const { return messageButton_.get(); }
    engine::Widget* tapArea() const { return tapArea_.get(); }
    engine::Widget* tapAreaB() const { return tapAreaB_.get(); }
    engine::Widget* tapAreaC() const { return tapAreaC_.get(); }
    engine::Timeline* rootTimeline() const { return rootTimeline_.get(); }

    // The stored counter key of a level-start booster's introduction ("" outside items 3..6).
    static std::string boosterGuideKey(GameItem item);

private:
    friend class TutorialPopupLink;

    // A step that lays itself out instead of going through the show routine: it keeps the
    // current dimming and places tap area and hand where it says (points in world space).
    struct OwnStep {
        std::string text;
        int lines = 2;
        float textBoxY = 0;
        engine::Vec2 tapPoint;
        float tapScale = 1;
        int tapTag = kTagPassOn;
        bool hand = true;
        engine::Vec2 handPoint;
        float handAngle = 0;
        std::vector<engine::Node*> copyTargets;
    };
    void showOwnStep(const OwnStep& step);

public:
    // A text by row of the main table, or of a feature's own table; read only when a step shows
    // (reading a feature table pushes the one read before out of memory).
    struct TextRef {
        TextRef(int mainRow) : row(mainRow) {}  // NOLINT: rows read as text references
        TextRef(const char* featureFile, int featureRow) : file(featureFile), row(featureRow) {}
        std::string get() const;
        const char* file = nullptr;
        int row = 0;
    };

private:
    // A show-routine step guarded by a stored counter: shown when `key` holds `from`, which it
    // moves to from + 1 first.
    bool stepOnCounter(const char* key, int from, const TextRef& text, int lines, float textBoxY, float handAngle,
                       const engine::Vec2& handOffset, const std::vector<engine::Node*>& targets);

    void setText(const std::string& text, int lines, float textBoxY);
    void placeTapArea(engine::Widget* area, const engine::Vec2& worldPoint, float scale, int tag);
    // The hand of `name`, made when missing, at a world point turned by `angle`.
    engine::Node* placeHand(const std::string& name, const engine::Vec2& worldPoint, float angle);
    void makeBrightCopy(const std::vector<engine::Node*>& targets);
    engine::Vec2 toOverlaySpace(const engine::Vec2& worldPoint) const;
    void close();
    void removeChildNamed(const std::string& name);
    // Removes the bright copy or the live widget shown in its place.
    void removeCopy();
    // Shows a widget's layout node in place of the copy; `controller` is the widget bound to it.
    void showLiveWidget(engine::Node* controller, engine::Node* layoutNode, const engine::Vec2& worldPoint);
    void multiTargetTap(engine::Widget* sender, int tag);
    void showFingerDrag(engine::Widget* sender);
    void onLinkedPopupGone() { levelStartPopup_ = nullptr; popupLink_ = nullptr; }

    engine::RefPtr<engine::Timeline> rootTimeline_;
    engine::RefPtr<engine::Widget> panel_;
    engine::RefPtr<engine::Widget> tapArea_;
    engine::RefPtr<engine::Node> textBox_;
    engine::RefPtr<engine::Text> textLabel_;
    engine::RefPtr<engine::Node> messagePanel_;
    engine::RefPtr<engine::LayerColor> dimLayer_;
    engine::RefPtr<engine::Node> rootNode_;
    engine::RefPtr<engine::Widget> messageButton_;
    engine::RefPtr<engine::Widget> tapAreaB_;
    engine::RefPtr<engine::Widget> tapAreaC_;
    engine::RefPtr<engine::Node> liveWidget_;
    engine::Node* levelStartPopup_ = nullptr;
    class TutorialPopupLink* popupLink_ = nullptr;
};

}  // namespace game
