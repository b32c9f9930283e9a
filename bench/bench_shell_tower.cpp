// The shell tower's ticket strip as a won level shows it: the strip over the lobby's scene at
// level 40 during a run, the tenth ticket filling in on its bar for two seconds; and the tower's
// climb over the lobby, a shell picked on floor 10 with finds and the turned shells shown until
// the next floor's shells are back (the draw list built).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchWorld.h"
#include "bench/FrameSamples.h"
#include "engine/core/Director.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/base/RandomPool.h"
#include "game/base/StoredValues.h"
#include "game/events/shell_tower/LayerShellTower.h"
#include "game/events/shell_tower/ShellTowerRules.h"
#include "game/events/shell_tower/ShellTowerWinTicketsPanel.h"
#include "game/lobby/SceneLobby.h"

namespace {

constexpr int kLevel = 40;
// The bar fills in two seconds; a little more shows the frames after it stopped.
constexpr double kFillSeconds = 2.2;

// The lobby at level 40 during a tower run, drawing its draw list; null (the benchmark skipped)
// when it cannot be entered.
game::SceneLobby* lobbyDuringRun(benchmark::State& state) {
    bench::GameWorld::buildDrawList(true);
    game::ShellTowerRules::runEnd.store(game::localClockSeconds() + 100000);
    game::SceneLobby* lobby = bench::GameWorld::enterLobby(kLevel);
    if (!lobby) state.SkipWithError("no lobby");
    return lobby;
}

void BM_ShellTowerTicketStripFrame(benchmark::State& state) {
    bench::GameWorld world;
    game::SceneLobby* lobby = lobbyDuringRun(state);
    if (!lobby) return;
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

constexpr int kOpenFrames = 30;
// Five finds of five kinds, so the reward bar holds icons while the shells turn.
constexpr game::ShellTowerRules::Counts kClimbFinds = {3, 1, 2, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0};
constexpr int kClimbFloor = 9;

void BM_ShellTowerClimbFrame(benchmark::State& state) {
    using Rules = game::ShellTowerRules;
    using Tower = game::LayerShellTower;
    bench::GameWorld world;
    game::SceneLobby* lobby = lobbyDuringRun(state);
    if (!lobby) return;
    const std::string name = game::layoutName(Tower::kNodeNameEntry);
    bench::FrameSamples samples;
    for (auto _ : state) {
        state.PauseTiming();
        if (engine::Node* old = lobby->getChildByName(name)) old->removeFromParent();
        game::setStoredInt(Rules::kFloorKey, kClimbFloor);
        game::setStoredInt(Rules::kGhostFloorKey, kClimbFloor - 1);
        game::setStoredBool(Rules::kCaughtKey, false);
        Rules::saveRewards(kClimbFinds);
        Tower* tower = Tower::create();
        if (!tower || !tower->shellButton(0)) {
            state.SkipWithError("no tower");
            break;
        }
        lobby->addChild(tower, 1, name);
        // Past the opening, untimed.
        for (int frame = 0; frame < kOpenFrames; ++frame) engine::Director::getInstance()->step(1.0 / 60.0);
        // Zeros: the ghost a floor after the last catch stays away from the pick.
        game::RandomPool::numbers.assign(64, 0);
        tower->onButtonTouch(tower->shellButton(1), engine::TouchEventType::Began);
        tower->onButtonTouch(tower->shellButton(1), engine::TouchEventType::Ended);
        state.ResumeTiming();
        samples.timeFrames(Tower::kRevealSeconds + 0.2);
    }
    samples.report(state);
    state.counters["draw_commands"] = static_cast<double>(bench::GameWorld::drawCommands());
    bench::GameWorld::buildDrawList(false);
}
BENCHMARK(BM_ShellTowerClimbFrame)->Iterations(3)->Unit(benchmark::kMicrosecond);

}  // namespace
