// The level-complete panel of a won level with the column of event strips full: the shell
// tower's tenth ticket filling in and the property board's bar running past a dozen (11 tickets
// and three stars), from the panel's opening until both bars have stopped, over level 40's play
// screen (the draw list built).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchWorld.h"
#include "bench/FrameSamples.h"
#include "engine/services/SettingsStore.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/base/TimedEventEnd.h"
#include "game/board/LayerBoardPlay.h"
#include "game/events/property_board/PropertyBoardRules.h"
#include "game/events/property_board/PropertyBoardWinTicketsPanel.h"
#include "game/events/shell_tower/ShellTowerRules.h"
#include "game/events/shell_tower/ShellTowerWinTicketsPanel.h"
#include "game/play/LevelWin.h"
#include "game/play/PlayBoardHooks.h"

namespace {

constexpr int kLevel = 40;
// The first star fills the column after half a second; the board's bar stops 1.8 s later and
// the tower's 2 s after it opened: a little more shows the frames after both stopped.
constexpr double kPanelSeconds = 3.0;

void BM_LevelCompleteEventStripsFrame(benchmark::State& state) {
    bench::GameWorld world;
    if (!bench::GameWorld::enterLobby(kLevel)) {
        state.SkipWithError("no lobby");
        return;
    }
    game::LayerBoardPlay* layer = world.openLevel(kLevel);
    if (!layer) {
        state.SkipWithError("the level does not open");
        return;
    }
    bench::GameWorld::buildDrawList(true);
    engine::SettingsStore& store = engine::SettingsStore::instance();
    const std::string panelName = game::layoutName(game::PlayBoardHooks::kLevelCompleteNameEntry);
    const std::string boardStrip = game::layoutName(game::PropertyBoardWinTicketsPanel::kNodeNameEntry);
    const std::string towerStrip = game::layoutName(game::ShellTowerWinTicketsPanel::kNodeNameEntry);
    bench::FrameSamples samples;
    for (auto _ : state) {
        state.PauseTiming();
        if (engine::Node* old = layer->getChildByName(panelName)) old->removeFromParent();
        game::TimedEventEnd::forgetAll();
        game::ShellTowerRules::runEnd.store(game::localClockSeconds() + 100000);
        game::PropertyBoardRules::runEnd.store(game::localClockSeconds() + 100000);
        store.setInt(game::ShellTowerRules::kTicketsKey, 9);
        store.setInt(game::PropertyBoardRules::kTicketsKey, 11);
        store.remove(game::LevelWin::kPaidKey);
        game::LevelWin::pay({kLevel, 100, 3, 0});
        game::PlayBoardHooks::showLevelCompleteLayer(layer);
        state.ResumeTiming();
        samples.timeFrames(kPanelSeconds);
        state.PauseTiming();
        engine::Node* panel = layer->getChildByName(panelName);
        const bool full = panel && panel->getChildByName(boardStrip) && panel->getChildByName(towerStrip);
        state.ResumeTiming();
        if (!full) {
            state.SkipWithError("the column lacks a strip");
            break;
        }
    }
    samples.report(state);
    state.counters["draw_commands"] = static_cast<double>(bench::GameWorld::drawCommands());
    bench::GameWorld::buildDrawList(false);
    world.closeLevel(layer);
}
BENCHMARK(BM_LevelCompleteEventStripsFrame)->Iterations(3)->Unit(benchmark::kMicrosecond);

}  // namespace
