/*
 * Puts the process-wide engine and game singletons into a known state for one benchmark, then
 * opens levels or the lobby in it. The constructor redirects file lookup, settings, clock and
 * director, and the destructor closes or resets much of that, so two worlds must not be alive
 * together. The level to play travels through the settings store: it is written first, and the
 * layer is then created without a level argument.
 */
#include "bench/BenchWorld.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/layout/LayoutReader.h"
#include "engine/services/Clock.h"
#include "engine/services/FileUtils.h"
#include "engine/services/JavaBridge.h"
#include "engine/services/NotificationCenter.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/WidgetLayoutTypes.h"
#include "game/app/GameApplication.h"
#include "game/app/GameStatics.h"
#include "game/base/Localization.h"
#include "game/board/LayerBoardPlay.h"
#include "game/level/LevelDataStore.h"
#include "game/level/LevelScrambler.h"
#include "game/lobby/SceneLobby.h"
#include "game/play/PlayBoardScreen.h"
#include "game/scene/SceneBase.h"
#include "tests/support/EngineFixture.h"

namespace bench {

namespace {
// 2024-03-10 12:00 UTC, the fixtures' day.
constexpr int64_t kFixedEpoch = 1710072000;
}  // namespace

namespace {
// A memory-backed folder where the system has one; else the usual temporary folder.
std::string storeParent(GameWorld::StoreFolder store) {
    std::error_code ec;
    // The error_code overload answers false on a failed lookup instead of throwing, so a system
    // without this folder falls through to the return below.
    if (store == GameWorld::StoreFolder::kMemory && std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
    return "";
}
}  // namespace

GameWorld::GameWorld(StoreFolder store) : settings_("bench-settings", storeParent(store)) {
    auto& files = engine::FileUtils::instance();
    files.setDefaultResourceRoot(GAME_RUNTIME_DIR);
    files.setSearchPaths({levels_.path(), std::string(GAME_SOURCE_DIR) + "/assets/layouts"});
    files.setWritablePath(writable_.path());
    engine::LayoutReader::purgeCache();
    engine::registerWidgetLayoutTypes();
    engine::JavaBridge::setHost(nullptr);
    engine::NotificationCenter::instance().clear();
    engine::SettingsStore::instance().open(settings_.path());
    engine::Clock::instance().setFixedUtcOffset(0);
    engine::Clock::instance().setFixed(kFixedEpoch);
    test_support::resetEngine();
    // openLevel adds its layer to the running scene, so one has to be in place before the
    // constructor ends.
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    engine::Director::getInstance()->applyPendingScene();
    game::loadStringTables();
    // A fixed seed makes the std::rand draws repeat from run to run, those of fillRandomQueue
    // included.
    std::srand(1);
    game::resetGameStatics();
    game::GameApplication::registerLaunchHooks();
}

GameWorld::~GameWorld() {
    buildDrawList(false);
    engine::Director::getInstance()->reset();
    engine::NotificationCenter::instance().clear();
    // Closed here because the scratch folder behind it, settings_, is a member and is destroyed
    // right after this body.
    engine::SettingsStore::instance().close();
    engine::Clock::instance().useSystem();
    auto& files = engine::FileUtils::instance();
    files.setSearchPaths({});
    engine::LayoutReader::purgeCache();
}

void GameWorld::installKeywordLevel(int level, const std::string& plain) const {
    // The scrambler works in place, so it gets a copy and the caller's text stays plain.
    std::string stored = plain;
    game::LevelScrambler::apply(stored);
    levels_.write(game::LevelDataStore::levelFileName(game::LevelDataStore::kFormatKeyword, level), stored);
}

void fillRandomQueue() {
    // The queue is static and is topped up, not replaced: numbers already in it keep their place.
    // For a repeatable sequence, seed rand and clear the queue first, as BotSession::restart does.
    std::vector<int>& queue = game::LayerBoardPlay::rands;
    while (queue.size() < game::SceneBase::kRandomPoolLimit) queue.push_back(std::rand());
}

void GameWorld::selectLevel(int level) {
    engine::SettingsStore::instance().setInt(game::LevelDataStore::kLevelKey, level);
    game::LayerBoardPlay::bottomBubblePoses.clear();
}

game::LayerBoardPlay* GameWorld::makeLayer(int level) {
    selectLevel(level);
    return game::LayerBoardPlay::create();
}

game::LayerBoardPlay* GameWorld::openLevel(int level) const {
    engine::SettingsStore::instance().setInt(game::LevelDataStore::kLevelKey, level);
    game::LayerBoardPlay::bottomBubblePoses.clear();
    game::LayerBoardPlay* layer = game::LayerBoardPlay::create(std::make_unique<game::PlayBoardScreen>());
    if (!layer) return nullptr;
    engine::Director::getInstance()->getRunningScene()->addChild(layer);
    engine::Director::getInstance()->step(2.0);
    return layer;
}

void GameWorld::closeLevel(game::LayerBoardPlay* layer) const {
    // Null is accepted because BotSession::restart closes before its first level is open.
    if (layer) layer->removeFromParent();
    engine::Director::getInstance()->stepFrames(1);
}

game::SceneLobby* GameWorld::enterLobby(int level) {
    engine::SettingsStore& store = engine::SettingsStore::instance();
    store.setInt("levelId", level);
    store.setInt("level_quest", 1);  // the first visit's guide was seen
    game::SceneLobby::fromType = game::EnterLevelFromType::levelLeft;
    // The cast gives null both when no scene was made and when it is of another type.
    auto* lobby = dynamic_cast<game::SceneLobby*>(game::SceneLobby::createScene());
    if (!lobby) return nullptr;
    engine::Director::getInstance()->replaceScene(lobby);
    engine::Director::getInstance()->step(2.0);
    return lobby;
}

void GameWorld::buildDrawList(bool on) { engine::Director::getInstance()->getRenderer().enabled = on; }

size_t GameWorld::drawCommands() { return engine::Director::getInstance()->getRenderer().commands().size(); }

void tearDown(engine::Node* layer) {
    if (layer) layer->cleanup();
}

std::string stripedLevel(int rows) {
    std::string t = "MODE 0\nSIZE 12/" + std::to_string(rows) + "\nLIMIT 0/90\nSTARS 0/0/30000\n";
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < 12; ++c) {
            // Halving r and c pairs up rows and columns, and modulo 5 keeps the colors in 1 to 5:
            // row 0 reads 1 1 2 2 3 3 4 4 5 5 1 1, and row 2 starts at 2. Odd rows end in 0, the
            // cell their shorter row lacks.
            const int code = (r % 2 == 1 && c == 11) ? 0 : ((r / 2 + c / 2) % 5) + 1;
            if (c) t += ' ';
            t += std::to_string(code);
        }
        t += '\n';
    }
    return t;
}

}  // namespace bench
