// A long session: the bot plays the shipped busy level 1500 for 200,000 frames (about 55
// minutes of game time, the level starting again whenever it ends), every frame timed as
// BM_PlayFrame times it. Whatever the game keeps between frames and does not let go of (sounds
// that never end, lists that only grow) shows as late frames slower than early ones:
// `p99_first_us` and `p99_last_us` are the 99th percentiles of the first and the last 10,000
// frames, `p99_ratio` the last over the first (the goal is at most 1.2), `sounds` the sounds
// the engine holds at the end and `restarts` how often the level began again; `p50_first_us`
// and `p50_last_us` are the medians of the same windows.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/BotSession.h"
#include "bench/FrameSamples.h"
#include "engine/core/Director.h"
#include "engine/services/AudioEngine.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kFrames = 200000;
constexpr size_t kWindow = 10000;

void BM_BotLongRun(benchmark::State& state) {
    engine::Director* d = engine::Director::getInstance();
    for (auto _ : state) {
        bench::BotSession session(1500);
        if (!session.layer()) {
            state.SkipWithError("the level does not open");
            return;
        }
        bench::FrameSamples frames(kFrames);
        Clock::duration played{};
        while (frames.size() < kFrames) {
            session.shootIfReady();
            const Clock::time_point start = Clock::now();
            d->mainLoop();
            const Clock::duration frame = Clock::now() - start;
            frames.add(frame);
            played += frame;
        }
        state.SetIterationTime(std::chrono::duration<double>(played).count());
        const double first = frames.percentileUs(0.99, 0, kWindow);
        const double last = frames.percentileUs(0.99, kFrames - kWindow, kFrames);
        state.counters["p99_first_us"] = first;
        state.counters["p99_last_us"] = last;
        state.counters["p99_ratio"] = first > 0.0 ? last / first : 0.0;
        // The medians too: a busy machine moves a p99 more than the run's own growth does.
        state.counters["p50_first_us"] = frames.percentileUs(0.50, 0, kWindow);
        state.counters["p50_last_us"] = frames.percentileUs(0.50, kFrames - kWindow, kFrames);
        state.counters["sounds"] = static_cast<double>(engine::AudioEngine::instance().liveSounds());
        state.counters["restarts"] = static_cast<double>(session.restarts());
    }
}
// One pass: the measure is the run's own growth, and a pass takes seconds.
BENCHMARK(BM_BotLongRun)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
