// The treasure wheel's busiest screen as a player has it: the panel open over the lobby at level
// 40 during a run with a spin owed, one second idle with the spin button pulsing, then the spin
// from its tap: both wheels turning to their slots, the result popup, its close and the elite
// mark's flight and the count's pop to the panel's redraw (the draw list built).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchWorld.h"
#include "bench/FrameSamples.h"
#include "engine/core/Director.h"
#include "engine/services/SettingsStore.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/ui/PanelSupport.h"
#include "game/lobby/SceneLobby.h"
#include "game/sales/treasure_wheel/LayerTreasureWheel.h"
#include "game/sales/treasure_wheel/TreasureWheelPopups.h"
#include "game/sales/treasure_wheel/TreasureWheelRules.h"

namespace {

constexpr int kLevel = 40;
constexpr int kOkEntry = 77;

void BM_TreasureWheelPanelFrame(benchmark::State& state) {
    bench::GameWorld world;
    bench::GameWorld::buildDrawList(true);
    engine::SettingsStore::instance().setInt(game::TreasureWheelRules::kShownKey, 1);
    game::TreasureWheelRules::runEnd.store(game::localClockSeconds() + 80000);
    game::SceneLobby* lobby = bench::GameWorld::enterLobby(kLevel);
    if (!lobby) {
        state.SkipWithError("no lobby");
        return;
    }
    bench::FrameSamples samples;
    for (auto _ : state) {
        state.PauseTiming();
        // Each round spins a new run's first spin, which turns a slot elite.
        game::TreasureWheelRules::reset();
        game::TreasureWheelRules::setPurchased(true);
        const std::string name = game::layoutName(game::LayerTreasureWheel::kNodeNameEntry);
        if (engine::Node* old = lobby->getChildByName(name)) old->removeFromParent();
        auto* panel = game::LayerTreasureWheel::create();
        if (!panel || !panel->spinButton()) {
            state.SkipWithError("no treasure wheel panel");
            break;
        }
        lobby->addChild(panel, 0, name);
        engine::Director::getInstance()->step(0.5);
        state.ResumeTiming();
        samples.timeFrames(1.0);
        panel->onButtonTouch(panel->spinButton(), engine::TouchEventType::Ended);
        samples.timeFrames(game::LayerTreasureWheel::spinSeconds() + 0.2);
        auto* result = dynamic_cast<game::LayerSaleTreasureWheelComplete*>(
            lobby->getChildByName(game::LayerSaleTreasureWheelComplete::kNodeName));
        if (!result) {
            state.SkipWithError("no result popup");
            break;
        }
        // Its OK, as the player taps it: the close posts the claim the panel waits for.
        result->onButtonTouch(game::childByEntry(result->content(), kOkEntry), engine::TouchEventType::Ended);
        samples.timeFrames(0.5 + game::LayerTreasureWheel::eliteSeconds());
    }
    samples.report(state);
    state.counters["draw_commands"] = static_cast<double>(bench::GameWorld::drawCommands());
    bench::GameWorld::buildDrawList(false);
}
BENCHMARK(BM_TreasureWheelPanelFrame)->Iterations(3)->Unit(benchmark::kMicrosecond);

}  // namespace
