/*
 * Builds the lobby screen from its layout and runs it until another scene replaces it. init()
 * binds the icon controllers to layout nodes, subscribes to notifications and then takes one of
 * two ways: without won stars the arrival queue starts after a short delay, with them the star
 * flight runs first and starts the queue at its end. Panels open as named children of the lobby,
 * and the name stops a second copy. During a fade two lobbies are alive, so the notification
 * handlers that open, pay or build compare themselves with the static instance and leave the work
 * to the newest.
 */
#include "game/lobby/SceneLobby.h"

#include <algorithm>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Transition.h"
#include "engine/input/EventDispatcher.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/layout/LayoutReader.h"
#include "engine/services/NotificationCenter.h"
#include "engine/services/SettingsStore.h"
#include "game/base/CommonHelpers.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/HostCallbacks.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/board/LayerBoardPlay.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/VideoRewardWatcher.h"
#include "game/hud/CoinBonusIcon.h"
#include "game/hud/LevelChestIcon.h"
#include "game/hud/LivesIcon.h"
#include "game/hud/NodeQuest.h"
#include "game/hud/ScoreProgressBar.h"
#include "game/hud/SettingsButton.h"
#include "game/hud/StarChestIcon.h"
#include "game/level/LevelDataStore.h"
#include "game/lobby/EventScheduler.h"
#include "game/popups/LayerSettings.h"
#include "game/tutorial/LayerTutorialGuide.h"
#include "game/ui/ButtonFeedback.h"
#include "game/ui/HudWidget.h"
#include "game/ui/LayerLoadFailure.h"
#include "game/ui/NodeFlightPath.h"
#include "game/ui/NodeHelpers.h"
#include "game/ui/PanelDirectory.h"
#include "game/ui/PanelSupport.h"

namespace game {

// The newest lobby: init() sets it, and a destructor clears it just when it still points at the
// lobby being destroyed.
SceneLobby* SceneLobby::instance = nullptr;
int SceneLobby::showLayerTimes = 0;

namespace {

// The play button and the blocker share onButtonTouch(), which tells them apart by these tags.
constexpr int kTagPlay = 0;
constexpr int kTagBlocker = 1;
constexpr float kLeftX = 70.0f;
constexpr float kColumnStep = 120.0f;
constexpr float kRowStep = 108.0f;
constexpr int kRowsPerColumn = 8;
constexpr float kUnderQuestCard = 14.0f;
constexpr float kRightX = 650.0f;
constexpr const char* kSecondTickKey = "lobby_second_tick";

// Creates a controller, binds it to the node and keeps it for later redraws.
template <class W>
W* bindIcon(engine::Node* node, engine::Node* host) {
    // A node missing from the layout gives a null widget rather than an error, so callers test the
    // result before they keep it.
    if (!node) return nullptr;
    W* widget = W::create();
    if (widget) widget->attachToLayout(node, host);
    return widget;
}

}  // namespace

engine::Scene* SceneLobby::createScene() { return SceneLobby::create(); }

void SceneLobby::switchToLobby(EnterLevelFromType reason) {
    // The reason has to be set before the scene is made, because init() reads it to decide whether
    // earned stars are kept.
    fromType = reason;
    engine::Scene* lobby = createScene();
    // A lobby that could not be made leaves the running scene in place.
    if (!lobby) return;
    engine::Scene* fade = engine::TransitionFade::create(0.6, lobby);
    // Without a fade the lobby replaces the scene directly, so a failed transition costs the
    // effect and not the change of scene.
    engine::Director::getInstance()->replaceScene(fade ? fade : lobby);
}

void SceneLobby::showPanel(ELayers id) { showPanel(static_cast<int>(id)); }

void SceneLobby::showPanel(int id) { requestLobbyPanel(id); }

SceneLobby::~SceneLobby() {
    // The observers capture this lobby, so they have to go before it does.
    engine::NotificationCenter::instance().removeAllObservers(this);
    unschedule(kSecondTickKey);
    // The listener is null when init() stopped early for want of a layout.
    if (touchListener_) engine::Director::getInstance()->getEventDispatcher().removeEventListener(touchListener_.get());
    // Others use the lobby as the parent of coin flights; a replaced lobby must not be found.
    if (instance == this) instance = nullptr;
}

bool SceneLobby::init() {
    if (!SceneBase::init()) return false;
    setName(kSceneName);
    // Set before the layout is read, so the outgoing lobby falls quiet at once, even when this one
    // ends up showing the load failure.
    instance = this;
    LayerSettings::playMusicIfEnabled();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    shownLevel_ = LevelDataStore::currentLevel();
    // Only a won level's stars fly: its win stored them in the star chest. The stars a lost or
    // left level reached are gone with it.
    if (fromType != EnterLevelFromType::levelWon) ScoreProgressBar::starsCount = 0;

    const std::string layoutFile = layoutName(kLayoutEntry);
    root_ = engine::LayoutReader::createNode(layoutFile);
    if (!root_) {
        showLoadFailure();
        // True keeps the scene alive so that it can show the failure and offer the retry. Nothing
        // below has run then: no icons, observers or second tick exist, and the other methods have
        // to cope with null members.
        return true;
    }
    addChild(root_.get());
    timeline_ = runLayoutTimeline(root_.get(), layoutFile, 20, 40, false);

    EventScheduler::init();

    if (engine::Node* background = childByEntry(root_.get(), 176)) {
        // The larger of the two ratios covers both sides: a visible size of 800 x 1500 gives about
        // 1.04 and 1.08, so the scale is 1.08. At or below 768 x 1386 the scale is left alone.
        if (visible.width > 768.0f || visible.height > 1386.0f)
            background->setScale(std::max(visible.width / 768.0f, visible.height / 1386.0f));
    }
    engine::Node* group = childByEntry(root_.get(), 3175);
    engine::Node* area = childByEntry(group, 2132);
    if (area) area->setPositionY(isTallScreen() ? 160.0f : 0.0f);
    engine::Node* bottom = childByEntry(group, 2835);
    bindControllers(area, bottom);

    if (engine::Node* playParent = childByEntries(bottom, {3216})) {
        playTimeline_ = runLayoutTimeline(playParent, layoutName(3218), 0, 0, false);
        playButton_ = dynamic_cast<engine::Widget*>(childByEntry(playParent, 987));
        everyLevelWonLabel_ = engine::findChild<engine::Text>(playParent, kEveryLevelWonName);
    }
    if (playButton_) {
        playButton_->setTag(kTagPlay);
        playButton_->addTouchEventListener([this](engine::Ref* sender, engine::TouchEventType type) {
            onButtonTouch(sender, type);
        });
        playLabel_ = textChild(playButton_.get());
    }
    // Runs before playStarFlight() takes the earned stars, so the label can still see them and
    // name the won level.
    refreshPlayButtonLabel();

    engine::NotificationCenter& centre = engine::NotificationCenter::instance();
    centre.addObserver(this, notify::kShowLayer, [this] { onShowLayer(); });
    centre.addObserver(this, notify::kVideoWatched, [this] { onVideoRewarded(); });
    centre.addObserver(this, notify::kCheckShowLayer, [this] { onCheckShowLayer(); });
    centre.addObserver(this, notify::kUpdateLanguage, [this] { onUpdateLanguage(); });
    centre.addObserver(this, notify::kEnterBuildMode, [this] {
        // An outgoing lobby is still subscribed during a fade, and without this test both would
        // switch to build mode.
        if (instance == this) enterBuildMode();
    });
    centre.addObserver(this, notify::kLeaveBuildMode, [this] {
        if (instance == this) leaveBuildMode();
    });

    touchBlocker_ = dynamic_cast<engine::Widget*>(childByEntry(root_.get(), 3219));
    if (touchBlocker_) {
        touchBlocker_->setTag(kTagBlocker);
        touchBlocker_->addTouchEventListener([this](engine::Ref* sender, engine::TouchEventType type) {
            onButtonTouch(sender, type);
        });
        // Moved out of the layout to be a child of the lobby at order 1, which puts it above the
        // layout and above panels, since those are added at order 0.
        reparentNode(touchBlocker_.get(), this);
        touchBlocker_->setLocalZOrder(1);
    }
    // The map stays blocked until an arrival step or the end of the star flight frees it.
    setMapTouchable(false);
    // The count is static, so each new lobby has to start its own arrival queue from 0.
    showLayerTimes = 0;

    // This has to be tested before playStarFlight(), which sets the star count to 0. When there
    // are stars, the queue is started by endStarFlight() instead, so that no popup covers the
    // flight.
    if (ScoreProgressBar::starsEarned() <= 0) {
        centre.post(notify::kItemBought);
        runAfterDelay(this, [this] { showNextArrivalPopup(); }, 0.5f);
    }
    // The columns are laid out after binding, because an icon's visibility decides whether it
    // takes a slot. It also comes before the flight, which aims at the star chest's position.
    layoutLeftIcons();
    layoutRightIcons();
    playStarFlight();

    if (VideoRewardWatcher* watcher = VideoRewardWatcher::create()) addChild(watcher);
    touchListener_ = engine::EventListenerTouchOneByOne::create();
    if (touchListener_) {
        touchListener_->onTouchBegan = [](engine::Touch* touch, engine::Event*) {
            for (const FeatureDescriptor& feature : FeatureRegistry::all())
                if (feature.scenery.touchBegan) feature.scenery.touchBegan(touch->getLocation());
            // Claiming the touch is what brings its later moves and its end to this listener.
            return true;
        };
        touchListener_->onTouchMoved = [](engine::Touch* touch, engine::Event*) {
            for (const FeatureDescriptor& feature : FeatureRegistry::all())
                if (feature.scenery.touchMoved) feature.scenery.touchMoved(touch->getLocation(), touch);
        };
        touchListener_->onTouchEnded = [](engine::Touch* touch, engine::Event*) {
            for (const FeatureDescriptor& feature : FeatureRegistry::all())
                if (feature.scenery.touchEnded) feature.scenery.touchEnded(touch->getLocation());
        };
        engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(
            touchListener_.get(), this);
    }
    schedule([this](float dt) { onSecondTick(dt); }, 1.0f, kSecondTickKey);
    return true;
}

void SceneLobby::showLoadFailure() {
    // Without its layout the lobby has no map, buttons or icons to bind; reading it again
    // (a new lobby) is the one thing that can help.
    auto retry = [] { switchToLobby(fromType); };
    // The retry passes the same reason on. After a won level the earned stars are still counted,
    // since playStarFlight() was not reached, so the next lobby can fly them.
    if (LayerLoadFailure* failure = LayerLoadFailure::create(LayerLoadFailure::kScreenNotLoaded, retry))
        addChild(failure, 0, LayerLoadFailure::kNodeName);
}

void SceneLobby::bindControllers(engine::Node* area, engine::Node* bottom) {
    engine::Node* top = childByEntry(area, 177);
    engine::Node* left = childByEntry(area, 886);
    engine::Node* right = childByEntry(area, 888);
    rightContainer_ = right;

    if (engine::Node* coinNode = childByEntry(top, 143)) {
        if (CoinCounter* coins = CoinCounter::create()) {
            coins->attachToLayout(coinNode, this);
            coinWidget_ = coinNode;
        }
    }
    // The widgets kept in refreshables_ are redrawn when the language changes; findStarChest()
    // also searches this list.
    if (auto* lives = bindIcon<LivesIcon>(childByEntry(top, 3186), this)) refreshables_.push_back(lives);
    bindFeatureIcon(childByEntry(top, 2133), 2133);
    bindFeatureIcon(childByEntry(left, 3188), 3188);

    for (int k = 0; k < kLeftIcons; ++k) {
        engine::Node* node = childByEntry(left, 3189 + k);
        // Missing nodes are kept as null so that the index stays tied to the layout:
        // leftIconNode(9) is entry 3198 whether or not the entries before it exist.
        leftIcons_.push_back(node);
        if (!node) continue;
        bindFeatureIcon(node, 3189 + k);
    }
    mergeIconNode_ = childByEntry(bottom, 3204);
    bindFeatureIcon(mergeIconNode_.get(), 3204);
    questNode_ = childByEntry(top, 3205);
    bindIcon<NodeQuest>(questNode_.get(), this);
    bindFeatureIcon(childByEntry(bottom, 3206), 3206);
    monthlyPassIconNode_ = childByEntry(bottom, 3207);
    bindFeatureIcon(monthlyPassIconNode_.get(), 3207);

    buildSlot_ = childByEntry(bottom, 3208);
    // Needs buildSlot_ from the line above, as bindBuildSlot() does nothing without it.
    bindRoomLayer();

    bindIcon<SettingsButton>(childByEntry(bottom, 3209), this);
    // The right column: star chest, level chest, (coin bonus keeps its place), farm pass,
    // piggy bank, sales.
    starChestNode_ = childByEntry(right, 3210);
    if (auto* star = bindIcon<StarChestIcon>(starChestNode_.get(), this)) refreshables_.push_back(star);
    engine::Node* levelChest = childByEntry(right, 3211);
    if (auto* chest = bindIcon<LevelChestIcon>(levelChest, this)) refreshables_.push_back(chest);
    bindIcon<CoinBonusIcon>(childByEntry(right, 3212), this);
    engine::Node* farm = childByEntry(right, 3213);
    bindFeatureIcon(farm, 3213);
    engine::Node* piggy = childByEntry(right, 3214);
    bindFeatureIcon(piggy, 3214);
    engine::Node* sales = childByEntry(right, 3215);
    bindFeatureIcon(sales, 3215);
    // rightIconNode() counts along this list and not along the layout entries: index 2 is the farm
    // pass at entry 3213, because 3212 is left out.
    rightIcons_ = {starChestNode_.get(), levelChest, farm, piggy, sales};

    const std::string starName = layoutName(3223);
    for (int i = 0; i < 3; ++i)
        stars_[i] = right ? right->getChildByName(starName + std::to_string(i + 1)) : nullptr;

    if (LayerTutorialGuide* guide = LayerTutorialGuide::create()) {
        guide_ = guide;
        // Order 1 draws the guide above panels, which the lobby adds at order 0.
        addChild(guide, 1);
    }
}

// Brings the layer behind the map and the build slot in line with the scenery that shows now, and
// returns its feature. It runs at set-up and again after building, so it has to stand repeated
// calls. With no scenery to show it returns null and leaves the layers and the slot as they are.
const FeatureDescriptor* SceneLobby::bindRoomLayer() {
    const FeatureDescriptor* shown = FeatureRegistry::shownScenery();
    // The scenery stands in for the map's own background, which stays hidden whatever shows.
    if (engine::Node* background = childByEntry(root_.get(), 176)) background->setVisible(false);
    if (!shown) return nullptr;
    // Only the scenery that shows stays behind the map: the finished building area goes when
    // the villa opens, rather than standing on under the room.
    for (SceneryLayer& entry : sceneryLayers_)
        if (entry.feature != shown->name && entry.layer) entry.layer->removeFromParent();
    // The loop above took the old layers off the screen; this drops their entries, so the build
    // mode hooks no longer reach them.
    std::erase_if(sceneryLayers_, [&](const SceneryLayer& entry) { return entry.feature != shown->name; });
    addSceneryLayer(*shown);
    bindBuildSlot(*shown);
    return shown;
}

// An entry counts while its layer is still a child of this lobby. A layer that was removed
// elsewhere reads as absent, and addSceneryLayer() then makes a new one.
engine::Node* SceneLobby::sceneryLayer(const std::string& feature) const {
    for (const SceneryLayer& entry : sceneryLayers_)
        if (entry.feature == feature && entry.layer && entry.layer->getParent() == this) return entry.layer.get();
    return nullptr;
}

void SceneLobby::addSceneryLayer(const FeatureDescriptor& feature) {
    const LobbyScenery& scenery = feature.scenery;
    if (!scenery.createLayer || sceneryLayer(feature.name)) return;
    engine::Node* layer = scenery.createLayer();
    if (!layer) return;
    // Order -2 puts the layer behind the layout. An entry of 0 means the feature gave no name for
    // it.
    if (scenery.layerEntry) {
        addChild(layer, -2, layoutName(scenery.layerEntry));
    } else {
        addChild(layer, -2);
    }
    sceneryLayers_.push_back({feature.name, layer});
}

void SceneLobby::bindBuildSlot(const FeatureDescriptor& feature) {
    if (!buildSlot_ || !feature.scenery.bindSlot) return;
    // The controller before goes first: the new one binds the same buttons, which the old one
    // would let go of when it ends.
    if (slotController_) slotController_->removeFromParent();
    slotController_ = feature.scenery.bindSlot(*buildSlot_, *this);
    // The feature is remembered by name, so slotScenery() can find the hooks that belong to the
    // bound controller even after another scenery shows.
    slotFeature_ = slotController_ ? feature.name : "";
}

const LobbyScenery* SceneLobby::slotScenery() const {
    if (!slotController_) return nullptr;
    const FeatureDescriptor* feature = FeatureRegistry::named(slotFeature_);
    return feature ? &feature->scenery : nullptr;
}

// Null stands both for an index out of range and for an icon the layout does not have.
engine::Node* SceneLobby::leftIconNode(int k) const {
    return k >= 0 && k < static_cast<int>(leftIcons_.size()) ? leftIcons_[static_cast<size_t>(k)].get() : nullptr;
}

engine::Node* SceneLobby::rightIconNode(int k) const {
    return k >= 0 && k < static_cast<int>(rightIcons_.size()) ? rightIcons_[static_cast<size_t>(k)].get() : nullptr;
}

void SceneLobby::layoutLeftIcons() {
    // Under the quest card the left column starts a little lower than the right one: the card's
    // countdown hangs below its plate and would touch the first icon.
    const float top = NodeQuest::shouldShow() ? kQuestTop - kUnderQuestCard : kTop;
    int k = 0;
    for (const auto& node : leftIcons_) {
        if (!node) continue;
        // Slots fill downwards, eight to a column: slot 9 is column 1, row 1, so x is 70 + 120 =
        // 190 and y is 108 below the top.
        node->setPosition(kLeftX + kColumnStep * static_cast<float>(k / kRowsPerColumn),
                          top - kRowStep * static_cast<float>(k % kRowsPerColumn));
        // A hidden icon is given the next free slot but does not use it up, so the icon after it
        // lands on the same spot and no gap shows.
        if (node->isVisible()) ++k;
    }
}

void SceneLobby::layoutRightIcons() {
    const float top = NodeQuest::shouldShow() ? kQuestTop : kTop;
    int k = 0;
    for (const auto& node : rightIcons_) {
        if (!node) continue;
        node->setPosition(kRightX, top - kRowStep * static_cast<float>(k));
        // Same rule as on the left, but in a single column that does not wrap.
        if (node->isVisible()) ++k;
    }
}

void SceneLobby::refreshPlayButtonLabel() {
    const bool everyLevelWon = LevelDataStore::everyLevelWon();
    if (everyLevelWonLabel_) {
        everyLevelWonLabel_->setVisible(everyLevelWon);
        if (everyLevelWon) setLocalizedText(everyLevelWonLabel_.get(), kEveryLevelWonRow);
    }
    if (!playLabel_) return;
    // Until the won stars have flown the label names the won level: the one before the shown
    // level, except for the last level, which stays current once won.
    const bool starsPending = flightStars_ != 0 || ScoreProgressBar::starsEarned() != 0;
    // After a win of level 7 the current level is 8, and the label reads 7 until the stars have
    // landed. Both counts are needed above: starsEarned() covers the time before the flight,
    // flightStars_ the flight itself, when the static count is already 0.
    const int level = starsPending && !everyLevelWon ? shownLevel_ - 1 : shownLevel_;
    setLocalizedText(playLabel_.get(), localizedString(kPlayLabelRow) + " " + std::to_string(level));
}

void SceneLobby::setMapTouchable(bool touchable) {
    // The sense is reversed: the blocker swallows touches while it is enabled, so a touchable map
    // means a disabled blocker.
    if (touchBlocker_) touchBlocker_->setEnabled(!touchable);
}

bool SceneLobby::isMapTouchable() const { return !touchBlocker_ || !touchBlocker_->isEnabled(); }

void SceneLobby::openLevelStart() {
    const std::string name = layoutName(kLevelStartEntry);
    // The popup is added under this name below, so a second tap or request finds it and opens
    // nothing.
    if (getChildByName(name)) return;
    // Opened on the map, as the directory makes it (not from a level): closing it only closes it.
    engine::Node* popup = PanelDirectory::create(PanelId::levelStart);
    if (!popup) return;
    if (guide_) guide_->setLevelStartPopup(popup);
    addChild(popup, 0, name);
}

void SceneLobby::advanceLevel() {
    LevelDataStore::setCurrentLevel(LevelDataStore::currentLevel() + 1);
    // Read back from the store instead of counted up here, so the label shows the level the store
    // really holds.
    shownLevel_ = LevelDataStore::currentLevel();
    refreshPlayButtonLabel();
}

void SceneLobby::enterBuildMode() {
    // Frames 0 to 20 play on entering build mode and 20 to 40 on leaving it, the same stretch that
    // init() plays when the lobby appears.
    if (timeline_) timeline_->gotoFrameAndPlay(0, 20, false);
    for (const SceneryLayer& entry : sceneryLayers_) {
        const FeatureDescriptor* feature = FeatureRegistry::named(entry.feature);
        if (feature && feature->scenery.enterBuildMode && entry.layer) feature->scenery.enterBuildMode(*entry.layer);
    }
}

void SceneLobby::leaveBuildMode() {
    if (timeline_) timeline_->gotoFrameAndPlay(20, 40, false);
    for (const SceneryLayer& entry : sceneryLayers_) {
        const FeatureDescriptor* feature = FeatureRegistry::named(entry.feature);
        if (feature && feature->scenery.leaveBuildMode && entry.layer) feature->scenery.leaveBuildMode(*entry.layer);
    }
    // This reaches the controller bound so far; bindRoomLayer() below may replace it.
    if (const LobbyScenery* scenery = slotScenery(); scenery && scenery->refreshSlot)
        scenery->refreshSlot(*slotController_);
    // Building may have opened another scenery (the last item built opens the villa).
    const FeatureDescriptor* shown = bindRoomLayer();
    // Up to and including level 5 the player is led straight on to the level start. A scenery
    // without a leaveBuildMode hook does not do this.
    if (shown && shown->scenery.leaveBuildMode && LevelDataStore::currentLevel() <= 5) openLevelStart();
}

void SceneLobby::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    auto* widget = dynamic_cast<engine::Widget*>(sender);
    if (!widget || widget->getTag() != kTagPlay) return;  // the blocker only swallows
    showButtonFeedback(widget, type);
    // The feedback above sees each phase of the touch, but just a finger lifted on the button
    // acts.
    if (type != engine::TouchEventType::Ended) return;
    // A quest reward is about to show, and the level start must not open in its way.
    if (NodeQuest::hasPendingReward()) return;
    playSoundEffect(kClickSound);
    openLevelStart();
}

void SceneLobby::onShowLayer() {
    // Only the lobby on screen opens panels; an outgoing one during a fade stays quiet.
    if (instance != this) return;
    openPanel(requestedLobbyPanel());
}

void SceneLobby::openPanel(int id) {
    // The level start has its own way in, because openLevelStart() also hands the popup to the
    // guide.
    if (id == static_cast<int>(ELayers::levelStart)) {
        openLevelStart();
        return;
    }
    const LobbyPanel* panel = FeatureRegistry::panel(id);
    // An id that no feature registered opens nothing. The arrival queue can ask for -1 when a
    // feature has no panels.
    if (!panel || !panel->create) return;
    const std::string name = layoutName(panel->nameEntry);
    if (getChildByName(name)) return;
    if (engine::Node* layer = panel->create()) addChild(layer, 0, name);
}

void SceneLobby::bindFeatureIcon(engine::Node* node, int entry) {
    if (!node) return;
    const LobbyIcon* icon = FeatureRegistry::iconAt(entry);
    if (!icon || !icon->create) return;
    // The registry hands out a plain node, and attachToLayout() needs the HudWidget in it;
    // anything else is not bound.
    auto* widget = dynamic_cast<HudWidget*>(icon->create());
    if (!widget) return;
    widget->attachToLayout(node, this);
    if (icon->refreshed) refreshables_.push_back(widget);
}

void SceneLobby::onVideoRewarded() {
    // Two lobbies live during a fade; only the newest pays, so a video is never paid twice.
    if (instance != this) return;
    const FeatureDescriptor* feature = FeatureRegistry::ofVideoRequest(static_cast<int>(VideoRewardWatcher::type));
    if (!feature || !feature->videoRewarded) return;
    // The report goes with what the feature stores for it: a kill leaves both or neither.
    engine::SettingsStore::Batch batch;
    // The report is taken last, after a feature able to pay for it has been found, so a report
    // without a taker is not used up here.
    if (takeVideoWatched()) feature->videoRewarded(*this);
}

void SceneLobby::onCheckShowLayer() {
    if (instance != this) return;
    // Once the queue has ended, closing a panel the player opened does not start it again.
    if (arrivalQueueActive) showNextArrivalPopup();
}

void SceneLobby::onUpdateLanguage() {
    refreshPlayButtonLabel();
    // The first cast that fits wins, so a widget is redrawn once at most.
    for (const auto& node : refreshables_) {
        if (auto* chest = dynamic_cast<ChestIcon*>(node.get())) chest->refreshView();
        else if (auto* lives = dynamic_cast<LivesIcon*>(node.get())) lives->refreshView();
        else if (auto* icon = dynamic_cast<HudWidget*>(node.get()))
            icon->refreshView();
    }
    if (const LobbyScenery* scenery = slotScenery(); scenery && scenery->refreshSlot)
        scenery->refreshSlot(*slotController_);
}

void SceneLobby::onSecondTick(float) { deliverPurchases(); }

void SceneLobby::playStarFlight() {
    // Held to 0..3, since there are three star nodes and three spots to fly from.
    const int earned = std::min(ScoreProgressBar::starsEarned(), 3);
    flightStars_ = std::max(earned, 0);
    // The flight is owned from here on: a lobby left mid-flight must not replay the stars
    // into the chest at the next entry.
    if (flightStars_ > 0) ScoreProgressBar::starsCount = 0;
    // The win stored the stars already; the chest holds them back until they land. Without a
    // flight (or without a chest to land in) nothing is held back.
    StarChestIcon::unshownStars = 0;
    auto* starChest = dynamic_cast<StarChestIcon*>(findStarChest());
    if (starChest && flightStars_ == 0) starChest->showHeldStars();
    const engine::Vec2 chest = starChestNode_ ? starChestNode_->getPosition() : engine::Vec2(650, 1139);
    const engine::Vec2 spots[3] = {{182, 472}, {360, 495}, {520, 474}};
    for (int i = 0; i < 3; ++i) {
        engine::Node* star = stars_[i].get();
        if (!star) continue;
        // Nodes past the earned count are hidden: with two stars, indexes 0 and 1 fly and index 2
        // does not show.
        if (i >= flightStars_) {
            star->setVisible(false);
            continue;
        }
        star->setVisible(true);
        star->setScale(0.0f);
        star->setLocalZOrder(1);
        star->setPosition(360, 270);
        const engine::Vec2 spot = spots[i];
        engine::BezierConfig path;
        path.controlPoint1 = curveControlPointLeft(spot, chest, 0.15f, 0.2f);
        path.controlPoint2 = curveControlPointLeft(spot, chest, 0.15f, 0.7f);
        path.endPosition = chest;
        // Index 0 starts last and waits longest. With three stars it lands after 0.6 + 0.17 + 0.75
        // + 0.7, about 2.2 s, against 1.8 s for index 1 and 1.3 s for index 2, so its landing
        // closes the flight.
        const bool last = i == 0;
        // The steps run long after this method has returned, so they capture the spot and the path
        // by value.
        star->runAction(engine::Sequence::create(
            engine::DelayTime::create((flightStars_ - i) * 0.2),
            engine::CallFunc::create([] { playSoundEffect("kvx_wol_kindhearted"); }),
            engine::Spawn::create(engine::MoveTo::create(1.0 / 6, spot),
                                  engine::Sequence::create(engine::ScaleTo::create(1.0 / 6, 1.3f),
                                                           engine::ScaleTo::create(1.0 / 6, 1.0f))),
            engine::DelayTime::create((3 - i) * 0.25),
            engine::CallFunc::create([this, spot, path] { startStarTrail(spot, path); }),
            engine::Spawn::create(
                engine::ActionEase::create(engine::EaseKind::CubicIn, engine::BezierTo::create(0.7, path)),
                engine::ActionEase::create(engine::EaseKind::CubicIn, engine::ScaleTo::create(0.7, 0.25f)),
                engine::ActionEase::create(engine::EaseKind::SineOut, engine::RotateBy::create(0.7, 360.0f))),
            engine::Hide::create(), engine::CallFunc::create([this, last] {
                playSoundEffect("kvx_len_horse");
                // The chest is looked up again on landing. Without one the star just vanishes, and
                // the flight still ends.
                if (auto* chestIcon = dynamic_cast<StarChestIcon*>(findStarChest()))
                    chestIcon->addStar();
                if (last) endStarFlight();
            })));
    }
}

// A streak and two sparkle emitters follow the star's path into the chest, then go.
void SceneLobby::startStarTrail(const engine::Vec2& from, const engine::BezierConfig& path) {
    if (!rightContainer_) return;
    // The trail uses the star's own path, duration and easing, so the two stay together; a change
    // to one has to be made to the other. The extra 0.5 s leaves the particles time to fade before
    // the node removes itself.
    LayerBoardPlay::playTrailEffect(
        rightContainer_.get(), from,
        engine::Sequence::create(engine::ActionEase::create(engine::EaseKind::CubicIn, engine::BezierTo::create(0.7, path)),
                                 engine::DelayTime::create(0.5), engine::RemoveSelf::create()));
}

engine::Node* SceneLobby::findStarChest() const {
    for (const auto& node : refreshables_)
        if (dynamic_cast<StarChestIcon*>(node.get())) return node.get();
    return nullptr;
}

void SceneLobby::endStarFlight() {
    // Cleared before the delayed label update below, which would otherwise still name the won
    // level.
    flightStars_ = 0;
    if (playTimeline_) playTimeline_->gotoFrameAndPlay(10, 41, false);
    // The sequence needs a node to run on. The lobby stands in when there is no label, so the
    // queue starts and the map is freed in either case.
    engine::Node* holder = playLabel_ ? static_cast<engine::Node*>(playLabel_.get()) : this;
    holder->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.25), engine::CallFunc::create([this] {
            refreshPlayButtonLabel();
            if (playButton_) {
                if (NodeAnimatedFlightPath* burst = NodeAnimatedFlightPath::create()) {
                    burst->buildFromLayout("nt_chic_winner.csb", playButton_.get());
                    burst->setPosition(142, 53);
                }
            }
            playSoundEffect("kvx_der_pour");
        }),
        engine::DelayTime::create(5.0 / 12), engine::CallFunc::create([this] {
            // About 0.67 s after the last landing, this is the won level's counterpart to the
            // delayed start in init().
            showNextArrivalPopup();
            engine::NotificationCenter::instance().post(notify::kItemBought);
            // Needed although an arrival step frees the map too: that step returns early, before
            // it does so, when a quest reward is pending or a retry already waits.
            setMapTouchable(true);
        })));
}

}  // namespace game
