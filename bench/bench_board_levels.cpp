// Building the board of many shipped levels, each timed on its own: the figure that matters is
// the slowest level a player can open, not the average of one, so the counters are the median,
// the 90th percentile and the maximum over the levels (each level's time its median over the
// iterations), with the level that was slowest.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/BenchWorld.h"
#include "engine/core/Ref.h"
#include "game/board/LayerBoardPlay.h"

namespace {

// Of every format the game chooses (keyword up to 850, text to 2000, xml above): levels spread
// evenly over its range, its largest files and the busy levels the other benchmarks play.
const std::vector<int> kSampleLevels = {
    1,    85,   170,  255,  340,  425,  478,  510,  595,  680,  698,  765,  850,   // keyword
    851,  966,  1081, 1196, 1311, 1426, 1500, 1541, 1553, 1656, 1771, 1886, 1990,  // text
    2000, 2001, 2101, 2176, 2300, 2351, 2400, 2500, 2600, 2700, 2800, 2900, 3000,  // xml
};

constexpr int kLastShippedLevel = 3000;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Builds every level of `levels` once per iteration; the iteration's time is the sum of the
// builds alone (the teardown between them is not counted).
void buildEach(benchmark::State& state, const std::vector<int>& levels) {
    std::vector<std::vector<double>> seconds(levels.size());
    for (auto _ : state) {
        double total = 0;
        for (size_t i = 0; i < levels.size(); ++i) {
            bench::GameWorld::selectLevel(levels[i]);
            bench::fillRandomQueue();
            const auto start = std::chrono::steady_clock::now();
            engine::RefPtr<game::LayerBoardPlay> layer = game::LayerBoardPlay::create();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            if (!layer) {
                state.SkipWithError("a level's layer was not made");
                return;
            }
            total += took.count();
            seconds[i].push_back(took.count());
            bench::tearDown(layer.get());
            layer.reset();
            engine::AutoreleasePool::instance().drain();
        }
        state.SetIterationTime(total);
    }
    std::vector<double> perLevel(levels.size());
    for (size_t i = 0; i < levels.size(); ++i) perLevel[i] = median(seconds[i]);
    const size_t slowest = static_cast<size_t>(std::max_element(perLevel.begin(), perLevel.end()) - perLevel.begin());
    std::vector<double> sorted = perLevel;
    std::sort(sorted.begin(), sorted.end());
    state.counters["median_us"] = sorted[sorted.size() / 2] * 1e6;
    state.counters["p90_us"] = sorted[sorted.size() * 9 / 10] * 1e6;
    state.counters["max_us"] = sorted.back() * 1e6;
    state.counters["slowest"] = levels[slowest];
    state.counters["levels"] = static_cast<double>(levels.size());
}

void BM_BoardBuildShippedSample(benchmark::State& state) {
    bench::GameWorld world(bench::GameWorld::StoreFolder::kMemory);
    buildEach(state, kSampleLevels);
}
BENCHMARK(BM_BoardBuildShippedSample)->UseManualTime()->Unit(benchmark::kMillisecond);

// Every shipped level once: the check that none is above the goal (a few seconds a run).
void BM_BoardBuildEveryLevel(benchmark::State& state) {
    bench::GameWorld world(bench::GameWorld::StoreFolder::kMemory);
    std::vector<int> levels;
    for (int level = 1; level <= kLastShippedLevel; ++level) levels.push_back(level);
    buildEach(state, levels);
}
BENCHMARK(BM_BoardBuildEveryLevel)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
