// The board's heaviest steps of a touch and of a level start: one aim update on a full board
// (the traced path with wall bounces and the landing search, then on the gameplay layer also
// the preview marks and the path display), and building the board of a large level.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/View.h"
#include "engine/layout/LayoutReader.h"
#include "engine/services/FileUtils.h"
#include "engine/services/InProcessHost.h"
#include "engine/services/JavaBridge.h"
#include "engine/services/NotificationCenter.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/WidgetLayoutTypes.h"
#include "game/board/AimTrace.h"
#include "game/board/LayerBoardPlay.h"
#include "game/level/LevelDataStore.h"
#include "game/level/LevelScrambler.h"

namespace {

using game::GridIndex;

// ---- the trace alone, over a board where every cell above the last two rows is taken --------

class FullBoard : public game::AimBoard {
public:
    explicit FullBoard(int occupiedRows) : occupiedRows_(occupiedRows) {}
    game::AimCellInfo cellInfo(GridIndex cell) const override {
        game::AimCellInfo info;
        info.exists = true;
        if (cell.row >= occupiedRows_) {
            info.empty = info.landing = info.rayPasses = true;
        } else {
            info.kind = 1;
        }
        return info;
    }

private:
    int occupiedRows_;
};

void BM_AimTraceFullBoard(benchmark::State& state) {
    game::BoardGeometry g;
    g.setColumns(12, 720);
    g.rows = 40;
    g.screenHeight = 1280;
    g.visibleRowLimit = 11;
    g.liveRows = 38;  // the board is pushed up so that its last rows stay in view
    const FullBoard board(38);
    game::AimSettings settings;
    settings.shooter = {360, 150};
    // Steep aims bounce off both walls before they reach the lowest bubbles.
    const engine::Vec2 aims[] = {{2.0f, 1.0f}, {-2.0f, 1.0f}, {1.5f, 1.0f}, {-1.2f, 1.0f}};
    game::AimResult result;
    size_t bounces = 0;
    int i = 0;
    for (auto _ : state) {
        game::AimTracer::trace(g, board, settings, aims[i++ & 3], result);
        bounces += result.path.size() - 2;
        benchmark::DoNotOptimize(result.target);
    }
    state.counters["bounces"] = benchmark::Counter(static_cast<double>(bounces), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AimTraceFullBoard)->Unit(benchmark::kMicrosecond);

// ---- the gameplay layer -----------------------------------------------------------------------

std::string makeFolder(const char* name) {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/" + name + "-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    return mkdtemp(buffer.data()) ? std::string(buffer.data()) + "/" : std::string();
}

// A keyword level of 12 columns by `rows` rows of color bubbles in runs of two, with a gap
// every few cells so that groups stay small and the preview has work to do.
std::string largeLevel(int rows) {
    std::string t = "MODE 0\nSIZE 12/";
    t += std::to_string(rows);
    t += "\nLIMIT 0/90\nSTARS 0/0/30000\n";
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < 12; ++c) {
            const int code = (r % 2 == 1 && c == 11) ? 0 : ((r / 2 + c / 2) % 5) + 1;
            if (c) t += ' ';
            t += std::to_string(code);
        }
        t += '\n';
    }
    return t;
}

// Sets up what the layer reads (settings store, level file, layouts) for one benchmark run.
class BoardWorld {
public:
    BoardWorld(int level, int rows) : level_(level) {
        root_ = makeFolder("bench-board-res");
        storeFolder_ = makeFolder("bench-board-store");
        auto& files = engine::FileUtils::instance();
        savedRoot_ = files.getDefaultResourceRoot();
        savedPaths_ = files.getSearchPaths();
        files.setDefaultResourceRoot(root_);
        const std::string sourceDir = std::filesystem::path(__FILE__).parent_path().parent_path().string();
        files.setSearchPaths({sourceDir + "/assets/layouts"});
        engine::LayoutReader::purgeCache();
        engine::registerWidgetLayoutTypes();
        engine::JavaBridge::setHost(&host_);
        engine::SettingsStore::instance().open(storeFolder_);
        engine::SettingsStore::instance().setInt("levelId", level);

        std::string stored = largeLevel(rows);
        game::LevelScrambler::apply(stored);
        const std::string name = game::LevelDataStore::levelFileName(game::LevelDataStore::formatForLevel(level), level);
        std::filesystem::create_directories(std::filesystem::path(root_ + name).parent_path());
        if (FILE* f = std::fopen((root_ + name).c_str(), "wb")) {
            std::fwrite(stored.data(), 1, stored.size(), f);
            std::fclose(f);
        }
        engine::Director* d = engine::Director::getInstance();
        d->reset();
        engine::View* view = engine::View::createWithRect("bench", engine::Rect(0, 0, 720, 1280));
        view->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::ExactFit);
        d->setOpenGLView(view);
        d->runWithScene(engine::Scene::create());
        d->applyPendingScene();
    }
    ~BoardWorld() {
        engine::Director::getInstance()->reset();
        engine::NotificationCenter::instance().clear();
        engine::SettingsStore::instance().close();
        engine::JavaBridge::setHost(nullptr);
        auto& files = engine::FileUtils::instance();
        files.setDefaultResourceRoot(savedRoot_);
        files.setSearchPaths(savedPaths_);
        engine::LayoutReader::purgeCache();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
        std::filesystem::remove_all(storeFolder_, ec);
    }

private:
    int level_;
    std::string root_, storeFolder_, savedRoot_;
    std::vector<std::string> savedPaths_;
    engine::InProcessHost host_;
};

constexpr int kLargeRows = 240;

void BM_BoardBuildLargeLevel(benchmark::State& state) {
    BoardWorld world(200, kLargeRows);
    size_t cells = 0;
    for (auto _ : state) {
        engine::RefPtr<game::LayerBoardPlay> layer = game::LayerBoardPlay::create();
        if (!layer) {
            state.SkipWithError("the layer was not made");
            break;
        }
        cells += layer->board.size() * static_cast<size_t>(layer->cols);
        state.PauseTiming();
        layer.reset();
        engine::AutoreleasePool::instance().drain();
        state.ResumeTiming();
    }
    state.counters["cells"] = benchmark::Counter(static_cast<double>(cells), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BoardBuildLargeLevel)->Unit(benchmark::kMillisecond);

void BM_AimUpdateOnLayer(benchmark::State& state) {
    BoardWorld world(200, 30);
    game::LayerBoardPlay* layer = game::LayerBoardPlay::create();
    if (!layer) {
        state.SkipWithError("the layer was not made");
        return;
    }
    engine::Director::getInstance()->getRunningScene()->addChild(layer);
    const engine::Vec2 offsets[] = {{300, 150}, {-300, 150}, {200, 300}, {-80, 400}};
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(layer->updateAimDisplay(offsets[i++ & 3]));
}
BENCHMARK(BM_AimUpdateOnLayer)->Unit(benchmark::kMicrosecond);

}  // namespace
