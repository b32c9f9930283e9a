/*
 * Takes one level from its stored file to a playable board, then keeps the marks, aim colors and
 * HUD in step as shots and boosters are used. The setup in init runs in a fixed order: level
 * record, layouts, board, aim, shooter, widgets, touch, and last the mode's intro, which leads to
 * startPlay at once or after an animation. The mode and boss settings are read from the static
 * LevelDataStore record, so that record has to belong to this level for as long as the layer
 * plays. After setup, update advances the deferred empty cells and the board rotation each frame,
 * while fireShot and the booster calls hand the real work to ShotCycle and LayerBoosterBall.
 */
#include "game/board/BoosterChain.h"
#include "game/board/LayerBoardPlay.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/EngineLog.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/layout/LayoutReader.h"
#include "engine/services/FileUtils.h"
#include "engine/services/NotificationCenter.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/Widget.h"
#include "game/base/CommonHelpers.h"
#include "game/base/CountMath.h"
#include "game/base/HostBridge.h"
#include "game/base/HostMessages.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/base/StoredValues.h"
#include "game/board/LayerBoosterBall.h"
#include "game/board/LayerGuideTip.h"
#include "game/board/NodeBoosterCharge.h"
#include "game/board/NodeBubbleBottomRing.h"
#include "game/board/ShotCycle.h"
#include "game/bubbles/Bubble.h"
#include "game/bubbles/PlainBubbles.h"
#include "game/bubbles/SwitchingBubbles.h"
#include "game/level/LevelDataStore.h"
#include "game/tutorial/LayerTutorialGuide.h"
#include "game/ui/NodeHelpers.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {
// These numbers are used in two ways. 113, 1581 and 3114 go through layoutName to become a layout
// path or a node name, while 1 and 1580 are looked up directly as children inside a layout already
// created.
constexpr int kBlockerLayoutEntry = 113;
constexpr int kBlockerEntry = 1;
constexpr int kRingEntry = 1580;
constexpr int kVillainEntry = 1581;
constexpr int kRacoonNameEntry = 3114;
constexpr int kLastAnalyticsLevel = 499;

// The level's file read into the record; false (logged) when it could not be, and the record
// then still holds the previous level, which must not be played under this number.
bool loadCurrentLevel(int level) {
    const int format = LevelDataStore::levelFormat();
    if (LevelDataStore::loadLevel(format, level)) return true;
    const std::string file = LevelDataStore::levelFileName(format, level);
    // An empty file name counts as not present, so such a level is logged as "level 12", for
    // example, with the reason "missing". A file that exists but did not load is logged by its
    // name as unreadable or out of range.
    const bool present = !file.empty() && engine::FileUtils::instance().isFileExist(file);
    engine::logAssetFailure(engine::kAssetLevel, file.empty() ? "level " + std::to_string(level) : file,
                            present ? "unreadable or out of range" : "missing");
    return false;
}
}  // namespace

LayerBoardPlay* LayerBoardPlay::instance = nullptr;
int LayerBoardPlay::startTime = 0;
std::vector<engine::Vec2> LayerBoardPlay::bottomBubblePoses;
int LayerBoardPlay::bottomLeftBubble = 0;
int LayerBoardPlay::levelPlayTimes = 1;

// A default screen is made here so that screen_ is not null even before initOnScreen runs;
// screen() and the HUD calls dereference it without a check.
LayerBoardPlay::LayerBoardPlay() : screen_(std::make_unique<BoardScreen>()) {}

LayerBoardPlay* LayerBoardPlay::create(std::unique_ptr<BoardScreen> screen) {
    return engine::createRefWith(&LayerBoardPlay::initOnScreen, std::move(screen));
}

bool LayerBoardPlay::initOnScreen(std::unique_ptr<BoardScreen> screen) {
    // The screen is swapped before init because init already uses it: createWidgets adds the HUD
    // through it and refreshTargetCounter writes the first count. A null argument keeps the
    // constructor's screen.
    if (screen) screen_ = std::move(screen);
    return init();
}

bool LayerBoardPlay::init() {
    if (!Layer::init()) return false;
    level = LevelDataStore::currentLevel();
    if (!loadCurrentLevel(level)) return false;

    // The stored test group once chose the bubble art; every group now plays with set 1.
    const int group = getStoredInt(kAbTestKey, 0);
    if (group == 1) Bubble::bubbleSet = 0;
    if (group == 2) Bubble::bubbleSet = 1;
    Bubble::bubbleSet = 1;

    levelFinished = false;
    outOfShots = false;
    comboCount = 0;
    // A damaged negative count is a level never played; this entry is one more play.
    levelPlayTimes = saturatedSum(std::max(0, getStoredInt(kPlayTimesKey, 0)), 1);
    visibleSize = engine::Director::getInstance()->getVisibleSize();

    // The shooter sits here until the shots ring gives its own positions.
    bottomBubblePoses = {kDefaultShooterPosition, kDefaultNextPosition, kDefaultNextPosition};
    // Runs after the default positions are stored, so that positions the ring sets while it
    // attaches are not overwritten by them.
    createSceneLayouts();
    // Without its layout the board has no frame, shots ring or HUD places: it is not played.
    if (!sceneLayout) return false;
    if (adsAllowed()) sendHostMessage(kMessageLevelStarted);
    // The layer becomes the current one only here, past both failure returns, so a layer that
    // could not load does not replace the one already in place.
    instance = this;
    BubbleContext::install(this);
    startTime = localClockSeconds();
    // The shot cycle holds the rules the build and the aim already use (the color fills and
    // the random picks), so it comes first.
    ShotCycle::of(this);
    // A ball armed in the level before (an egg opened as it was won) never carries over.
    LayerBoosterBall::disarm();
    buildBoard();
    // The path is set up on the finished cells, so it has to follow buildBoard. The cycle is
    // looked up again and tested for null each time it is needed.
    if (ShotCycle* cycle = ShotCycle::of(this)) cycle->specials().initWalkingPath();
    createAimVisuals();
    createShooter();
    createWidgets();
    applyAimColors();

    touchListener_ = engine::EventListenerTouchOneByOne::create();
    if (touchListener_) {
        touchListener_->setSwallowTouches(true);
        // The answer of onTouchBegan decides whether this listener claims the touch; a claimed
        // touch is swallowed and its moves and end come here. The three callbacks capture the raw
        // layer pointer, which is why the destructor removes the listener.
        touchListener_->onTouchBegan = [this](engine::Touch* t, engine::Event*) { return onTouchBegan(t); };
        touchListener_->onTouchMoved = [this](engine::Touch* t, engine::Event*) { onTouchMoved(t); };
        touchListener_->onTouchEnded = [this](engine::Touch* t, engine::Event*) { onTouchEnded(t); };
        engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(
            touchListener_.get(), this);
    }

    attachCloudSkeletons();
    refreshAllBubbles();
    repositionBubbles();
    if (ShotCycle* cycle = ShotCycle::of(this)) cycle->specials().blowFans();
    startModeIntro();
    // Has to follow startModeIntro: in the villain mode the number shown is
    // villainThrow.bossTarget, and the intro is what fills villainThrow from the level record.
    refreshTargetCounter();

    if (level <= kLastAnalyticsLevel) {
        char params[32];
        // The third play of level 120 sends "120@3" under "a_enter_play_times2", since the integer
        // division groups levels by fifty. With levels up to 499 the group number ends at 9. Even
        // two full-length ints fit in the 32 bytes.
        std::snprintf(params, sizeof params, "%03d@%d", level, levelPlayTimes);
        sendAnalyticsEvent("a_enter_play_times" + std::to_string(level / 50), params);
    }
    // Updates start last, when the board and its nodes that update works on exist.
    scheduleUpdate();
    return true;
}

LayerBoardPlay::~LayerBoardPlay() {
    // Only the layer being destroyed gives up the pointer: a newer layer may already hold it.
    if (instance == this) instance = nullptr;
    BubbleContext::uninstall(this);
    // The static roots follow the same rule as the instance pointer: they are cleared only while
    // they still name this layer's nodes, so a newer board keeps its own.
    if (Bubble::nodeTopRoot == topLayerNode) Bubble::nodeTopRoot = nullptr;
    if (Bubble::nodeBottomRoot == bottomLayerNode) Bubble::nodeBottomRoot = nullptr;
    if (touchListener_) engine::Director::getInstance()->getEventDispatcher().removeEventListener(touchListener_.get());
    engine::NotificationCenter::instance().removeAllObservers(this);
}

void LayerBoardPlay::createSceneLayouts() {
    sceneLayout = engine::LayoutReader::createNode(layoutName(kSceneLayoutEntry));
    if (sceneLayout) addChild(sceneLayout);
    if (engine::Node* blocker = engine::LayoutReader::createNode(layoutName(kBlockerLayoutEntry))) {
        // Depth 2 puts the blocker above the tutorial, which createWidgets adds at 1, and above
        // the widgets added at the default depth. The pointer to its widget may stay null, and
        // setTouchBlocker allows for that.
        addChild(blocker, 2);
        touchBlocker = childByEntryAs<engine::Widget>(blocker, kBlockerEntry);
    }
    if (NodeBubbleBottomRing* ring = NodeBubbleBottomRing::create()) {
        shotsRing = ring;
        // This also runs when the scene layout is missing, with a null place for the ring; init
        // gives up on the board right afterwards.
        ring->attachToLayout(sceneLayout ? childByEntry(sceneLayout, kRingEntry) : nullptr, this);
    }
}

void LayerBoardPlay::createWidgets() {
    // The HUD is added before the other widgets, so those of equal depth are drawn over it. Each
    // pointer below stays null when its widget could not be made, so it is tested before use
    // elsewhere.
    screen_->addHud(*this);
    if ((boosterCharge = NodeBoosterCharge::create())) addChild(boosterCharge);
    if ((boosterBall = LayerBoosterBall::create())) addChild(boosterBall);
    if ((guideTip = LayerGuideTip::create())) addChild(guideTip);
    if (LayerTutorialGuide* tutorial = LayerTutorialGuide::create()) addChild(tutorial, 1);
}

void LayerBoardPlay::attachCloudSkeletons() {
    for (int r = rows - 1; r >= 0; --r)
        for (int c = 0; c < cols; ++c)
            if (auto* cloud = dynamic_cast<BlackCloudBubble*>(bubbleAt({c, r}))) cloud->attachCloudSkeleton(overlayNode);
}

// Shows what the mode needs before play and then calls startPlay, directly or from a delayed
// callback. A new branch that returns early must do so too, or the player never gets to shoot.
void LayerBoardPlay::startModeIntro() {
    const int mode = LevelDataStore::mode;
    if (mode == BoardMode::kMirrorBosses) {
        // The targets are in board order, so the racoon sits on the topmost core. With no core on
        // the board there is no racoon and play simply starts.
        Bubble* holder = targetBubbles.empty() ? nullptr : targetBubbles.front().get();
        if (holder) {
            racoonSkeleton = engine::SkeletonNode::create("sus_young/sus_print/racoon.skel",
                                                          "sus_young/sus_print/racoon.atlas", 1.0f);
            if (racoonSkeleton) {
                racoonSkeleton->setAnimation(0, "Wait", true);
                holder->addChild(racoonSkeleton.get(), 0, layoutName(kRacoonNameEntry));
            }
            holder->refreshView();
        }
        startPlay();
        return;
    }
    // levelPlayTimes already counts this entry, so 1 means the first play; on later plays a boss
    // level skips the intro and reaches the startPlay at the end.
    if (mode == BoardMode::kBoss && levelPlayTimes == 1) {
        engine::SkeletonNode* intro = engine::SkeletonNode::create("sus_young/sus_alarmclock/villain_start.skel",
                                                                   "sus_young/sus_alarmclock/villain_start.atlas", 1.0f);
        if (intro) {
            intro->setAnimation(0, "animation", false);
            intro->setPosition(360, 0);
            addChild(intro);
            intro->runAction(engine::Sequence::create(engine::DelayTime::create(3.66667), engine::RemoveSelf::create()));
        }
        // Play starts at 2.66667 seconds while the intro is removed at 3.66667, so the last second
        // of the animation overlaps with play. The delay runs on the layer and not on the intro
        // node, so play also starts when the skeleton could not be created.
        runAfterDelay(this, [this] { startPlay(); }, 2.66667f);
        return;
    }
    if (mode == BoardMode::kVillain) {
        villainNode = engine::LayoutReader::createNode(layoutName(kVillainEntry));
        // The layer works on its own copy of the throw settings, so changes to villainThrow during
        // play leave the level record as it was loaded.
        villainThrow = LevelDataStore::bossThrowSettings;
        // The cell is reset before the move rule runs, so the validity test below tells whether
        // that rule found a place.
        villainCell = GridIndex::none();
        if (ShotCycle* cycle = ShotCycle::of(this)) cycle->specials().moveVillain(0);
        if (villainNode && boardNode) {
            boardNode->addChild(villainNode, 11);
            villainNode->setScale(bubbleScale);
            // Kept hidden while it waits above the board; the Show step in the sequence reveals it
            // just before the jump.
            villainNode->setVisible(false);
            villainTimeline = runLayoutTimeline(villainNode, layoutName(kVillainEntry), 0, 0, false);
            if (villainTimeline) villainTimeline->gotoFrameAndPause(0);
            villainSkeleton = engine::SkeletonNode::create("sus_young/sus_data_bound/octopus_villain.skel",
                                                           "sus_young/sus_data_bound/octopus_villain.atlas", 1.0f);
            if (villainSkeleton) {
                villainSkeleton->setAnimation(0, "idle_1", true);
                villainNode->addChild(villainSkeleton);
            }
        }
        // The villain's first cell comes from its move rule; without a cell it does not arrive.
        if (!villainNode || !isValidCell(villainCell)) {
            startPlay();
            return;
        }
        const engine::Vec2 centre = cellPosition(villainCell);
        // The villain waits 1000 units above its cell for 1.5 seconds, then drops in 0.3, so play
        // starts about 1.8 seconds after this point. On landing, frames 0 to 20 run once, and
        // 0.41667 seconds later frames 23 to 77 begin to loop.
        villainNode->setPosition(centre + engine::Vec2(0, 1000));
        // Play starts once, when the villain has landed.
        villainNode->runAction(engine::Sequence::create(
            engine::DelayTime::create(1.5), engine::Show::create(), engine::JumpTo::create(0.3, centre, 250, 1),
            engine::CallFunc::create([this] {
                playSoundEffect("kvx_eur_hundred");
                if (villainTimeline) villainTimeline->gotoFrameAndPlay(0, 20, false);
                startPlay();
            }),
            engine::DelayTime::create(0.41667), engine::CallFunc::create([this] {
                if (villainTimeline) villainTimeline->gotoFrameAndPlay(23, 77, true);
            })));
        return;
    }
    startPlay();
}

void LayerBoardPlay::update(float dt) {
    finishEmptyCells();
    if (LevelDataStore::mode != BoardMode::kRotating) return;
    // Turning stops once the speed is within 1 of zero in either direction, which spares
    // repositioning the whole board for movement too small to see.
    if (!(rotationSpeed > 1 || rotationSpeed < -1)) return;
    // The angle gains exactly what the speed loses, so the starting speed sets how far the board
    // turns. At speed 60 and a frame of 1/60 second, s is 60 * 3 / 60 = 3: the speed falls to 57
    // and the angle grows by 3.
    const float s = rotationSpeed * kMode6RotationDecay * dt;
    rotationSpeed -= s;
    rotationAngle += s;
    repositionBubbles();
}

bool LayerBoardPlay::isBlueBallArmed() const { return LayerBoosterBall::isBlueBall(); }

// Picks the number that stands for the goal in the current mode. It only copies the present value
// to the screen, so it has to be called again after a change to one of these counts.
void LayerBoardPlay::refreshTargetCounter() {
    BoardScreen& s = *screen_;
    switch (LevelDataStore::mode) {
        // This mode uses the separate path counter, fed with the row of the cell the walker heads
        // for.
        case BoardMode::kWalkingPath: s.setPathCount(pathGoal.row); return;
        case BoardMode::kCollectGems: s.setTargetCount(secondTargetCount); return;
        case BoardMode::kMirrorBosses: s.setTargetCount(static_cast<int>(targetBubbles.size())); return;
        case BoardMode::kBoss: s.setTargetCount(LevelDataStore::bossSettings.lives); return;
        case BoardMode::kClearProps: s.setTargetCount(0); return;
        // Rotating levels have a single goal, shown as 1 until the level is finished.
        case BoardMode::kRotating: s.setTargetCount(levelFinished ? 0 : 1); return;
        case BoardMode::kVillain: s.setTargetCount(villainThrow.bossTarget); return;
        default: s.setTargetCount(targetCount); return;
    }
}

void LayerBoardPlay::setTouchBlocker(bool on) {
    if (touchBlocker) touchBlocker->setEnabled(!on);
}

void LayerBoardPlay::clearAllMarks() {
    // Counted as a change even if no bubble carried a mark, so the aim preview does not go on
    // relying on marks it made earlier.
    noteBoardChanged();
    // Written only where set: a shot clears the marks of the whole board several times, and
    // most bubbles carry none, so their memory is read and left clean.
    for (auto& row : board)
        for (auto& b : row)
            if (b) {
                if (b->markKind != kMarkNone) b->markKind = kMarkNone;
                // A distance of -1 stands for no mark distance.
                if (b->markDistance != -1.0f) b->markDistance = -1.0f;
            }
}

void LayerBoardPlay::clearAllMarksAndRefresh() {
    // All marks are cleared before the first overlay is redrawn, so each bubble draws its
    // highlight from the cleared state.
    clearAllMarks();
    for (auto& row : board)
        for (auto& b : row)
            if (b) b->refreshMarkOverlay();
}

void LayerBoardPlay::startPlay() {
    // The shooter appears, the pre-level boosters run, and then the player may shoot.
    BoosterChain::startPlay(*this);
}

void LayerBoardPlay::useBooster(int slot) {
    if (levelFinished) return;
    playSoundEffect("kvx_sho_begin");
    // The ball has to be chosen first, because the free-ball test for the shots count and the
    // refreshed aim colors below depend on what is armed.
    if (boosterBall) boosterBall->useBooster(slot);
    for (auto& b : shooterBubbles)
        if (b) b->setScale(0);
    // A free ball costs shots, so the player keeps seeing how many are left.
    if (shotsRing) shotsRing->setCountShown(LayerBoosterBall::isArmedBallFree());
    screen_->refreshHud();
    syncMimicBubbles(visibleRowLimit + 2);
    // The shooter changed without a shot, so the revision is raised by hand to make the aim
    // preview drop the marks it made for the previous one.
    noteBoardChanged();
    applyAimColors();
}

void LayerBoardPlay::cancelBooster() {
    // Slot -1 selects no booster. The queue then returns without recoloring and without delay, so
    // the player gets back the colors that were waiting.
    if (boosterBall) boosterBall->useBooster(-1);
    if (shotsRing) shotsRing->setCountShown(true);
    screen_->refreshHud();
    showShooterBubbles(false, 0);
}

void LayerBoardPlay::fireShot() {
    if (aimTargetMarker) aimTargetMarker->setVisible(false);
    // Marks left by the aim preview must go before the cycle fires, or they would mix with those
    // the shot itself makes. Clearing them also raises the board revision.
    clearAllMarks();
    refreshGearLinks();
    ShotCycle* cycle = ShotCycle::of(this);
    // From the first shot on, leaving the level counts as losing it.
    if (cycle && cycle->fire()) screen_->markLevelPlayed();
}

}  // namespace game
