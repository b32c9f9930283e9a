// The shop's busiest screen as a player has it, one frame at a time with the draw list built:
// the magical sale's panel opening over the lobby with a full bar, filling it and completing a
// stage through its whole celebration (the stage's timeline and burst, the light and flourish
// over the panel, the bonus box, the finale's burst playing out), then idle.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/BenchWorld.h"
#include "bench/FrameSamples.h"
#include "engine/core/Director.h"
#include "engine/services/SettingsStore.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/lobby/SceneLobby.h"
#include "game/rewards/LayerDailyReward.h"
#include "game/rewards/PiggyBankRules.h"
#include "game/sales/magical_sale/LayerMagicalSale.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60.0;
constexpr int kLevel = 40;
constexpr int kPanelEntry = 3165;
// The celebration settles 5.4 s after the opening and its last particles are gone by 7 s.
constexpr double kRunSeconds = 7.5;

void BM_MagicalSalePanelFrame(benchmark::State& state) {
    bench::GameWorld world;
    bench::GameWorld::buildDrawList(true);
    game::LayerDailyReward::hasShow = true;  // today's reward has shown
    engine::SettingsStore& store = engine::SettingsStore::instance();
    store.setInt(game::PiggyBankRules::kShowKey, game::PiggyBankRules::kShowStages);  // no bank arrives
    store.setInt("levelId", kLevel);
    store.setInt("level_quest", 1);  // the first visit's guide was seen
    game::LayerMagicalSale::runEnd.store(game::localClockSeconds() + 86400);
    game::SceneLobby::fromType = game::EnterLevelFromType::levelLeft;
    auto* lobby = dynamic_cast<game::SceneLobby*>(game::SceneLobby::createScene());
    if (!lobby) {
        state.SkipWithError("no lobby");
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    director->replaceScene(lobby);
    director->step(2.0);
    bench::FrameSamples samples;
    for (auto _ : state) {
        state.PauseTiming();
        if (engine::Node* open = lobby->getChildByName(game::layoutName(kPanelEntry))) open->removeFromParent();
        store.setString(game::LayerMagicalSale::kConfigKey, "1*1*2*1");
        game::LayerMagicalSale::configs.clear();
        auto* panel = game::LayerMagicalSale::create();
        if (!panel) {
            state.SkipWithError("no magical sale panel");
            break;
        }
        lobby->addChild(panel, 0, game::layoutName(kPanelEntry));
        state.ResumeTiming();
        for (double t = 0; t < kRunSeconds; t += kFrame) {
            const Clock::time_point start = Clock::now();
            director->step(kFrame);
            samples.add(Clock::now() - start);
        }
    }
    samples.report(state);
    state.counters["draw_commands"] = static_cast<double>(bench::GameWorld::drawCommands());
    bench::GameWorld::buildDrawList(false);
}
BENCHMARK(BM_MagicalSalePanelFrame)->Iterations(3)->Unit(benchmark::kMicrosecond);

}  // namespace
