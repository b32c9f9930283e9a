// The property board's throw as a player sees it: the board over the lobby's scene at level 40
// during a run, a throw of fixed dice from cell 0 (two dice, then the token's hops with their
// cash labels) until the token has landed (the draw list built).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchWorld.h"
#include "bench/FrameSamples.h"
#include "engine/core/Director.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/base/RandomPool.h"
#include "game/events/property_board/LayerPropertyBoard.h"
#include "game/events/property_board/PropertyBoardRules.h"
#include "game/lobby/SceneLobby.h"

namespace {

constexpr int kLevel = 40;
constexpr int kOpenFrames = 30;
// A throw of 3 and 4: the dice roll, seven hops and the last hop's cash label fading.
constexpr double kThrowSeconds = 1.34 + 7 * 0.23 + 1.2;

void BM_PropertyBoardThrowFrame(benchmark::State& state) {
    using Rules = game::PropertyBoardRules;
    using Board = game::LayerPropertyBoard;
    bench::GameWorld world;
    bench::GameWorld::buildDrawList(true);
    Rules::runEnd.store(game::localClockSeconds() + 100000);
    game::SceneLobby* lobby = bench::GameWorld::enterLobby(kLevel);
    if (!lobby) {
        state.SkipWithError("no lobby");
        return;
    }
    const std::string name = game::layoutName(Board::kNodeNameEntry);
    bench::FrameSamples samples;
    for (auto _ : state) {
        state.PauseTiming();
        if (engine::Node* old = lobby->getChildByName(name)) old->removeFromParent();
        Rules::reset();
        Rules::addDice(1);
        Board* board = Board::create();
        if (!board || !board->throwButton()) {
            state.SkipWithError("no board");
            break;
        }
        lobby->addChild(board, 10, name);
        // Past the opening, untimed.
        for (int frame = 0; frame < kOpenFrames; ++frame) engine::Director::getInstance()->step(1.0 / 60.0);
        // Dice 3 and 4, then a draw for each hop's cash (the pool hands out its last number first).
        game::RandomPool::numbers = {7, 6, 5, 4, 3, 2, 1, 3, 2};
        board->onButtonTouch(board->throwButton(), engine::TouchEventType::Began);
        board->onButtonTouch(board->throwButton(), engine::TouchEventType::Ended);
        state.ResumeTiming();
        samples.timeFrames(kThrowSeconds);
    }
    samples.report(state);
    state.counters["draw_commands"] = static_cast<double>(bench::GameWorld::drawCommands());
    bench::GameWorld::buildDrawList(false);
}
BENCHMARK(BM_PropertyBoardThrowFrame)->Iterations(3)->Unit(benchmark::kMicrosecond);

}  // namespace
