// A long session: the bot plays the shipped busy level 1500 for 200,000 frames (about 55
// minutes of game time, the level starting again whenever it ends), every frame timed as
// BM_PlayFrame times it. Whatever the game keeps between frames and does not let go of (sounds
// that never end, lists that only grow) shows as late frames slower than early ones:
// `p99_first_us` and `p99_last_us` are the 99th percentiles of the first and the last 10,000
// frames, `p99_ratio` the last over the first (the goal is at most 1.2), `sounds` the sounds
// the engine holds at the end and `restarts` how often the level began again; `p50_first_us`
// and `p50_last_us` are the medians of the same windows. `game_frames_min` and
// `game_frames_max` are the shortest and the longest whole game in frames: within a frame of
// each other while every game plays the same shots, as the run means them to.
#include <benchmark/benchmark.h>

#include <algorithm>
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
        size_t gameStart = 0;
        size_t shortest = kFrames;
        size_t longest = 0;
        while (frames.size() < kFrames) {
            const long restarts = session.restarts();
            session.shootIfReady();
            if (session.restarts() != restarts) {
                shortest = std::min(shortest, frames.size() - gameStart);
                longest = std::max(longest, frames.size() - gameStart);
                gameStart = frames.size();
            }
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
        state.counters["game_frames_min"] = static_cast<double>(shortest);
        state.counters["game_frames_max"] = static_cast<double>(longest);
    }
}
// One pass: the measure is the run's own growth, and a pass takes seconds.
BENCHMARK(BM_BotLongRun)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
