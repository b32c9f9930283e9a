// The launch sequence on an empty settings store, headless: host values, view and design
// size, search paths, the main table (620 rows x 30 languages) and the layout-name table,
// the first-run keys (each committed to the store), the start analytics and the first scene.
// The store is opened on a fresh folder before each launch; that and the teardown are not
// timed.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Director.h"
#include "engine/services/FileUtils.h"
#include "engine/services/InProcessHost.h"
#include "engine/services/JavaBridge.h"
#include "engine/services/NotificationCenter.h"
#include "engine/services/SettingsStore.h"
#include "game/app/GameApplication.h"
#include "game/base/Localization.h"
#include "game/base/StringTable.h"

namespace {

std::string makeFolder(const char* name) {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/" + name + "-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    return mkdtemp(buffer.data()) ? std::string(buffer.data()) + "/" : std::string();
}

// A main table of the shipped size, every cell a short sentence as the English rows are.
void writeMainTable(const std::string& root) {
    std::vector<game::TableRow> rows(game::kMainTableRows, game::TableRow(game::kLanguageCount));
    for (size_t r = 0; r < rows.size(); ++r) {
        for (auto& cell : rows[r]) cell = "Text of row " + std::to_string(r) + "#second line";
    }
    std::error_code ec;
    std::filesystem::create_directories(root + "fast", ec);
    const std::string bytes = game::scrambleTable(rows, game::tableKey());
    if (FILE* f = std::fopen((root + "fast/expensive.csv").c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

void BM_LaunchOnEmptyStore(benchmark::State& state) {
    const std::string resources = makeFolder("bench-launch-res");
    writeMainTable(resources);
    engine::FileUtils& files = engine::FileUtils::instance();
    const std::string savedRoot = files.getDefaultResourceRoot();
    files.setDefaultResourceRoot(resources);
    engine::InProcessHost host;
    engine::JavaBridge::setHost(&host);
    engine::SettingsStore& store = engine::SettingsStore::instance();

    for (auto _ : state) {
        state.PauseTiming();
        const std::string storeFolder = makeFolder("bench-launch-store");
        store.open(storeFolder);
        engine::Director::getInstance()->reset();
        engine::Director::getInstance()->setOpenGLView(nullptr);
        files.setSearchPaths({});
        host.clearRecords();
        state.ResumeTiming();

        {
            game::GameApplication app;
            benchmark::DoNotOptimize(app.launch());
            state.PauseTiming();
        }
        store.close();
        std::error_code ec;
        std::filesystem::remove_all(storeFolder, ec);
        state.ResumeTiming();
    }

    engine::Director::getInstance()->reset();
    engine::NotificationCenter::instance().clear();
    engine::JavaBridge::setHost(nullptr);
    files.setDefaultResourceRoot(savedRoot);
    files.setSearchPaths({});
    std::error_code ec;
    std::filesystem::remove_all(resources, ec);
}
BENCHMARK(BM_LaunchOnEmptyStore)->Unit(benchmark::kMillisecond);

}  // namespace
