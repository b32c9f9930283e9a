// The treasure express's busiest screen as a player has it: the panel open over the lobby at
// level 40 during a run, then a spin from its button through the cursor's run round the ring,
// its slowing last steps and the reward's flight into the first wagon (the draw list built).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchWorld.h"
#include "bench/FrameSamples.h"
#include "engine/core/Director.h"
#include "engine/services/SettingsStore.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/base/RandomPool.h"
#include "game/lobby/SceneLobby.h"
#include "game/sales/treasure_express/LayerTreasureExpress.h"
#include "game/sales/treasure_express/TreasureExpressRules.h"

namespace {

constexpr int kLevel = 40;
// The longest run of the cursor (36 cells) and the flight into the wagon, with some to spare.
constexpr double kSpinSeconds = 5.5;

void BM_TreasureExpressSpinFrame(benchmark::State& state) {
    bench::GameWorld world;
    bench::GameWorld::buildDrawList(true);
    game::TreasureExpressRules::runEnd.store(game::localClockSeconds() + 40000);
    engine::SettingsStore::instance().setInt("te_guide", 3);
    game::SceneLobby* lobby = bench::GameWorld::enterLobby(kLevel);
    if (!lobby) {
        state.SkipWithError("no lobby");
        return;
    }
    bench::FrameSamples samples;
    for (auto _ : state) {
        state.PauseTiming();
        engine::SettingsStore::instance().setString(game::TreasureExpressRules::kConfigKey, "10*1*8*0*0*0*0*0*1");
        const std::string name = game::layoutName(game::LayerTreasureExpress::kNodeNameEntry);
        if (engine::Node* old = lobby->getChildByName(name)) old->removeFromParent();
        auto* panel = game::LayerTreasureExpress::create();
        if (!panel || !panel->spinButton()) {
            state.SkipWithError("no treasure express panel");
            break;
        }
        lobby->addChild(panel, 0, name);
        engine::Director::getInstance()->step(0.7);
        game::RandomPool::numbers = {11};
        state.ResumeTiming();
        panel->onButtonTouch(panel->spinButton(), engine::TouchEventType::Ended);
        samples.timeFrames(kSpinSeconds);
    }
    samples.report(state);
    state.counters["draw_commands"] = static_cast<double>(bench::GameWorld::drawCommands());
    bench::GameWorld::buildDrawList(false);
}
BENCHMARK(BM_TreasureExpressSpinFrame)->Iterations(3)->Unit(benchmark::kMicrosecond);

}  // namespace
