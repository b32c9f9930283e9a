#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Scene.h"
#include "engine/core/View.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "engine/services/SettingsStore.h"
#include "game/app/GameApplication.h"
#include "game/base/CommonHelpers.h"
#include "game/base/HostBridge.h"
#include "game/base/LocalClock.h"
#include "game/base/Localization.h"
#include "game/base/StoredValues.h"
#include "game/economy/CoinCounter.h"
#include "game/level/LevelDataStore.h"
#include "game/lobby/SceneLobby.h"
#include "game/play/LayerLevelComplete.h"
#include "game/play/ScenePlay.h"
#include "tests/game/app/AppTestFixture.h"
#include "tests/support/WithoutRoot.h"

namespace {

using Event = engine::InProcessHost::Event;
using Events = std::vector<Event>;

engine::SettingsStore& store() { return engine::SettingsStore::instance(); }

class GameApplicationTest : public app_test::AppTest {
protected:
    // One process start: a new application object and its launch.
    bool launch() {
        app = std::make_unique<game::GameApplication>();
        return app->launch();
    }
    std::string runningScene() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        return scene ? scene->getName() : "";
    }
    // An install from before: launched before, first launch `days` days and `extra` s ago.
    void oldInstall(int launches, int days, int extra = 0) {
        game::setStoredBool("hasRun", true);
        game::setStoredInt("start_times", launches);
        game::setStoredInt("start_time", game::localClockSeconds() - days * 86400 - extra);
    }

    // Launches in a child that is killed right after the store's write number `killAt`, as a
    // phone may kill the game. True when the child was killed; false when its launch made
    // fewer writes and ended by itself.
    bool launchKilledAtWrite(int killAt) {
        store().close();  // a connection must not cross fork
        const pid_t pid = fork();
        if (pid == 0) {
            int writes = 0;
            if (!store().open(storeDir.path())) _exit(2);
            store().setWriteObserver([&writes, killAt] {
                if (++writes == killAt) raise(SIGKILL);
            });
            _exit(launch() ? 0 : 3);
        }
        int status = 0;
        const bool ended = pid > 0 && waitpid(pid, &status, 0) == pid;
        EXPECT_TRUE(ended);
        EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;
        store().open(storeDir.path());
        return ended && WIFSIGNALED(status);
    }
    void startFromEmptyStore() {
        store().close();
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::remove(storeDir.file(std::string(engine::SettingsStore::kFileName) + suffix).c_str());
        }
        store().open(storeDir.path());
        engine::Director::getInstance()->reset();
        host.clearRecords();
    }

    std::unique_ptr<game::GameApplication> app;
};

TEST_F(GameApplicationTest, FirstLaunchOnAnEmptyStore) {
    host.setValue(game::kHostValueTallScreen, 0);
    host.setValue(game::kHostValueDeviceLanguage, 12);
    setClock(2024, 3, 10, 12, 31, 5);  // an odd minute
    const int now = game::localClockSeconds();

    ASSERT_TRUE(launch());

    EXPECT_EQ(store().getInt("start_times"), 1);
    EXPECT_TRUE(store().getBool("hasRun"));
    EXPECT_EQ(store().getInt("versions"), 100);
    EXPECT_EQ(store().getInt("start_time"), now);
    EXPECT_EQ(store().getInt("expensive_index"), 12);
    EXPECT_EQ(store().getInt("a_test_bubble"), 2);
    // The first level opens straight away and reports its own entry after these.
    Events launchEvents = host.events();
    if (launchEvents.size() > 3) launchEvents.resize(3);
    EXPECT_EQ(launchEvents,
              (Events{{"a_game_install", "lang@12#screen0"},
                      {"a_test_bubble", "2"},
                      {"a_game_start", "start_times@000#enter_days@000#enter_mons@00#max_level@0001#lang@12#ver@100"}}));
    // A new install has nothing to convert.
    EXPECT_FALSE(store().hasKey("100x_coins"));
    EXPECT_EQ(game::CoinCounter::count(), 5000);
    // Level 1 starts straight in the play scene.
    EXPECT_EQ(runningScene(), game::ScenePlay::kSceneName);
}

TEST_F(GameApplicationTest, AnEvenMinutePutsTheInstallInGroup1) {
    setClock(2024, 3, 10, 12, 30, 59);
    ASSERT_TRUE(launch());
    EXPECT_EQ(store().getInt("a_test_bubble"), 1);
    ASSERT_GE(host.events().size(), 2u);
    EXPECT_EQ(host.events()[1], (Event{"a_test_bubble", "1"}));
}

TEST_F(GameApplicationTest, TheViewIsSetUpForTheHostsScreen) {
    struct Case {
        int hostValue;
        bool tall;
        float height;
    };
    // Only 1 is a tall screen: the flag that lifts panels agrees with the design height, also
    // for a host without the method (-1) or with an unknown answer.
    const Case cases[] = {{0, false, 1280}, {1, true, 1440}, {2, false, 1280}, {-1, false, 1280}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hostValue);
        host.setValue(game::kHostValueTallScreen, c.hostValue);
        engine::Director::getInstance()->reset();
        engine::Director::getInstance()->setOpenGLView(nullptr);
        engine::FileUtils::instance().setSearchPaths({});
        ASSERT_TRUE(launch());

        EXPECT_EQ(game::isTallScreen(), c.tall);
        engine::View* view = engine::Director::getInstance()->getOpenGLView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getName(), game::GameApplication::kViewName);
        EXPECT_EQ(view->getFrameSize().height, c.height);
        EXPECT_EQ(view->getDesignResolutionSize().width, 720);
        EXPECT_EQ(view->getDesignResolutionSize().height, c.height);
        EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::ExactFit);
        EXPECT_DOUBLE_EQ(engine::Director::getInstance()->getAnimationInterval(), 1.0 / 60.0);
        const auto paths = engine::FileUtils::instance().getSearchPaths();
        ASSERT_EQ(paths.size(), 2u);
        EXPECT_NE(paths[0].find("help_later"), std::string::npos);
        EXPECT_NE(paths[1].find("careless_shine"), std::string::npos);
    }
    // The raw value still goes into the install event.
    EXPECT_EQ(host.events()[0], (Event{"a_game_install", "lang@0#screen0"}));
}

TEST_F(GameApplicationTest, AnInstalledViewIsKeptAndGetsTheDesignSize) {
    host.setValue(game::kHostValueTallScreen, 1);
    engine::View* before = engine::Director::getInstance()->getOpenGLView();
    ASSERT_TRUE(launch());
    EXPECT_EQ(engine::Director::getInstance()->getOpenGLView(), before);
    EXPECT_EQ(before->getDesignResolutionSize().height, 1440);
}

TEST_F(GameApplicationTest, AHostLanguageOutside0To29IsNotStored) {
    for (int language : {30, -1}) {
        SCOPED_TRACE(language);
        store().remove("hasRun");
        store().remove("start_times");
        store().remove("expensive_index");
        host.clearRecords();
        host.setValue(game::kHostValueDeviceLanguage, language);
        ASSERT_TRUE(launch());
        EXPECT_FALSE(store().hasKey("expensive_index"));
        EXPECT_EQ(game::currentLanguage(), 0);
        EXPECT_EQ(host.events()[0], (Event{"a_game_install", "lang@" + std::to_string(language) + "#screen0"}));
        EXPECT_EQ(host.events()[2].params,
                  "start_times@000#enter_days@000#enter_mons@00#max_level@0001#lang@" + std::to_string(language) +
                      "#ver@100");
    }
}

TEST_F(GameApplicationTest, AnOldStoreIsConvertedOnceAndStartsInTheLobby) {
    host.setValue(game::kHostValueDeviceLanguage, 3);
    oldInstall(41, 1, 5);
    game::setStoredInt("goldCount", 1234);
    game::setStoredInt("expensive_index", 7);
    game::LevelDataStore::setCurrentLevel(57);
    game::setStoredInt("last_win_time", 123456);
    game::SceneLobby::fromType = game::EnterLevelFromType::levelWon;

    ASSERT_TRUE(launch());

    EXPECT_EQ(store().getInt("start_times"), 42);
    EXPECT_EQ(store().getInt("expensive_index"), 7);  // not a first launch: the host's language is not taken
    EXPECT_FALSE(store().hasKey("versions"));
    EXPECT_FALSE(store().hasKey("a_test_bubble"));
    const std::string params = "start_times@041#enter_days@001#enter_mons@00#max_level@0057#lang@3#ver@1";
    EXPECT_EQ(host.events(), (Events{{"a_game_start", params}, {"a_game_day2", params}}));
    EXPECT_EQ(game::CoinCounter::count(), 123400);
    EXPECT_TRUE(store().getBool("100x_coins"));
    EXPECT_EQ(game::LayerLevelComplete::lastWinTime, 123456);
    EXPECT_EQ(runningScene(), game::SceneLobby::kSceneName);
    EXPECT_EQ(game::SceneLobby::fromType, game::EnterLevelFromType::appLaunch);

    // The next start does not convert again.
    engine::Director::getInstance()->reset();
    ASSERT_TRUE(launch());
    EXPECT_EQ(game::CoinCounter::count(), 123400);
    EXPECT_EQ(store().getInt("start_times"), 43);
}

// A store the game can read but not write (its folder is read-only) is played on as it is: a
// level-30 player comes back to the lobby at level 30, not to level 1 and the first tutorial,
// and what the game writes stays in memory. The store is opened as "nobody", since root would
// write the folder whatever its mode; the connection is closed once read, so the launch runs on
// the copy alone.
TEST_F(GameApplicationTest, AStoreInAReadOnlyFolderKeepsItsProgress) {
    oldInstall(12, 40);
    game::setStoredInt("goldCount", 321);
    game::setStoredBool("100x_coins", true);
    game::LevelDataStore::setCurrentLevel(30);
    store().close();
    chmod(storeDir.path().c_str(), 0555);
    {
        testsupport::WithoutRoot unprivileged;
        ASSERT_FALSE(testsupport::WithoutRoot::canWrite(storeDir.path())) << "file modes must count";
        engine::EngineLog::instance().clear();
        EXPECT_FALSE(store().open(storeDir.path()));
    }
    chmod(storeDir.path().c_str(), 0700);
    EXPECT_TRUE(engine::EngineLog::instance().contains("cannot be written"));

    ASSERT_TRUE(launch());

    EXPECT_EQ(game::LevelDataStore::currentLevel(), 30);
    EXPECT_EQ(runningScene(), game::SceneLobby::kSceneName);
    EXPECT_EQ(game::CoinCounter::count(), 321);
    EXPECT_EQ(store().getInt("start_times"), 13);
    EXPECT_FALSE(store().isPersistent());
    // Nothing of this run reached the file.
    store().close();
    ASSERT_TRUE(store().open(storeDir.path()));
    EXPECT_EQ(store().getInt("start_times"), 12);
}

// A damaged launch count is counted from 0, and the top of the range stays there.
TEST_F(GameApplicationTest, TheLaunchCountNeitherWrapsNorStaysNegative) {
    const struct {
        int stored, after;
    } cases[] = {{INT_MIN, 1}, {-1, 1}, {INT_MAX, INT_MAX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        oldInstall(c.stored, 3);
        engine::Director::getInstance()->reset();
        ASSERT_TRUE(launch());
        EXPECT_EQ(store().getInt("start_times"), c.after);
    }
}

TEST_F(GameApplicationTest, TheCoinConversionDependsOnTheInstallVersion) {
    struct Case {
        int versions;  // 0: not stored
        int coins;
        int after;
    };
    const Case cases[] = {
        {100, 1234, 1234}, {101, 50, 50}, {99, 10, 1000}, {0, 0, 0},
        // 99 times a large balance does not fit an int: the wallet saturates instead of wrapping
        // to a negative sum that the floor would turn into 0.
        {0, 30000000, INT_MAX}, {0, INT_MAX, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.versions) + " with " + std::to_string(c.coins));
        store().remove("100x_coins");
        store().remove("versions");
        oldInstall(3, 20);
        if (c.versions) game::setStoredInt("versions", c.versions);
        game::setStoredInt("goldCount", c.coins);
        ASSERT_TRUE(launch());
        EXPECT_EQ(game::CoinCounter::count(), c.after);
        EXPECT_EQ(store().getBool("100x_coins"), c.versions <= 99);
    }
}

// A kill between any two writes of a launch leaves a store the next launch reads right: a new
// install either not made at all or complete (never one that reads as from before this release
// and has its coins converted), an old install converted exactly once.
TEST_F(GameApplicationTest, AKillAtAnyWriteOfTheLaunchLeavesTheInstallWholeAndTheCoinsRight) {
    struct Case {
        const char* what;
        std::function<void()> before;
        int coins;
    };
    const Case cases[] = {
        {"first launch", [] {}, 5000},
        {"install from before", [this] {
             oldInstall(4, 3);
             game::setStoredInt("goldCount", 1234);
         }, 123400},
    };
    for (const Case& c : cases) {
        int killAt = 1;
        for (bool killed = true; killed; ++killAt) {
            SCOPED_TRACE(std::string(c.what) + ", killed after write " + std::to_string(killAt));
            startFromEmptyStore();
            c.before();
            const bool oldInstall = store().getBool("hasRun");
            killed = launchKilledAtWrite(killAt);
            ASSERT_LT(killAt, 500) << "the launch never ended";

            if (!oldInstall) {
                const bool installed = store().getBool("hasRun");
                EXPECT_EQ(store().hasKey("start_times"), installed);
                EXPECT_EQ(store().getInt("versions"), installed ? 100 : 0);
                EXPECT_EQ(store().hasKey("start_time"), installed);
                EXPECT_EQ(store().hasKey("a_test_bubble"), installed);
            }
            ASSERT_TRUE(launch());
            EXPECT_EQ(game::CoinCounter::count(), c.coins);
            EXPECT_EQ(store().hasKey("100x_coins"), oldInstall);
        }
        EXPECT_GT(killAt, 3) << "every launch writes";
    }
}

TEST_F(GameApplicationTest, StartEventsFollowTheDaysSinceInstall) {
    struct Case {
        int days;
        int extra;  // seconds beyond the days (negative: a clock set back)
        std::vector<std::string> events;
        const char* daysText;
        const char* monthsText;
    };
    const Case cases[] = {
        {0, 0, {"a_game_start"}, "000", "00"},
        {0, -86399, {"a_game_start"}, "000", "00"},  // set back by less than a day
        {1, 0, {"a_game_start", "a_game_day2"}, "001", "00"},
        {2, 0, {"a_game_start"}, "002", "00"},
        {6, 100, {"a_game_start", "a_game_day7"}, "006", "00"},
        {61, 0, {"a_game_start"}, "061", "02"},
        {365, 86399, {"a_game_start"}, "365", "12"},
        {366, 0, {}, "", ""},
        {-1, -1, {}, "", ""},  // set back by more than a day
        {5000, 0, {}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.days) + " days " + std::to_string(c.extra) + " s");
        host.clearRecords();
        oldInstall(9, c.days, c.extra);
        game::setStoredInt("versions", 100);
        ASSERT_TRUE(launch());
        // Only the launch's own events: the level it opens reports separately.
        std::vector<Event> launchEvents;
        for (const Event& e : host.events())
            if (e.name.rfind("a_game_", 0) == 0) launchEvents.push_back(e);
        std::vector<std::string> names;
        for (const Event& e : launchEvents) names.push_back(e.name);
        EXPECT_EQ(names, c.events);
        for (const Event& e : launchEvents) {
            EXPECT_EQ(e.params, std::string("start_times@009#enter_days@") + c.daysText + "#enter_mons@" +
                                    c.monthsText + "#max_level@0001#lang@0#ver@100");
        }
    }
}

TEST_F(GameApplicationTest, TheFirstSceneFallsBackWhenItCannotBeMade) {
    auto none = []() -> engine::Scene* { return nullptr; };
    auto plain = []() -> engine::Scene* {
        engine::Scene* scene = engine::Scene::create();
        scene->setName("stand-in");
        return scene;
    };

    game::LevelDataStore::setCurrentLevel(1);
    engine::Scene* scene = game::GameApplication::createFirstScene(none, plain);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getName(), "stand-in");

    game::LevelDataStore::setCurrentLevel(5);
    game::SceneLobby::fromType = game::EnterLevelFromType::levelLeft;
    scene = game::GameApplication::createFirstScene(plain, none);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getName(), "stand-in");
    EXPECT_EQ(game::SceneLobby::fromType, game::EnterLevelFromType::appLaunch);

    EXPECT_EQ(game::GameApplication::createFirstScene(none, none), nullptr);
}

TEST_F(GameApplicationTest, TheFirstFourLevelsStartInThePlaySceneLaterOnesInTheLobby) {
    auto play = []() -> engine::Scene* {
        engine::Scene* scene = engine::Scene::create();
        scene->setName("play");
        return scene;
    };
    auto lobby = []() -> engine::Scene* {
        engine::Scene* scene = engine::Scene::create();
        scene->setName("lobby");
        return scene;
    };
    struct Case {
        int level;
        const char* first;
    } cases[] = {{1, "play"}, {4, "play"}, {5, "lobby"}, {3000, "lobby"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        game::LevelDataStore::setCurrentLevel(c.level);
        engine::Scene* scene = game::GameApplication::createFirstScene(play, lobby);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getName(), c.first);
    }
}

TEST_F(GameApplicationTest, BackgroundAndForegroundStopAndResumeAnimationAndSound) {
    writeResource("take/kvx_dad_signal.ogg", "ogg");
    ASSERT_TRUE(launch());
    const int id = engine::AudioEngine::instance().play("take/kvx_dad_signal.ogg", true);
    ASSERT_GE(id, 1);
    const int coins = game::CoinCounter::count();

    app->enterBackground();
    EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
    EXPECT_EQ(engine::AudioEngine::instance().getState(id), engine::AudioState::Paused);

    app->enterForeground();
    EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
    EXPECT_EQ(engine::AudioEngine::instance().getState(id), engine::AudioState::Playing);
    EXPECT_EQ(store().getInt("start_times"), 1);
    EXPECT_EQ(game::CoinCounter::count(), coins);

    app.reset();  // the application going away pauses the sound
    EXPECT_EQ(engine::AudioEngine::instance().getState(id), engine::AudioState::Paused);
}

TEST_F(GameApplicationTest, TheContextAsksFor8BitColorDepth24AndStencil8) {
    engine::Application::setContextAttributes({1, 1, 1, 1, 1, 1, 4});
    ASSERT_TRUE(launch());
    const engine::ContextAttributes& a = engine::Application::getContextAttributes();
    EXPECT_EQ(a.red, 8);
    EXPECT_EQ(a.green, 8);
    EXPECT_EQ(a.blue, 8);
    EXPECT_EQ(a.alpha, 8);
    EXPECT_EQ(a.depth, 24);
    EXPECT_EQ(a.stencil, 8);
    EXPECT_EQ(a.multisamples, 0);
}

TEST_F(GameApplicationTest, TheLaunchLoadsTheTables) {
    writeTable("fast/expensive.csv", {{"Lives"}, {"Next life in:"}});
    ASSERT_TRUE(launch());
    EXPECT_EQ(game::localizedString(1), "Next life in:");
}

}  // namespace
