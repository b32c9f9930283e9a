// The room being built in build mode as a player has it, one frame at a time with the draw
// list built: the first room with every piece of furniture in place (the most it draws), its
// button panel and star counter in, over a running scene.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/BenchWorld.h"
#include "bench/FrameSamples.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/services/SettingsStore.h"
#include "game/building/BuildProgress.h"
#include "game/building/LayerBuildArea.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60.0;

void BM_BuildAreaFrame(benchmark::State& state) {
    bench::GameWorld world;
    bench::GameWorld::buildDrawList(true);
    // Every piece of the first room built but the last, in the three looks by turns, so the
    // reward is not due and nothing but the room is on screen.
    std::string record = "0*0";
    for (int item = 0; item < 19; ++item) record += "*" + std::to_string(item == 18 ? 0 : item % 3 + 1);
    for (int slot = 21; slot < game::BuildProgress::kSlotCount; ++slot) record += "*0";
    engine::SettingsStore::instance().setString(game::BuildProgress::kConfigKey, record);
    engine::SettingsStore::instance().setInt("top_star_num", 7);
    game::BuildProgress::forget();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    game::LayerBuildArea* area = game::LayerBuildArea::create();
    if (!scene || !area) {
        state.SkipWithError("no build area");
        return;
    }
    scene->addChild(area);
    area->enterEditMode();
    engine::Director::getInstance()->step(1.0);
    bench::FrameSamples samples;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        engine::Director::getInstance()->step(kFrame);
        samples.add(Clock::now() - start);
    }
    samples.report(state);
    state.counters["draw_commands"] = static_cast<double>(bench::GameWorld::drawCommands());
    bench::GameWorld::buildDrawList(false);
    game::BuildProgress::forget();
}
BENCHMARK(BM_BuildAreaFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
