// The board's heaviest steps of a touch and of a level start: one aim update (the traced path
// with wall bounces and the landing search, then on the gameplay layer also the preview marks
// and the path display) and building the board of a level, shipped or synthetic.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchWorld.h"
#include "engine/core/Ref.h"
#include "game/board/AimTrace.h"
#include "game/board/LayerBoardPlay.h"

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

// The trace of shallow aims that bounce off both walls before they reach the lowest bubbles
// of a 40-row board pushed up so that its last rows stay in view; `bounces` is the average.
void BM_AimTraceFullBoard(benchmark::State& state) {
    game::BoardGeometry g;
    g.setColumns(12, 720);
    g.rows = 40;
    g.screenHeight = 1280;
    g.visibleRowLimit = 11;
    g.liveRows = 38;
    const FullBoard board(38);
    game::AimSettings settings;
    settings.shooter = {360, 150};
    const engine::Vec2 aims[] = {{2.5f, 1.0f}, {-2.5f, 1.0f}, {3.0f, 1.0f}, {-2.2f, 1.0f}};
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

// One aim update per iteration over a fan of touches, steep and shallow, left and right, as a
// finger sweeping the board makes them; `bounces` is the average over the fan.
void aimUpdates(benchmark::State& state, game::LayerBoardPlay* layer) {
    if (!layer) {
        state.SkipWithError("the layer was not made");
        return;
    }
    // All within the aim's angle limit (an invalid aim returns early and would flatter the
    // time); the shallow ones bounce off a wall once or twice.
    const engine::Vec2 fan[] = {{300, 150}, {-300, 150}, {250, 150}, {-250, 150},
                                {200, 150}, {-150, 150}, {100, 150}, {-50, 150}};
    size_t bounces = 0;
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(layer->updateAimDisplay(fan[i++ & 7]));
        if (layer->aimPath.size() > 2) bounces += layer->aimPath.size() - 2;
    }
    state.counters["bounces"] = benchmark::Counter(static_cast<double>(bounces), benchmark::Counter::kAvgIterations);
}

// A synthetic 30-row layer of small color groups.
void BM_AimUpdateOnLayer(benchmark::State& state) {
    bench::GameWorld world;
    world.installKeywordLevel(bench::kSyntheticLevel, bench::stripedLevel(30));
    aimUpdates(state, world.openLevel(bench::kSyntheticLevel));
}
BENCHMARK(BM_AimUpdateOnLayer)->Unit(benchmark::kMicrosecond);

// A shipped level at its start, on the play screen.
void BM_AimUpdateOnLevel(benchmark::State& state) {
    bench::GameWorld world;
    aimUpdates(state, world.openLevel(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_AimUpdateOnLevel)->Arg(1500)->Arg(2400)->Unit(benchmark::kMicrosecond);

// The best-color search a shooter refill asks on a shipped level at its start: the sweep of
// rays for the bubbles a shot can touch, then each touchable group measured; `colors` counts
// the colors it answers. BM_TouchableBubbles is the sweep alone, `touchable` what it finds.
template <class Ask>
void onLevelAtStart(benchmark::State& state, const char* counter, Ask ask) {
    bench::GameWorld world;
    game::LayerBoardPlay* layer = world.openLevel(static_cast<int>(state.range(0)));
    if (!layer) {
        state.SkipWithError("the layer was not made");
        return;
    }
    size_t found = 0;
    for (auto _ : state) found += ask(*layer).size();
    state.counters[counter] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}

void BM_BestColorSearch(benchmark::State& state) {
    onLevelAtStart(state, "colors", [](game::LayerBoardPlay& layer) { return layer.searchBestColors(); });
}
BENCHMARK(BM_BestColorSearch)->Arg(1500)->Arg(2400)->Unit(benchmark::kMicrosecond);

void BM_TouchableBubbles(benchmark::State& state) {
    onLevelAtStart(state, "touchable", [](game::LayerBoardPlay& layer) { return layer.touchableColorBubbles(); });
}
BENCHMARK(BM_TouchableBubbles)->Arg(1500)->Arg(2400)->Unit(benchmark::kMicrosecond);

// The sweep as a refill after a scroll asks it: each time the board stands one row higher or
// lower than the time before (the live rows one more or one fewer than the view holds).
void BM_TouchableBubblesAfterScroll(benchmark::State& state) {
    bool up = false;
    onLevelAtStart(state, "touchable", [&up](game::LayerBoardPlay& layer) {
        game::BoardGeometry& g = layer.geometry;
        const int live = g.liveRows;
        up = !up;
        g.liveRows = g.visibleRowLimit + (up ? 2 : 1);
        std::vector<game::Bubble*> touchable = layer.touchableColorBubbles();
        g.liveRows = live;
        return touchable;
    });
}
BENCHMARK(BM_TouchableBubblesAfterScroll)->Arg(1500)->Arg(2400)->Unit(benchmark::kMicrosecond);

// Making the layer of the stored level: the level file read and parsed, the board built with
// its bubbles' looks and the layer's own layout; `cells` counts the stored cells.
void buildBoards(benchmark::State& state, int level) {
    size_t cells = 0;
    bench::GameWorld::selectLevel(level);
    bench::fillRandomQueue();
    for (auto _ : state) {
        engine::RefPtr<game::LayerBoardPlay> layer = game::LayerBoardPlay::create();
        if (!layer) {
            state.SkipWithError("the layer was not made");
            break;
        }
        cells += layer->board.size() * static_cast<size_t>(layer->cols);
        state.PauseTiming();
        bench::tearDown(layer.get());
        layer.reset();
        engine::AutoreleasePool::instance().drain();
        bench::GameWorld::selectLevel(level);
        bench::fillRandomQueue();
        state.ResumeTiming();
    }
    state.counters["cells"] = benchmark::Counter(static_cast<double>(cells), benchmark::Counter::kAvgIterations);
}

// Shipped levels: the first, a busy text-format one (1500), the tallest (2176, 24 rows) and a
// busy xml-format one (2400).
void BM_BoardBuildLevel(benchmark::State& state) {
    bench::GameWorld world;
    buildBoards(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_BoardBuildLevel)->Arg(1)->Arg(1500)->Arg(2176)->Arg(2400)->Unit(benchmark::kMicrosecond);

// A synthetic level of 240 rows, far taller than any shipped one.
void BM_BoardBuildLargeLevel(benchmark::State& state) {
    bench::GameWorld world;
    world.installKeywordLevel(bench::kSyntheticLevel, bench::stripedLevel(240));
    buildBoards(state, bench::kSyntheticLevel);
}
BENCHMARK(BM_BoardBuildLargeLevel)->Unit(benchmark::kMillisecond);

// Synthetic levels of 12 to 192 rows: the build should grow linearly with the rows.
void BM_BoardBuildRows(benchmark::State& state) {
    bench::GameWorld world;
    world.installKeywordLevel(bench::kSyntheticLevel, bench::stripedLevel(static_cast<int>(state.range(0))));
    buildBoards(state, bench::kSyntheticLevel);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BoardBuildRows)->Arg(12)->Arg(24)->Arg(48)->Arg(96)->Arg(192)
    ->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

}  // namespace
