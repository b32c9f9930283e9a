// The shell tower's ticket strip as a won level shows it: the strip over the lobby's scene at
// level 40 during a run, the tenth ticket filling in on its bar for two seconds (the draw list
// built).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchWorld.h"
#include "bench/FrameSamples.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/events/shell_tower/ShellTowerRules.h"
#include "game/events/shell_tower/ShellTowerWinTicketsPanel.h"
#include "game/lobby/SceneLobby.h"

namespace {

constexpr int kLevel = 40;
// The bar fills in two seconds; a little more shows the frames after it stopped.
constexpr double kFillSeconds = 2.2;

void BM_ShellTowerTicketStripFrame(benchmark::State& state) {
    bench::GameWorld world;
    bench::GameWorld::buildDrawList(true);
    game::ShellTowerRules::runEnd.store(game::localClockSeconds() + 100000);
    game::SceneLobby* lobby = bench::GameWorld::enterLobby(kLevel);
    if (!lobby) {
        state.SkipWithError("no lobby");
        return;
    }
    using Strip = game::ShellTowerWinTicketsPanel;
    const std::string name = game::layoutName(Strip::kNodeNameEntry);
    bench::FrameSamples samples;
    for (auto _ : state) {
        state.PauseTiming();
        if (engine::Node* old = lobby->getChildByName(name)) old->removeFromParent();
        Strip* strip = Strip::create(9, 10);
        if (!strip || !strip->bar()) {
            state.SkipWithError("no ticket strip");
            break;
        }
        lobby->addChild(strip, 10, name);
        strip->setPosition(360.0f, 1201.0f);
        state.ResumeTiming();
        samples.timeFrames(kFillSeconds);
    }
    samples.report(state);
    state.counters["draw_commands"] = static_cast<double>(bench::GameWorld::drawCommands());
    bench::GameWorld::buildDrawList(false);
}
BENCHMARK(BM_ShellTowerTicketStripFrame)->Iterations(3)->Unit(benchmark::kMicrosecond);

}  // namespace
