#pragma once
// The level map: the home screen of every return from a level or an event scene. It shows the
// play button of the current level, the HUD widgets and two columns of feature icons over the
// scenery a feature shows behind it (the room-building area or the villa), runs the event scheduler, lets the stars of
// a won level fly into the star chest, then opens the due arrival popups one after another (ArrivalQueue). Features
// open lobby panels by their ELayers id through requestLobbyPanel; the panels, the feature icons and the features'
// arrival popups come from the feature registry. A lobby whose layout is missing or broken shows only a message whose
// button builds the lobby again.
#include <string>
#include <vector>

#include "engine/actions/ActionMove.h"
#include "engine/input/EventListener.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/SceneSwitch.h"
#include "game/economy/CoinWidgetHost.h"
#include "game/lobby/ArrivalQueue.h"
#include "game/scene/SceneBase.h"
#include "game/tutorial/LayerTutorialGuide.h"

namespace game {

class SceneLobby : public SceneBase, public CoinWidgetHost {
public:
    static constexpr const char* kSceneName = "SceneLobby";
    static constexpr int kLayoutEntry = 3172;
    static constexpr int kLevelStartEntry = 3253;
    static constexpr int kVideoOfferEntry = 3233;
    static constexpr int kFreeCoinsPanelEntry = 3251;
    static constexpr int kPlayLabelRow = 38;
    // The line over the play button once every level is won.
    static constexpr const char* kEveryLevelWonName = "every_level_won";
    static constexpr int kEveryLevelWonRow = 618;
    static constexpr float kQuestTop = 1039.0f;
    static constexpr float kTop = 1139.0f;
    static constexpr int kLeftIcons = 15;
    static constexpr int kRightIcons = 5;

    // The lobby scene, autoreleased; null when it cannot be made. fromType is not changed.
    static engine::Scene* createScene();
    // Stores the reason and replaces the running scene with a new lobby under a 0.6 s fade;
    // when no lobby can be made the running scene stays.
    static void switchToLobby(EnterLevelFromType reason);
    // Requests the panel (requestLobbyPanel); the running lobby opens it.
    static void showPanel(ELayers id);
    static void showPanel(int id);

    ENGINE_CREATE_FUNC(SceneLobby)
    bool init() override;
    ~SceneLobby() override;
    const char* typeName() const override { return kSceneName; }

    // The lobby built last, while it lives.
    static SceneLobby* instance;
    // Set by whoever enters the lobby, before creating it (the scene switch's reason).
    static constexpr EnterLevelFromType& fromType = SceneSwitch::lobbyReason;
    // Arrival popups shown since the lobby was built.
    static int showLayerTimes;

    // The layout node of the scene's coin widget; the reward popups fly coins and items to it.
    engine::Node* coinWidgetNode() const override { return coinWidget_.get(); }
    void setCoinWidgetNode(engine::Node* node) { coinWidget_ = node; }

    void setMapTouchable(bool touchable);
    bool isMapTouchable() const;
    void openLevelStart();
    // Build mode of the scenery behind the map (also on notify::kEnterBuildMode and
    // kLeaveBuildMode); leaving it takes the scenery that shows now.
    void enterBuildMode();
    void leaveBuildMode();
    void advanceLevel();
    int shownLevel() const { return shownLevel_; }

    // Places the icons of the two columns by their visibility (set-up only, and tests).
    void layoutLeftIcons();
    void layoutRightIcons();
    void refreshPlayButtonLabel();

    // One step of the arrival popups.
    void showNextArrivalPopup();
    ArrivalQueue& arrivalQueue() { return arrivalQueue_; }
    bool arrivalQueueActive = false;

    // Null when the layout could not be read.
    engine::Node* root() const { return root_.get(); }
    engine::Widget* playButton() const { return playButton_.get(); }
    engine::Widget* touchBlocker() const { return touchBlocker_.get(); }
    engine::Text* playLabel() const { return playLabel_.get(); }
    engine::Text* everyLevelWonLabel() const { return everyLevelWonLabel_.get(); }
    LayerTutorialGuide* tutorialGuide() const { return guide_.get(); }
    engine::Node* leftIconNode(int k) const;
    engine::Node* rightIconNode(int k) const;
    engine::Node* questNode() const { return questNode_.get(); }
    engine::Node* buildSlot() const { return buildSlot_.get(); }
    // The controller a scenery bound to the build slot, and the layer of the named feature's
    // scenery behind the map; null when there is none.
    engine::Node* buildSlotController() const { return slotController_.get(); }
    engine::Node* sceneryLayer(const std::string& feature) const;
    // The layout nodes of the guide steps' targets.
    engine::Node* mergeIconNode() const { return mergeIconNode_.get(); }
    engine::Node* monthlyPassIconNode() const { return monthlyPassIconNode_.get(); }

    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type);

private:
    void onShowLayer();
    void onVideoRewarded();
    void onCheckShowLayer();
    // Runs the arrival step again shortly (once, however often it is asked for meanwhile).
    void retryArrivalStep();
    bool arrivalRetryPending() const { return arrivalRetry_ && arrivalRetry_->getParent() == this; }
    void onUpdateLanguage();
    void onSecondTick(float dt);
    void showLoadFailure();
    void bindControllers(engine::Node* area, engine::Node* bottom);
    // Shows the scenery that shows now (layer and build slot); returns its feature, or null.
    const FeatureDescriptor* bindRoomLayer();
    void addSceneryLayer(const FeatureDescriptor& feature);
    void bindBuildSlot(const FeatureDescriptor& feature);
    // The scenery of the feature that bound the build slot; null when none did.
    const LobbyScenery* slotScenery() const;
    void playStarFlight();
    void endStarFlight();
    void startStarTrail(const engine::Vec2& from, const engine::BezierConfig& path);
    engine::Node* findStarChest() const;
    // Binds the icon a feature registered for the layout node named `entry`.
    void bindFeatureIcon(engine::Node* node, int entry);
    void openPanel(int id);

    int shownLevel_ = 1;
    // The helper that runs a waiting arrival step; it is pending while it is in the lobby.
    engine::RefPtr<engine::Node> arrivalRetry_;
    int flightStars_ = 0;
    engine::RefPtr<engine::Node> coinWidget_;
    engine::RefPtr<engine::Node> root_;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::RefPtr<engine::Widget> playButton_;
    engine::RefPtr<engine::Timeline> playTimeline_;
    engine::RefPtr<engine::Text> playLabel_;
    engine::RefPtr<engine::Text> everyLevelWonLabel_;
    engine::RefPtr<engine::Widget> touchBlocker_;
    engine::RefPtr<LayerTutorialGuide> guide_;
    engine::RefPtr<engine::Node> questNode_;
    engine::RefPtr<engine::Node> buildSlot_;
    engine::RefPtr<engine::Node> mergeIconNode_;
    engine::RefPtr<engine::Node> monthlyPassIconNode_;
    engine::RefPtr<engine::Node> treasureExpressIconNode_;
    engine::RefPtr<engine::Node> jigsawIconNode_;
    engine::RefPtr<engine::Node> rightContainer_;
    engine::RefPtr<engine::Node> starChestNode_;
    engine::RefPtr<engine::Node> slotController_;
    std::string slotFeature_;
    // The scenery layers made for this lobby, by feature name.
    struct SceneryLayer {
        std::string feature;
        engine::RefPtr<engine::Node> layer;
    };
    std::vector<SceneryLayer> sceneryLayers_;
    std::vector<engine::RefPtr<engine::Node>> leftIcons_;
    std::vector<engine::RefPtr<engine::Node>> rightIcons_;
    std::vector<engine::RefPtr<engine::Node>> refreshables_;
    engine::RefPtr<engine::Node> stars_[3];
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;
    ArrivalQueue arrivalQueue_;
};

}  // namespace game
