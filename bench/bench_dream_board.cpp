// The dream board's busiest screen: its layer over the lobby's scene at level 40 during a run,
// showing a throw of twelve (the largest): the dice, the marker jumping twelve squares past the
// start and twelve money flights in the air into the meter, then a money square's flight, until
// the last flight has arrived (the draw list built). Goal: a median frame under 25 us.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchWorld.h"
#include "bench/FrameSamples.h"
#include "engine/core/Director.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/events/dream_board/DreamBoardRules.h"
#include "game/events/dream_board/LayerDreamBoard.h"
#include "game/lobby/SceneLobby.h"

namespace {

constexpr int kLevel = 40;
constexpr int kOpenFrames = 30;
constexpr int kBoardNodeEntry = 3235;

game::DreamBoardRules::Throw throwOfTwelve() {
    using Rules = game::DreamBoardRules;
    Rules::Throw move;
    move.thrown = true;
    move.die1 = 6;
    move.die2 = 6;
    move.fromIndex = 25;
    for (int k = 1; k <= 12; ++k) {
        const int index = (25 + k) % Rules::kSquares;
        move.squares.push_back(index == 0 ? Rules::kSquares : index);
        move.stepMoney.push_back(15);
    }
    move.landingSquare = 7;
    move.endIndex = 7;
    move.landing = Rules::Landing::money;
    move.reward = {game::GameItem::dreamMoneySmall, 200};
    move.moneyAfter = 12 * 15 + 200;
    return move;
}

void BM_DreamBoardThrowFrame(benchmark::State& state) {
    using Layer = game::LayerDreamBoard;
    bench::GameWorld world;
    bench::GameWorld::buildDrawList(true);
    game::DreamBoardRules::runEnd.store(game::localClockSeconds() + 80000);
    game::SceneLobby* lobby = bench::GameWorld::enterLobby(kLevel);
    if (!lobby) {
        state.SkipWithError("no lobby");
        return;
    }
    const std::string name = game::layoutName(kBoardNodeEntry);
    bench::FrameSamples samples;
    const game::DreamBoardRules::Throw move = throwOfTwelve();
    for (auto _ : state) {
        state.PauseTiming();
        if (engine::Node* old = lobby->getChildByName(name)) old->removeFromParent();
        Layer* layer = Layer::create();
        if (!layer || !layer->marker()) {
            state.SkipWithError("no layer or no marker");
            break;
        }
        lobby->addChild(layer, 10, name);
        // Past the opening, untimed.
        for (int frame = 0; frame < kOpenFrames; ++frame) engine::Director::getInstance()->step(1.0 / 60.0);
        layer->showThrow(move);
        if (!layer->isBusy()) {
            state.SkipWithError("the throw was not shown");
            break;
        }
        state.ResumeTiming();
        // The dice, the twelve jumps with their flights and the money square's flight.
        samples.timeFrames(Layer::kFirstJumpDelay + 12 * Layer::kJumpSeconds + 2.0);
    }
    samples.report(state);
    state.counters["draw_commands"] = static_cast<double>(bench::GameWorld::drawCommands());
    bench::GameWorld::buildDrawList(false);
}
BENCHMARK(BM_DreamBoardThrowFrame)->Iterations(3)->Unit(benchmark::kMicrosecond);

}  // namespace
