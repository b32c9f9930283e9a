// The flower sale's busiest screen as a player has it: the panel open over the lobby at level
// 40 during a new run, its three bundles, the choice popup it opens by itself half a second in,
// an option tapped, the popup closing and the panel redrawn with the chosen item (the draw list
// built).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchWorld.h"
#include "bench/FrameSamples.h"
#include "engine/core/Director.h"
#include "engine/services/SettingsStore.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/lobby/SceneLobby.h"
#include "game/sales/flower_sale/LayerFlowerSale.h"

namespace {

constexpr int kLevel = 40;

void BM_FlowerSalePanelFrame(benchmark::State& state) {
    bench::GameWorld world;
    bench::GameWorld::buildDrawList(true);
    engine::SettingsStore& store = engine::SettingsStore::instance();
    store.setInt("levelId", kLevel);
    store.setInt("level_quest", 1);  // the first visit's guide was seen
    game::LayerFlowerSale::runEnd.store(game::localClockSeconds() + 72000);
    game::SceneLobby::fromType = game::EnterLevelFromType::levelLeft;
    auto* lobby = dynamic_cast<game::SceneLobby*>(game::SceneLobby::createScene());
    if (!lobby) {
        state.SkipWithError("no lobby");
        return;
    }
    engine::Director::getInstance()->replaceScene(lobby);
    engine::Director::getInstance()->step(2.0);
    bench::FrameSamples samples;
    const std::string name = game::layoutName(game::LayerFlowerSale::kNodeNameEntry);
    for (auto _ : state) {
        state.PauseTiming();
        game::LayerFlowerSale::reset();
        if (engine::Node* old = lobby->getChildByName(name)) old->removeFromParent();
        if (engine::Node* old = lobby->getChildByName(game::LayerFlowerSaleSelect::kNodeName)) old->removeFromParent();
        auto* panel = game::LayerFlowerSale::create();
        if (!panel || !panel->buyButton(2)) {
            state.SkipWithError("no flower sale panel");
            break;
        }
        lobby->addChild(panel, 0, name);
        state.ResumeTiming();
        samples.timeFrames(1.2);
        auto* popup = dynamic_cast<game::LayerFlowerSaleSelect*>(lobby->getChildByName(game::LayerFlowerSaleSelect::kNodeName));
        if (!popup || !popup->optionButton(1)) {
            state.SkipWithError("no choice popup");
            break;
        }
        popup->onButtonTouch(popup->optionButton(1), engine::TouchEventType::Ended);
        samples.timeFrames(1.5);
    }
    samples.report(state);
    state.counters["draw_commands"] = static_cast<double>(bench::GameWorld::drawCommands());
    bench::GameWorld::buildDrawList(false);
}
BENCHMARK(BM_FlowerSalePanelFrame)->Iterations(3)->Unit(benchmark::kMicrosecond);

}  // namespace
