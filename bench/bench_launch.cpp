// The launch of a first run, headless, on the game's real runtime tree (the generated tables,
// layouts, pictures and fonts, and level 1, whose play scene a first run starts in): host
// values, view and design size, search paths, the main and layout-name tables, the first-run
// keys (each committed to the store), the start analytics, the first scene and its first
// frame with the draw list built. Each launch gets an empty settings store in a fresh folder;
// that and the teardown are not timed.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/layout/LayoutReader.h"
#include "engine/services/FileUtils.h"
#include "engine/services/InProcessHost.h"
#include "engine/services/JavaBridge.h"
#include "engine/services/NotificationCenter.h"
#include "engine/services/SettingsStore.h"
#include "game/app/GameApplication.h"
#include "tests/support/TempDir.h"

namespace {

void BM_LaunchFirstRun(benchmark::State& state) {
    engine::FileUtils& files = engine::FileUtils::instance();
    const std::string savedRoot = files.getDefaultResourceRoot();
    files.setDefaultResourceRoot(GAME_RUNTIME_DIR);
    testsupport::TempDir writable("bench-launch-writable");
    files.setWritablePath(writable.path());
    engine::InProcessHost host;
    engine::JavaBridge::setHost(&host);
    engine::SettingsStore& store = engine::SettingsStore::instance();
    engine::Director* d = engine::Director::getInstance();

    for (auto _ : state) {
        state.PauseTiming();
        {
            testsupport::TempDir storeFolder("bench-launch-store");
            store.open(storeFolder.path());
            d->reset();
            d->setOpenGLView(nullptr);
            files.setSearchPaths({});
            engine::LayoutReader::purgeCache();
            host.clearRecords();
            state.ResumeTiming();

            game::GameApplication app;
            benchmark::DoNotOptimize(app.launch());
            d->getRenderer().enabled = true;
            d->mainLoop();

            state.PauseTiming();
            d->getRenderer().enabled = false;
            d->reset();
            store.close();
        }
        state.ResumeTiming();
    }

    engine::NotificationCenter::instance().clear();
    engine::JavaBridge::setHost(nullptr);
    files.setDefaultResourceRoot(savedRoot);
    files.setSearchPaths({});
    engine::LayoutReader::purgeCache();
}
BENCHMARK(BM_LaunchFirstRun)->Unit(benchmark::kMillisecond);

}  // namespace
