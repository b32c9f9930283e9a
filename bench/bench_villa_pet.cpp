// The villa pet at its busiest, one frame at a time with the draw list built: dragged about an
// empty room while it dances and talks, its skeleton posed and its bubble's timeline playing.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/BenchWorld.h"
#include "bench/FrameSamples.h"
#include "dev/gallery/VillaPetGallery.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "game/base/RandomPool.h"
#include "game/villa/VillaPet.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60.0;
// Four seconds at 60 frames a second, 240 frames.
constexpr int kDragFrames = 4 * 60;
const engine::Vec2 kFrameDelta(1.5f, 0.5f);

// Depth first, testing a node before its children; `node` must not be null, hence the check on the
// scene at the call.
game::VillaPet* petIn(engine::Node* node) {
    if (auto* pet = dynamic_cast<game::VillaPet*>(node)) return pet;
    for (engine::Node* child : node->getChildren())
        if (game::VillaPet* pet = petIn(child)) return pet;
    return nullptr;
}

void BM_VillaPetDragFrame(benchmark::State& state) {
    bench::GameWorld world;
    bench::GameWorld::buildDrawList(true);
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = game::createVillaPetGalleryScene();
    director->replaceScene(scene);
    director->step(0.5);
    game::VillaPet* pet = scene ? petIn(scene) : nullptr;
    if (!pet) {
        state.SkipWithError("no villa pet");
        return;
    }
    bench::FrameSamples samples;
    for (auto _ : state) {
        state.PauseTiming();
        // Assigned anew each round, so the rounds start from the same numbers.
        game::RandomPool::numbers = {4, 1};  // a dance, then a two-line line
        const engine::Node* content = pet->petNode()->getParent();
        // The position is in the parent's space, so the parent converts it to the world point
        // where the touch starts.
        pet->touchBegan(content->convertToWorldSpace(pet->petNode()->getPosition()));
        pet->showSpeech();
        state.ResumeTiming();
        for (int frame = 0; frame < kDragFrames; ++frame) {
            const Clock::time_point start = Clock::now();
            // Frames 0 to 119 add up to (180, 60) and frames 120 to 239 take it back, so the
            // drag's moves sum to zero each round.
            pet->touchMoved(frame < kDragFrames / 2 ? kFrameDelta : -kFrameDelta);
            director->step(kFrame);
            // Each sample covers one touch move and one step, whereas the library's own time for
            // an iteration spans all 240 frames.
            samples.add(Clock::now() - start);
        }
        state.PauseTiming();
        // The touch is released outside the timing, so the next round can begin a new one.
        pet->touchEnded();
        state.ResumeTiming();
    }
    samples.report(state);
    state.counters["draw_commands"] = static_cast<double>(bench::GameWorld::drawCommands());
    bench::GameWorld::buildDrawList(false);
}
// Three rounds on the same scene and pet give 720 frame samples.
BENCHMARK(BM_VillaPetDragFrame)->Iterations(3)->Unit(benchmark::kMicrosecond);

}  // namespace
