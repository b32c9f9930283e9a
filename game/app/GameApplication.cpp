#include "game/app/GameApplication.h"

#include <cstdint>
#include <cstdio>

#include "engine/core/Director.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Scene.h"
#include "engine/core/View.h"
#include "engine/layout/LayoutTypes.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "engine/services/SettingsStore.h"
#include "game/app/FeatureList.h"
#include "game/app/PanelList.h"
#include "game/app/PictureAtlases.h"
#include "game/base/CommonHelpers.h"
#include "game/base/CountMath.h"
#include "game/base/HostBridge.h"
#include "game/base/LocalClock.h"
#include "game/base/Localization.h"
#include "game/base/SceneSwitch.h"
#include "game/base/StoredValues.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/QuestRewards.h"
#include "game/level/LevelDataStore.h"
#include "game/lobby/SceneLobby.h"
#include "game/play/LayerLevelComplete.h"
#include "game/play/LevelWin.h"
#include "game/play/QuitWarningLinks.h"
#include "game/play/ScenePlay.h"

namespace game {

namespace {

constexpr const char* kStartTimesKey = "start_times";
constexpr const char* kHasRunKey = "hasRun";
constexpr const char* kVersionsKey = "versions";
constexpr const char* kStartTimeKey = "start_time";
constexpr const char* kAbGroupKey = "a_test_bubble";
constexpr const char* kLastWinTimeKey = "last_win_time";
constexpr const char* kCoinsConvertedKey = "100x_coins";

// "versions" of installs made by this release; installs from before it read as 1.
constexpr int kCurrentVersion = 100;
constexpr int kLastUnconvertedVersion = 99;
// The start event is sent during the first year after install only.
constexpr int kLastStartEventDay = 365;
constexpr int kMonthSeconds = 30 * kClockDaySeconds;

// Clock values wrap in 32 bits, and so does the distance between two of them.
int clockDifference(int later, int earlier) {
    return static_cast<int32_t>(static_cast<uint32_t>(later) - static_cast<uint32_t>(earlier));
}

void setUpView(float designHeight) {
    engine::Director* director = engine::Director::getInstance();
    if (!director->getOpenGLView()) {
        engine::View* view = engine::View::createWithRect(GameApplication::kViewName,
                                                          engine::Rect(0, 0, GameApplication::kDesignWidth, designHeight),
                                                          1.0f);
        if (view) director->setOpenGLView(view);
    }
    director->setAnimationInterval(1.0 / 60.0);
    if (engine::View* view = director->getOpenGLView()) {
        view->setDesignResolutionSize(GameApplication::kDesignWidth, designHeight, engine::ResolutionPolicy::ExactFit);
    }
}

// The keys that make an install; returns its test group. The caller stores them in one batch
// with the launch count, so a kill leaves either no install at all or a complete one: an install
// with "hasRun" but no "versions" would read as one from before this release and have its coins
// converted.
int storeFirstLaunch(int hostLanguage) {
    setStoredBool(kHasRunKey, true);
    setStoredInt(kVersionsKey, kCurrentVersion);
    setStoredInt(kStartTimeKey, localClockSeconds());
    // -1 (the host lacks the method) and unknown languages keep the stored language.
    if (hostLanguage >= 0 && hostLanguage < kLanguageCount) setLanguage(hostLanguage);
    const int group = currentMinute() % 2 != 0 ? 2 : 1;
    setStoredInt(kAbGroupKey, group);
    return group;
}

// Sent once the install is stored: a kill before that makes the next start a first launch
// again, which must not count the install twice.
void sendInstallEvents(int hostLanguage, int hostTallScreen, int group) {
    char params[64];
    std::snprintf(params, sizeof params, "lang@%d#screen%d", hostLanguage, hostTallScreen);
    sendAnalyticsEvent("a_game_install", params);
    sendAnalyticsEvent("a_test_bubble", group == 2 ? "2" : "1");
}

void sendStartEvents(int launchesBefore, int hostLanguage) {
    const int sinceInstall = clockDifference(localClockSeconds(), getStoredInt(kStartTimeKey, 0));
    const int days = sinceInstall / kClockDaySeconds;
    const int months = sinceInstall / kMonthSeconds;
    if (days < 0 || days > kLastStartEventDay) return;

    char params[160];
    std::snprintf(params, sizeof params,
                  "start_times@%03d#enter_days@%03d#enter_mons@%02d#max_level@%04d#lang@%d#ver@%d", launchesBefore,
                  days, months, LevelDataStore::currentLevel(), hostLanguage, getStoredInt(kVersionsKey, 1));
    sendAnalyticsEvent("a_game_start", params);
    if (days == 1) {
        sendAnalyticsEvent("a_game_day2", params);
    } else if (days == 6) {
        sendAnalyticsEvent("a_game_day7", params);
    }
}

// Installs from before the coins were worth a hundredth get their balance multiplied once.
void convertOldCoinsOnce() {
    if (getStoredInt(kVersionsKey, 1) > kLastUnconvertedVersion || getStoredBool(kCoinsConvertedKey, false)) return;
    // The marker and the new balance land together: neither twice nor never.
    engine::SettingsStore::Batch batch;
    setStoredBool(kCoinsConvertedKey, true);
    // 99 times a large balance does not fit an int: the wallet saturates instead of wrapping.
    CoinCounter::addCount(clampToInt(static_cast<int64_t>(CoinCounter::count()) * 99));
}

}  // namespace

GameApplication::~GameApplication() { engine::AudioEngine::instance().pauseAll(); }

void GameApplication::initContextAttributes() {
    engine::ContextAttributes attributes;
    attributes.red = 8;
    attributes.green = 8;
    attributes.blue = 8;
    attributes.alpha = 8;
    attributes.depth = 24;
    attributes.stencil = 8;
    attributes.multisamples = 0;
    setContextAttributes(attributes);
}

bool GameApplication::applicationDidFinishLaunching() {
    // Failures of assets, levels and the store reach the host's log.
    engine::EngineLog::instance().setSink([](const std::string& line) { hostLog(line); });
    // Layouts build widgets only once their types are registered.
    engine::registerAllLayoutTypes();
    // The hubs walk the features' descriptors from the first scene on, and the lower floors
    // reach the scenes and panels above them only through what is registered here.
    registerLaunchHooks();

    // 1. The host's screen and language. Only the value 1 means a tall screen: the flag that
    // moves panels up and the design height must agree, and a host without the method
    // answers -1, which would otherwise lift every panel on a normal screen.
    const int hostTallScreen = hostValue(kHostValueTallScreen);
    const int hostLanguage = hostValue(kHostValueDeviceLanguage);
    const bool tall = hostTallScreen == 1;
    setTallScreen(tall ? 1 : 0);

    // 2. View, frame interval and design resolution.
    setUpView(tall ? kTallDesignHeight : kDesignHeight);

    // 3. Asset folders.
    engine::FileUtils::instance().addSearchPath("help_later");
    engine::FileUtils::instance().addSearchPath("careless_shine");
    loadPictureAtlases();

    // 4. Texts and layout names.
    loadStringTables();

    // 5. Launch count and, on the first launch, the install: one transaction, so a first
    // launch cut short leaves a store that reads as never launched.
    const int launchesBefore = getStoredCount(kStartTimesKey, 0);
    const bool firstLaunch = !getStoredBool(kHasRunKey, false);
    int group = 0;
    {
        engine::SettingsStore::Batch batch;
        setStoredInt(kStartTimesKey, saturatedSum(launchesBefore, 1));
        if (firstLaunch) group = storeFirstLaunch(hostLanguage);
    }

    // 6. First launch.
    if (firstLaunch) sendInstallEvents(hostLanguage, hostTallScreen, group);

    LevelWin::finishPaidWin();  // a win paid before the game stopped is continued
    QuestRewards::payLeftUnpaid();  // a quest reward the game stopped before claiming is granted

    // 7. The last win, for the level-complete panel.
    LayerLevelComplete::lastWinTime = getStoredInt(kLastWinTimeKey, 0);

    // 8. Start analytics.
    sendStartEvents(launchesBefore, hostLanguage);

    // 9. The one-time coin conversion.
    convertOldCoinsOnce();

    // 10. The first scene.
    engine::Scene* scene = createFirstScene();
    if (!scene) {
        hostLog("no first scene could be created");
        return false;
    }
    engine::Director::getInstance()->runWithScene(scene);
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    engine::AudioEngine::instance().pauseAll();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    engine::AudioEngine::instance().resumeAll();
}

void GameApplication::registerLaunchHooks() {
    registerFeatures();
    SceneSwitch::setSwitches(&SceneLobby::switchToLobby, &ScenePlay::replaceRunningScene);
    registerPanels();
    linkQuitWarning();
}

engine::Scene* GameApplication::createFirstScene(SceneFactory play, SceneFactory lobby) {
    if (!play) play = &ScenePlay::createScene;
    if (!lobby) lobby = &SceneLobby::createScene;
    auto enterLobby = [lobby] {
        SceneLobby::fromType = EnterLevelFromType::appLaunch;
        return lobby();
    };
    // The first levels run back to back in the play scene; from then on every level starts
    // and ends in the lobby.
    if (LevelDataStore::currentLevel() <= LayerLevelComplete::kLastDirectLevel) {
        if (engine::Scene* scene = play()) return scene;
        return enterLobby();
    }
    if (engine::Scene* scene = enterLobby()) return scene;
    return play();
}

}  // namespace game
