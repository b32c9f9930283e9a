// The whole game on a damaged store: every key the game reads on the way from the launch
// through the lobby, its panels, a level start, a few shots and a won level holds INT_MAX,
// INT_MIN or -1 (lists hold fifteen such entries). Nothing may crash or overflow (the
// sanitizer build runs this too), the coins never show a minus sign, and no count the game
// writes back is negative.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "dev/bot/BoardBot.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/app/GameApplication.h"
#include "game/app/GameStatics.h"
#include "game/base/LayoutNames.h"
#include "game/base/StoredValues.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/economy/LayerLives.h"
#include "game/economy/QuestRewards.h"
#include "game/level/LevelDataStore.h"
#include "game/lobby/SceneLobby.h"
#include "game/play/LayerLevelComplete.h"
#include "game/play/LayerLevelStart.h"
#include "game/play/PlayBoardHooks.h"
#include "game/popups/LayerCoinStore.h"
#include "game/popups/LayerInventoryOverview.h"
#include "game/popups/LayerLivesRefill.h"
#include "game/popups/LayerSettings.h"
#include "tests/game/play/PlayTestFixture.h"
#include "tests/support/StoredListFlood.h"
#include "tests/support/TempDir.h"

namespace {

using game::SceneLobby;

constexpr int kListEntries = 15;
constexpr int kLobbyPanels = 18;  // the ELayers ids
constexpr int kShots = 3;

// The store's text of an int key, or nothing for a key that holds other text (a list).
std::optional<long long> asInteger(const std::string& text) {
    if (text.empty()) return std::nullopt;
    size_t used = 0;
    try {
        const long long value = std::stoll(text, &used);
        if (used == text.size()) return value;
    } catch (...) {
    }
    return std::nullopt;
}

std::string listOf(int value) {
    std::string text;
    for (int i = 0; i < kListEntries; ++i) text += (i ? game::kListSeparator : "") + std::to_string(value);
    return text;
}

class ExtremeStoreTest : public playtest::PlayTest {
protected:
    void TearDown() override {
        store().setReadObserver(nullptr);
        PlayTest::TearDown();
    }

    // A new process on the store as it is: the director starts empty and the statics clean.
    void startProcess() {
        director()->reset();
        game::resetGameStatics();
        app_ = std::make_unique<game::GameApplication>();
        app_->launch();
        step(1.0);
    }

    game::ScenePlay* waitForPlay(const engine::Scene* before) {
        if (game::ScenePlay* scene = waitForNewPlayScene(before, 3.0)) return scene;
        // No life to start it with: the level is opened as the retry path would.
        run(game::ScenePlay::createScene());
        step(0.5);
        return playScene();
    }

    void visitLobby() {
        SceneLobby::fromType = game::EnterLevelFromType::appLaunch;
        run(SceneLobby::createScene());
        step(1.0);
        auto* lobby = dynamic_cast<SceneLobby*>(runningScene());
        ASSERT_NE(lobby, nullptr);
        checkCoinLabels(lobby);
        for (int id = 0; id < kLobbyPanels; ++id) {
            SceneLobby::showPanel(id);
            step(0.3);
        }
        lobby->addChild(game::LayerCoinStore::create(), 20);
        lobby->addChild(game::LayerLives::create(), 20);
        lobby->addChild(game::LayerLivesRefill::create(), 20);
        lobby->addChild(game::LayerSettings::create(), 20);
        lobby->addChild(game::LayerInventoryOverview::create(), 20);
        step(1.0);
        checkCoinLabels(lobby);
        // A fresh lobby for the level start, with nothing in front of its play button.
        run(SceneLobby::createScene());
        step(1.0);
        lobby = dynamic_cast<SceneLobby*>(runningScene());
        ASSERT_NE(lobby, nullptr);
        if (lobby->playButton()) tap(lobby->playButton());
        step(0.5);
    }

    void startLevelAndWin() {
        const engine::Scene* lobby = runningScene();
        if (auto* start = dynamic_cast<game::LayerLevelStart*>(
                lobby->getChildByName(game::layoutName(SceneLobby::kLevelStartEntry)))) {
            if (engine::Widget* play = button(start->content(), "btn_play")) tap(play);
        }
        game::ScenePlay* scene = waitForPlay(lobby);
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->board(), nullptr);
        step(2.0);
        bot::BoardBot bot(*scene->board());
        for (int shot = 0; shot < kShots && bot.waitForTurn(); ++shot) {
            const auto move = bot.chooseMove();
            if (!move || !bot.playMove(*move)) break;
        }
        bot.waitForTurn();
        game::PlayBoardHooks::showLevelCompleteLayer(scene->board());
        step(4.0);
        checkCoinLabels(scene);
        auto* panel = dynamic_cast<game::LayerLevelComplete*>(
            scene->board()->getChildByName(game::layoutName(game::PlayBoardHooks::kLevelCompleteNameEntry)));
        ASSERT_NE(panel, nullptr) << "the won level shows its panel";
        engine::Widget* next = button(panel->content(), game::layoutName(game::LayerLevelComplete::kNextButtonEntry));
        if (next) tap(next);
        step(3.0);
    }

    // The launch, the lobby and its panels, a level start, a few shots and the won level.
    void playThePath() {
        startProcess();
        visitLobby();
        startLevelAndWin();
        step(2.0);
        checkCoinLabels(runningScene());
    }

    // Every coin widget under `root` shows a count without a minus sign.
    void checkCoinLabels(const engine::Node* root) {
        if (!root) return;
        for (engine::Node* child : root->getChildren()) {
            if (auto* counter = dynamic_cast<game::CoinCounter*>(child); counter && counter->label()) {
                EXPECT_EQ(counter->label()->getString().find('-'), std::string::npos) << counter->label()->getString();
            }
            checkCoinLabels(child);
        }
    }

    std::unique_ptr<game::GameApplication> app_;
};

TEST_F(ExtremeStoreTest, TheGameRunsOnAStoreOfExtremeValuesInEveryKeyItReads) {
    std::set<std::string> readKeys;
    store().setReadObserver([&readKeys](const std::string& key) { readKeys.insert(key); });
    playThePath();
    store().setReadObserver(nullptr);
    ASSERT_GT(readKeys.size(), 100u) << "the path reads the store throughout the game";
    std::printf("[ keys ] %zu keys read on the path\n", readKeys.size());
    // Where the empty store's run left a count (a non-negative int), a damaged store must not
    // make the game write a negative one.
    std::set<std::string> counts;
    for (const std::string& key : readKeys) {
        const std::optional<long long> value = asInteger(store().getString(key, "0"));
        if (value && *value >= 0) counts.insert(key);
    }

    // Each extreme as an int in every key, then as a list of it in every key: lists are
    // stored as text, and an int key holding a list is damaged text.
    for (const bool asList : {false, true}) {
        for (const int extreme : {INT_MAX, INT_MIN, -1}) {
            const std::string written = asList ? listOf(extreme) : std::to_string(extreme);
            SCOPED_TRACE("every key holds " + written);
            testsupport::TempDir folder("extreme-store");
            store().close();
            ASSERT_TRUE(store().open(folder.path()));
            for (const std::string& key : readKeys) {
                if (asList) {
                    store().setString(key, written);
                } else {
                    store().setInt(key, extreme);
                }
            }

            playThePath();

            EXPECT_GE(game::CoinCounter::count(), 0);
            for (const std::string& key : counts) {
                if (store().getString(key, "") == written) continue;  // left as it was
                const std::optional<long long> now = asInteger(store().getString(key, "0"));
                if (now) {
                    EXPECT_GE(*now, 0) << key;
                }
            }
            store().close();
            store().open(settings_.path());
        }
    }
}

// A launch on a store whose every key the game reads at launch (a first run, and an old
// install's lobby) holds a list of 1 MiB. The game reads no more of a list than it keeps: the
// held quest rewards grant at most one reward per held slot, no stored list it writes back is
// long, and no key it writes names something that is no game item.
TEST_F(ExtremeStoreTest, ALaunchOnListsOf1MiBGrantsNoMoreThanTheGameHolds) {
    constexpr size_t kListBytes = 1 << 20;
    constexpr size_t kLongestWritten = 4096;
    std::set<std::string> keys = testsupport::keysReadBy([this] { startProcess(); });
    game::setStoredBool("hasRun", true);
    game::LevelDataStore::setCurrentLevel(30);
    keys.merge(testsupport::keysReadBy([this] { startProcess(); }));
    ASSERT_TRUE(keys.count(game::QuestRewards::kUnpaidKey)) << "the launch pays rewards left unclaimed";

    // A key named after an item whose number is no game item.
    auto namesNoItem = [](const std::string& key) {
        for (const char* prefix : {game::ItemInventory::kCountKeyPrefix, game::ItemInventory::kUnlimitedKeyPrefix}) {
            const std::string p = prefix;
            if (key.compare(0, p.size(), p) != 0 || key.size() == p.size()) continue;
            const std::optional<long long> number = asInteger(key.substr(p.size()));
            if (number && (*number < 0 || *number >= game::kGameItemCount)) return true;
        }
        return false;
    };
    struct Case {
        const char* entry;
        int plusFiveBubbles;  // the count after the launch
    };
    // Item 1 with an amount of 1 in every pair: one plus-five reward per held slot, on the
    // default count (its own key holds a list too, which reads as no count).
    const Case cases[] = {{"2147483647", game::ItemInventory::kDefaultCount},
                          {"1", game::ItemInventory::kDefaultCount + static_cast<int>(game::QuestRewards::kMaxHeld)},
                          {"-1", game::ItemInventory::kDefaultCount}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        testsupport::TempDir folder("long-lists");
        store().close();
        ASSERT_TRUE(store().open(folder.path()));
        const std::string list = testsupport::longList(c.entry, kListBytes);
        {
            engine::SettingsStore::Batch batch;
            for (const std::string& key : keys) store().setString(key, list);
        }

        startProcess();

        EXPECT_EQ(game::ItemInventory::itemCount(game::GameItem::plusFiveBubbles), c.plusFiveBubbles);
        EXPECT_FALSE(store().hasKey(game::QuestRewards::kUnpaidKey));
        store().close();
        for (const std::string& key : testsupport::keysInStoreFile(folder.path())) {
            EXPECT_FALSE(namesNoItem(key)) << key;
        }
        ASSERT_TRUE(store().open(folder.path()));
        for (const std::string& key : keys) {
            const std::string value = store().getString(key, "");
            if (value != list) {
                EXPECT_LE(value.size(), kLongestWritten) << key;
            }
        }
        store().close();
        store().open(settings_.path());
    }
}

}  // namespace
