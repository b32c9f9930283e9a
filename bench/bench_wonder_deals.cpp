// The wonder deals' busiest screen as a player has it: the panel open over the lobby at level
// 40 during a run, its row of deals, then a free deal taken from the tap through the goods'
// flight and the row's whole move: the leaving slot, the next one unlocking, the others
// sliding up and the last one appearing, to the redraw at its end (the draw list built).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchWorld.h"
#include "bench/FrameSamples.h"
#include "engine/core/Director.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/lobby/SceneLobby.h"
#include "game/sales/wonder_deals/LayerWonderDeals.h"
#include "game/sales/wonder_deals/WonderDealsRules.h"

namespace {

constexpr int kLevel = 40;

// One second idle with the row shown, then deal 0 taken and its flight and move to the redraw.
void BM_WonderDealsPanelFrame(benchmark::State& state) {
    bench::GameWorld world;
    bench::GameWorld::buildDrawList(true);
    game::WonderDealsRules::runEnd.store(game::localClockSeconds() + 100000);
    game::SceneLobby* lobby = bench::GameWorld::enterLobby(kLevel);
    if (!lobby) {
        state.SkipWithError("no lobby");
        return;
    }
    bench::FrameSamples samples;
    for (auto _ : state) {
        state.PauseTiming();
        game::WonderDealsRules::reset();
        const std::string name = game::layoutName(game::LayerWonderDeals::kNodeNameEntry);
        if (engine::Node* old = lobby->getChildByName(name)) old->removeFromParent();
        auto* panel = game::LayerWonderDeals::create();
        if (!panel || !panel->slotButton(0)) {
            state.SkipWithError("no wonder deals panel");
            break;
        }
        lobby->addChild(panel, 0, name);
        engine::Director::getInstance()->step(0.5);
        state.ResumeTiming();
        samples.timeFrames(1.0);
        panel->onButtonTouch(panel->slotButton(0), engine::TouchEventType::Ended);
        samples.timeFrames(game::LayerWonderDeals::moveSeconds() + 0.1);
    }
    samples.report(state);
    state.counters["draw_commands"] = static_cast<double>(bench::GameWorld::drawCommands());
    bench::GameWorld::buildDrawList(false);
}
BENCHMARK(BM_WonderDealsPanelFrame)->Iterations(3)->Unit(benchmark::kMicrosecond);

}  // namespace
