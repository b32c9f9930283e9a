/*
 * Assembles a level's scene and reacts to the notifications its dialogs send. init() installs the
 * guides, builds background and board, resets the dialog flags and then registers the observers.
 * Without a board the scene still succeeds and shows the failure message, so board_ may be null
 * afterwards. The flag leaving_ and the panels' node names keep repeated notifications from acting
 * twice.
 */
#include "game/play/ScenePlay.h"

#include <cstdio>
#include <memory>
#include <typeinfo>

#include "engine/core/Director.h"
#include "engine/core/Sprite.h"
#include "engine/core/Transition.h"
#include "engine/services/NotificationCenter.h"
#include "game/base/LayoutNames.h"
#include "game/base/NotificationNames.h"
#include "game/base/SceneSwitch.h"
#include "game/board/BoosterChain.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/ShotCycle.h"
#include "game/board/movers/MoverHooks.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/VideoRewardWatcher.h"
#include "game/level/LevelDataStore.h"
#include "game/play/LayerExtraShotsVideoOffer.h"
#include "game/play/LayerLevelFailed.h"
#include "game/play/LayerOutOfBubbles.h"
#include "game/play/LayerQuitLevelConfirm.h"
#include "game/play/PlayBoardHooks.h"
#include "game/play/PlayBoardScreen.h"
#include "game/play/PlayGuides.h"
#include "game/popups/LayerCoinStore.h"
#include "game/popups/LayerSettings.h"
#include "game/ui/LayerLoadFailure.h"

namespace game {

engine::Scene* ScenePlay::createScene() { return ScenePlay::create(); }

// The new scene reads the current level while it is being created, so advance the level before
// calling this. If the fade cannot be made, the scene is replaced without it.
void ScenePlay::replaceRunningScene() {
    engine::Scene* next = createScene();
    if (!next) return;
    engine::Scene* fade = engine::TransitionFade::create(kFadeSeconds, next);
    engine::Director::getInstance()->replaceScene(fade ? fade : next);
}

std::string ScenePlay::backgroundFile(int level) {
    // Keeps the remainder below from going negative and naming a picture outside 0 to 11.
    if (level < 0) level = 0;
    char name[48];
    // Integer division gives blocks of seven levels: 6 / 7 = 0 gives arm0, level 7 gives arm1,
    // level 83 gives 11, and level 84 gives 12 mod 12 = 0, so the pictures start over.
    std::snprintf(name, sizeof name, "primitive/arm%d.jpg", (level / kLevelsPerBackground) % kBackgroundCount);
    return name;
}

// These flags are static and outlive a scene; without the reset a new level would inherit the last
// one's offers and its "already played" state.
void ScenePlay::resetLevelDialogs() {
    LayerOutOfBubbles::index = 0;
    LayerOutOfBubbles::showReopen = false;
    LayerExtraShotsVideoOffer::offeredThisLevel = false;
    LayerQuitLevelConfirm::hasPlayed = false;
}

bool ScenePlay::init() {
    if (!SceneBase::init()) return false;
    setName(kSceneName);
    LayerSettings::playMusicIfEnabled();
    PlayGuides::install();
    addBackground();
    addBoard();
    resetLevelDialogs();
    auto& centre = engine::NotificationCenter::instance();
    centre.addObserver(this, notify::kOpenCoinStore, [this] { onOpenCoinStore(); });
    centre.addObserver(this, notify::kGoToLevel, [this] { onReturnToMap(); });
    centre.addObserver(this, notify::kShowLose, [this] { onShowLevelFailed(); });
    if (VideoRewardWatcher* watcher = VideoRewardWatcher::create()) addChild(watcher);
    centre.addObserver(this, notify::kVideoWatched, [this] { onVideoRewarded(); });
    return true;
}

// The observers capture this scene, so they must go with it; a later notification would otherwise
// call into a destroyed object.
ScenePlay::~ScenePlay() { engine::NotificationCenter::instance().removeAllObservers(this); }

void ScenePlay::addBackground() {
    engine::Sprite* background = engine::Sprite::create(backgroundFile(LevelDataStore::currentLevel()));
    if (!background) return;
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    // Anchored at the top centre and placed on the top edge, so a picture of another height
    // differs at the bottom. The grey tint multiplies the colours by 128/255, about half.
    background->setAnchorPoint({0.5f, 1.0f});
    background->setColor({128, 128, 128});
    background->setPosition(size.width * 0.5f, size.height);
    background->setScaleY(1.0f);
    addChild(background, 0, kBackgroundName);
}

void ScenePlay::addBoard() {
    // The board takes ownership of its screen object, which hudOf() later finds again through the
    // board.
    board_ = LayerBoardPlay::create(std::make_unique<PlayBoardScreen>());
    if (!board_) {
        showLoadFailure();
        return;
    }
    addChild(board_);
    // The level screens own the panels the shot cycle opens. A cycle that already carries
    // hooks of another feature keeps them.
    if (ShotCycle* cycle = ShotCycle::of(board_)) {
        const auto& specials = cycle->specials();
        // typeid through the reference compares the exact dynamic type. A dynamic_cast would also
        // accept classes derived from MoverHooks and so replace another feature's hooks.
        if (typeid(specials) == typeid(MoverHooks)) cycle->setSpecials(std::make_unique<PlayBoardHooks>(*board_));
    }
}

void ScenePlay::showLoadFailure() {
    // Back to the map as a player leaves a level, but without the quit warning: nothing was
    // played, so nothing is lost.
    auto back = [this] { onReturnToMap(); };
    if (LayerLoadFailure* failure = LayerLoadFailure::create(LayerLoadFailure::kLevelNotLoaded, back))
        addChild(failure, kLoadFailureZ, LayerLoadFailure::kNodeName);
}

void ScenePlay::onOpenCoinStore() { openCoinStore(); }

void ScenePlay::onReturnToMap() {
    // A second "go_to_level" during the fade would build a second lobby.
    if (leaving_) return;
    // Not cleared again: this scene is on its way out, and the next one starts with its own flag.
    leaving_ = true;
    SceneSwitch::toLobby(SceneSwitch::lobbyReason);
}

void ScenePlay::onShowLevelFailed() {
    // One panel per lost level, however many dialogs report the loss.
    if (getChildByName(LayerLevelFailed::kNodeName)) return;
    if (LayerLevelFailed* failed = LayerLevelFailed::create()) addChild(failed, 0, LayerLevelFailed::kNodeName);
}

// The watcher's type says what the video was for. Types other than the two shot rewards leave
// shots at 0 and return, so a video watched for something else changes nothing here.
void ScenePlay::onVideoRewarded() {
    int shots = 0;
    if (VideoRewardWatcher::type == VideoRequestType::extraThreeShots) shots = 3;
    if (VideoRewardWatcher::type == VideoRequestType::extraFiveShots) shots = 5;
    if (shots == 0) return;
    // The offer may already be gone, so it is looked up by name; the shots are granted with or
    // without it.
    if (auto* offer = getChildByName<LayerExtraShotsVideoOffer>(layoutName(LayerExtraShotsVideoOffer::kNodeNameEntry))) offer->close();
    if (board_) BoosterChain::addShooterBubbles(*board_, shots);
    // Shots are back: "keep playing" must not reopen the out-of-shots offer.
    LayerOutOfBubbles::showReopen = false;
}

}  // namespace game
