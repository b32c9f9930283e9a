// The rotating sale's busiest screen as a player has it, one frame at a time with the draw list
// built: an offer panel of kind K over the lobby at level 20, from its opening through six
// seconds (the slider offer A's long opening and the start of its loop), then its closing.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/BenchWorld.h"
#include "bench/FrameSamples.h"
#include "engine/core/Director.h"
#include "engine/services/SettingsStore.h"
#include "game/base/LocalClock.h"
#include "game/lobby/SceneLobby.h"
#include "game/rewards/LayerDailyReward.h"
#include "game/shop/LayerSaleOffer.h"
#include "game/shop/SaleScheduler.h"
#include "game/ui/PanelAdding.h"
#include "game/ui/PanelSupport.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60.0;

engine::Node* (*const kPanels[])() = {&game::createNode<game::LayerSuperSale>, &game::createNode<game::SaleOfferPage>,
                                      &game::createNode<game::LayerSeasonalOffer>,
                                      &game::createNode<game::SliderOfferLayerB>,
                                      &game::createNode<game::SliderOfferLayerA>};

void BM_SaleOfferFrame(benchmark::State& state) {
    bench::GameWorld world;
    bench::GameWorld::buildDrawList(true);
    game::LayerDailyReward::hasShow = true;  // today's reward has shown
    engine::SettingsStore& store = engine::SettingsStore::instance();
    store.setInt("levelId", 20);
    store.setInt("level_quest", 1);
    // The sale runs and has opened by itself already, so only the panel measured is over the lobby.
    store.setDouble(game::SaleScheduler::kEndTimeKey,
                    static_cast<double>(game::localClockSeconds() + game::SaleScheduler::kSaleSeconds));
    store.setInt(game::SaleScheduler::kShownKey, 1);
    game::SceneLobby::fromType = game::EnterLevelFromType::levelLeft;
    auto* lobby = dynamic_cast<game::SceneLobby*>(game::SceneLobby::createScene());
    engine::Director* director = engine::Director::getInstance();
    if (!lobby) {
        state.SkipWithError("no lobby");
        return;
    }
    director->replaceScene(lobby);
    director->step(2.0);
    const int kind = static_cast<int>(state.range(0));
    bench::FrameSamples samples;
    for (auto _ : state) {
        state.PauseTiming();
        auto* panel = dynamic_cast<game::LayerSaleOffer*>(kPanels[kind]());
        if (!panel) {
            state.SkipWithError("no sale panel");
            break;
        }
        lobby->addChild(panel);
        state.ResumeTiming();
        for (double t = 0; t < 6.0; t += kFrame) {
            const Clock::time_point start = Clock::now();
            director->step(kFrame);
            samples.add(Clock::now() - start);
        }
        panel->onButtonTouch(game::childByEntry(panel->content(), game::LayerPanel::kCloseButtonEntry),
                             engine::TouchEventType::Ended);
        for (double t = 0; t < 0.5; t += kFrame) {
            const Clock::time_point start = Clock::now();
            director->step(kFrame);
            samples.add(Clock::now() - start);
        }
        state.PauseTiming();
        if (panel->getParent()) panel->removeFromParent();
        state.ResumeTiming();
    }
    samples.report(state);
    state.counters["draw_commands"] = static_cast<double>(bench::GameWorld::drawCommands());
    bench::GameWorld::buildDrawList(false);
}
BENCHMARK(BM_SaleOfferFrame)->DenseRange(0, 4)->Iterations(3)->Unit(benchmark::kMicrosecond);

}  // namespace
