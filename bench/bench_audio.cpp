// One sound effect played and its frame's time moved on, with 0 to 50,000 other sounds live
// (looping, so they never end): a play and a frame must cost the same however many sounds
// the engine holds, since a long session keeps some and must not walk them. `live` is what
// the engine holds after the last frame.
#include <benchmark/benchmark.h>

#include "bench/BenchWorld.h"
#include "engine/services/AudioEngine.h"

namespace {

void BM_SoundPlayAmongLive(benchmark::State& state) {
    bench::GameWorld world;
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    audio.reset();
    for (long i = 0; i < state.range(0); ++i) audio.play("take/kvx_dad_signal.mp3", true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(audio.play("take/kvx_inh_prize.ogg"));
        audio.advance(1.0 / 60.0);
    }
    state.counters["live"] = static_cast<double>(audio.liveSounds());
    audio.reset();
}
BENCHMARK(BM_SoundPlayAmongLive)->Arg(0)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);

}  // namespace
