// The journey's map at its busiest: the layer over the lobby's scene at level 40 during a run,
// the traveller halfway up the road and a throw of twenty being played (the die's roll, two hops
// and eighteen slides with the map scrolling after it) until the traveller stops. Each frame is
// the update and the draw list. Goal: a median frame under 25 us.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/BenchWorld.h"
#include "bench/FrameSamples.h"
#include "engine/core/Director.h"
#include "engine/core/Ref.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/events/board_journey/BoardJourneyPanels.h"
#include "game/events/board_journey/BoardJourneyRules.h"
#include "game/events/board_journey/LayerBoardJourney.h"
#include "game/lobby/SceneLobby.h"

namespace {

constexpr int kLevel = 40;
constexpr int kOpenFrames = 40;
constexpr int kFrom = 190;
constexpr int kSteps = 20;

game::BoardJourneyRules::MapThrow throwOfTwenty() {
    game::BoardJourneyRules::MapThrow thrown;
    thrown.thrown = true;
    thrown.face = 7;
    thrown.value = kSteps;
    thrown.move.from = kFrom;
    thrown.move.to = kFrom + kSteps;
    thrown.move.jumps = 2;
    thrown.move.slides = kSteps - 2;
    thrown.move.slideSeconds = 2.0f / static_cast<float>(kSteps - 2);
    return thrown;
}

void BM_BoardJourneyThrowFrame(benchmark::State& state) {
    using Layer = game::LayerBoardJourney;
    bench::GameWorld world;
    bench::GameWorld::buildDrawList(true);
    game::BoardJourneyRules::runEnd.store(game::localClockSeconds() + 80000);
    game::SceneLobby* lobby = bench::GameWorld::enterLobby(kLevel);
    if (!lobby) {
        state.SkipWithError("no lobby");
        return;
    }
    const std::string name = game::layoutName(game::journey::kMapEntry);
    bench::FrameSamples samples;
    const auto thrown = throwOfTwenty();
    // The throw ends with the traveller out of dice, which offers the shop; what one round
    // leaves over the lobby goes before the next, so every round plays the same scene.
    const std::vector<engine::RefPtr<engine::Node>> lobbyChildren(lobby->getChildren().begin(),
                                                                  lobby->getChildren().end());
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<engine::Node*> added;
        for (engine::Node* child : lobby->getChildren())
            if (std::none_of(lobbyChildren.begin(), lobbyChildren.end(),
                             [child](const engine::RefPtr<engine::Node>& kept) { return kept.get() == child; }))
                added.push_back(child);
        for (engine::Node* child : added) child->removeFromParent();
        Layer* layer = Layer::create();
        if (!layer || !layer->traveller() || !layer->point(kFrom + kSteps)) {
            state.SkipWithError("no map, traveller or path");
            break;
        }
        lobby->addChild(layer, 10, name);
        for (int frame = 0; frame < kOpenFrames; ++frame) engine::Director::getInstance()->step(1.0 / 60.0);
        layer->playThrow(thrown, kFrom);
        state.ResumeTiming();
        samples.timeFrames(0.6 + 2 * 0.5 + 2.0 + 1.5);
    }
    samples.report(state);
    state.counters["draw_commands"] = static_cast<double>(bench::GameWorld::drawCommands());
    bench::GameWorld::buildDrawList(false);
    game::journey::busy = false;
}
BENCHMARK(BM_BoardJourneyThrowFrame)->Iterations(3)->Unit(benchmark::kMicrosecond);

}  // namespace
