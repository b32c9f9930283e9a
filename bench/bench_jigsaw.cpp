// The jigsaw event's throw as a player sees it: the layer over the lobby's scene at level 40
// during a run, a throw of a fixed face with the 3-D die rolling and hopping until it settles
// (the draw list built). Goal: a median frame under 25 us.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchWorld.h"
#include "bench/FrameSamples.h"
#include "engine/core/Director.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/base/RandomPool.h"
#include "game/events/jigsaw/JigsawRules.h"
#include "game/events/jigsaw/LayerJigsawEvent.h"
#include "game/lobby/SceneLobby.h"

namespace {

constexpr int kLevel = 40;
constexpr int kOpenFrames = 30;

void BM_JigsawRollFrame(benchmark::State& state) {
    using Rules = game::JigsawRules;
    using Layer = game::LayerJigsawEvent;
    bench::GameWorld world;
    bench::GameWorld::buildDrawList(true);
    Rules::runEnd.store(game::localClockSeconds() + 80000);
    game::SceneLobby* lobby = bench::GameWorld::enterLobby(kLevel);
    if (!lobby) {
        state.SkipWithError("no lobby");
        return;
    }
    const std::string name = game::layoutName(Layer::kNodeNameEntry);
    bench::FrameSamples samples;
    for (auto _ : state) {
        state.PauseTiming();
        if (engine::Node* old = lobby->getChildByName(name)) old->removeFromParent();
        Rules::reset();
        Rules::resetStatics();
        Layer* layer = Layer::create();
        if (!layer || !layer->throwButton() || !layer->modelDie()) {
            state.SkipWithError("no layer or no 3-D die");
            break;
        }
        lobby->addChild(layer, 10, name);
        // Past the opening, untimed.
        for (int frame = 0; frame < kOpenFrames; ++frame) engine::Director::getInstance()->step(1.0 / 60.0);
        // The booster face (the pool hands out its last number first).
        game::RandomPool::numbers = {2};
        layer->onButtonTouch(layer->throwButton(), engine::TouchEventType::Began);
        layer->onButtonTouch(layer->throwButton(), engine::TouchEventType::Ended);
        if (!layer->isRolling()) {
            state.SkipWithError("the throw did not roll the die");
            break;
        }
        state.ResumeTiming();
        // The roll and the two hops, up to the settle.
        samples.timeFrames(Layer::kRollSeconds);
    }
    samples.report(state);
    state.counters["draw_commands"] = static_cast<double>(bench::GameWorld::drawCommands());
    bench::GameWorld::buildDrawList(false);
}
BENCHMARK(BM_JigsawRollFrame)->Iterations(3)->Unit(benchmark::kMicrosecond);

}  // namespace
