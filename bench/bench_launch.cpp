// The launch of a first run, headless, on the game's real runtime tree (the generated tables,
// layouts, pictures and fonts, and level 1, whose play scene a first run starts in): host
// values, view and design size, search paths, the main and layout-name tables, the first-run
// keys (each committed to the store), the start analytics, the first scene and its first
// frame with the draw list built. Each launch gets an empty settings store in a fresh folder;
// that and the teardown are not timed. The second figure is that launch on a store flooded
// with lists of 1 MiB.
#include <benchmark/benchmark.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Atlas.h"
#include "engine/core/AtlasLooseReader.h"
#include "engine/core/Director.h"
#include "engine/layout/LayoutReader.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "engine/services/InProcessHost.h"
#include "engine/services/JavaBridge.h"
#include "engine/services/NotificationCenter.h"
#include "engine/services/SettingsStore.h"
#include "game/app/GameApplication.h"
#include "game/app/PictureAtlases.h"
#include "game/level/LevelDataStore.h"
#include "tests/support/StoredListFlood.h"
#include "tests/support/TempDir.h"

namespace {

// The runtime tree as resources, a scratch writable folder and the recording host, for the
// scope of one benchmark.
class LaunchWorld {
public:
    LaunchWorld() {
        savedRoot_ = files_.getDefaultResourceRoot();
        files_.setDefaultResourceRoot(GAME_RUNTIME_DIR);
        files_.setWritablePath(writable_.path());
        engine::JavaBridge::setHost(&host_);
    }
    ~LaunchWorld() {
        engine::NotificationCenter::instance().clear();
        engine::JavaBridge::setHost(nullptr);
        files_.setDefaultResourceRoot(savedRoot_);
        files_.setSearchPaths({});
        engine::LayoutReader::purgeCache();
    }
    LaunchWorld(const LaunchWorld&) = delete;
    LaunchWorld& operator=(const LaunchWorld&) = delete;

    // A new process's engine: no scene, no view, no search paths, no parsed layouts, no sound.
    void resetEngine() {
        engine::Director* d = engine::Director::getInstance();
        d->reset();
        engine::AudioEngine::instance().reset();
        d->setOpenGLView(nullptr);
        files_.setSearchPaths({});
        engine::LayoutReader::purgeCache();
        host_.clearRecords();
    }
    // The launch and its first frame.
    static void launch(bool drawList) {
        engine::Director* d = engine::Director::getInstance();
        game::GameApplication app;
        benchmark::DoNotOptimize(app.launch());
        d->getRenderer().enabled = drawList;
        d->mainLoop();
    }
    static void endLaunch() {
        engine::Director* d = engine::Director::getInstance();
        d->getRenderer().enabled = false;
        d->reset();
        engine::SettingsStore::instance().close();
    }

private:
    engine::FileUtils& files_ = engine::FileUtils::instance();
    std::string savedRoot_;
    testsupport::TempDir writable_{"bench-launch-writable"};
    engine::InProcessHost host_;
};

// Times launches, each on a new store in a fresh folder that `fill` writes first (not timed).
void timeLaunches(benchmark::State& state, LaunchWorld& world, const std::function<void()>& fill) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            testsupport::TempDir storeFolder("bench-launch-store");
            engine::SettingsStore::instance().open(storeFolder.path());
            fill();
            world.resetEngine();
            state.ResumeTiming();

            LaunchWorld::launch(true);

            state.PauseTiming();
            LaunchWorld::endLaunch();
        }
        state.ResumeTiming();
    }
}

void BM_LaunchFirstRun(benchmark::State& state) {
    LaunchWorld world;
    timeLaunches(state, world, [] {});
}
BENCHMARK(BM_LaunchFirstRun)->Unit(benchmark::kMillisecond);

// The same launch on a store whose every key the game reads, at a first run and at an old
// install's lobby, holds a list of 1 MiB: how long a damaged or hostile store holds up the
// first frame. Writing the lists is not timed.
void BM_LaunchOnLongLists(benchmark::State& state) {
    constexpr size_t kListBytes = 1 << 20;
    LaunchWorld world;
    engine::SettingsStore& store = engine::SettingsStore::instance();
    auto launchOnce = [&world] {
        world.resetEngine();
        LaunchWorld::launch(false);
    };
    std::set<std::string> keys;
    {
        testsupport::TempDir firstRun("bench-lists-keys");
        store.open(firstRun.path());
        keys = testsupport::keysReadBy(launchOnce);
        store.setBool("hasRun", true);
        game::LevelDataStore::setCurrentLevel(30);
        keys.merge(testsupport::keysReadBy(launchOnce));
        LaunchWorld::endLaunch();
    }
    const std::string list = testsupport::longList("2147483647", kListBytes);

    timeLaunches(state, world, [&store, &keys, &list] {
        engine::SettingsStore::Batch batch(store);
        for (const std::string& key : keys) store.setString(key, list);
    });
    state.counters["keys"] = static_cast<double>(keys.size());
}
BENCHMARK(BM_LaunchOnLongLists)->Unit(benchmark::kMillisecond);

// Reading the atlases a launch reads (the runtime tree's list, bytes already in memory): as the
// launch reads them (parseAtlas, through engine::JsonDocument), and through the cJSON reader
// kept for text that is not UTF-8 (engine/core/AtlasLooseReader.h), the reference for the ratio.
std::vector<std::string> launchAtlases() {
    std::vector<std::string> atlases;
    const std::string root = std::string(GAME_RUNTIME_DIR) + "/";
    std::istringstream list(engine::FileUtils::instance().getDataFromFile(root + game::kPictureAtlasList));
    for (std::string line; std::getline(list, line);)
        if (!line.empty() && line[0] != '#')
            atlases.push_back(engine::FileUtils::instance().getDataFromFile(root + line));
    return atlases;
}

template <bool (*Read)(const std::string&, engine::AtlasDesc&, std::string&)>
void readAtlases(benchmark::State& state) {
    const std::vector<std::string> atlases = launchAtlases();
    size_t frames = 0, bytes = 0;
    for (auto _ : state) {
        frames = 0;
        for (const std::string& atlas : atlases) {
            engine::AtlasDesc desc;
            std::string error;
            if (!Read(atlas, desc, error)) state.SkipWithError("an atlas of the runtime tree did not read");
            frames += desc.frames.size();
            benchmark::DoNotOptimize(desc);
        }
    }
    for (const std::string& atlas : atlases) bytes += atlas.size();
    state.counters["frames"] = static_cast<double>(frames);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}

void BM_AtlasReadAtLaunch(benchmark::State& state) { readAtlases<engine::parseAtlas>(state); }
BENCHMARK(BM_AtlasReadAtLaunch)->Unit(benchmark::kMicrosecond);
void BM_AtlasReadJsonReference(benchmark::State& state) { readAtlases<engine::readAtlasLoosely>(state); }
BENCHMARK(BM_AtlasReadJsonReference)->Unit(benchmark::kMicrosecond);

}  // namespace
