// Frames of shipped busy levels (1500, a text-format level, and 2400, an xml-format one) on
// the play screen while the test bot plays them: the Director's full frame (actions,
// schedules, the board's and the HUD's updates, the visit into the renderer's draw list and
// the drain), as the game runs it with a window. The bot's choice of a shot is not timed; a
// level that ends starts again. `sounds` is what the sound engine holds after the last frame:
// effects end after their length, so it stays at what is audible however long the run.
// `file_reads` is the files read in the frames measured, per frame: a file is read the first
// time the board needs it and never again, so it falls towards 0 as a run goes on.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <optional>

#include "bench/BenchWorld.h"
#include "bench/BotSession.h"
#include "bench/FrameSamples.h"
#include "dev/bot/BoardBot.h"
#include "engine/core/Director.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "game/board/LayerBoardPlay.h"

namespace {

using bench::BotSession;
using Clock = std::chrono::steady_clock;

// Every frame of play: aiming frames, flights, landings, pops, falls and the idle frames
// between; `draw_commands` is the average length of the draw list, `p50_us` and `p99_us` the
// median and the 99th percentile of the frames.
void BM_PlayFrame(benchmark::State& state) {
    BotSession session(static_cast<int>(state.range(0)));
    if (!session.layer()) {
        state.SkipWithError("the level does not open");
        return;
    }
    engine::Director* d = engine::Director::getInstance();
    const engine::FileUtils& files = engine::FileUtils::instance();
    size_t commands = 0;
    uint64_t reads = 0;
    bench::FrameSamples frames;
    for (auto _ : state) {
        state.PauseTiming();
        session.shootIfReady();
        state.ResumeTiming();
        const uint64_t readsBefore = files.readCount();
        const Clock::time_point start = Clock::now();
        d->mainLoop();
        frames.add(Clock::now() - start);
        reads += files.readCount() - readsBefore;
        commands += bench::GameWorld::drawCommands();
    }
    frames.report(state);
    state.counters["file_reads"] = benchmark::Counter(static_cast<double>(reads), benchmark::Counter::kAvgIterations);
    state.counters["sounds"] = static_cast<double>(engine::AudioEngine::instance().liveSounds());
    state.counters["draw_commands"] = benchmark::Counter(static_cast<double>(commands), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlayFrame)->Arg(1500)->Arg(2400)->Unit(benchmark::kMicrosecond);

// The one frame of each shot in which it lands and resolves (the match, the neighbours'
// reactions, the removal pass set up, the drop check and the survey). Each iteration is one
// shot: its flight's frames run until the board first changes (a flight only moves the shot,
// so the first change is the landing, in whatever cell the shot ends), and that frame's time
// is the iteration's (`p50_us` and `p99_us` over the landings). Iterations are fixed: each one
// plays seconds of game time.
void BM_LandingFrame(benchmark::State& state) {
    constexpr int kMaxFlightFrames = 600;
    BotSession session(static_cast<int>(state.range(0)));
    engine::Director* d = engine::Director::getInstance();
    const engine::FileUtils& files = engine::FileUtils::instance();
    long missed = 0;
    long ranDry = 0;  // landings after which the random queue was empty
    uint64_t reads = 0;
    bench::FrameSamples landings;
    for (auto _ : state) {
        std::optional<bot::BotMove> move;
        for (int tries = 0; !move && tries < 4 && session.layer(); ++tries) {
            session.waitForTurn();
            move = session.shootIfReady();
        }
        if (!move) {
            state.SkipWithError("the bot found no shot");
            break;
        }
        const uint32_t before = session.layer()->boardRevision;
        Clock::duration frame{};
        bool landed = false;
        for (int f = 0; f < kMaxFlightFrames && !landed; ++f) {
            const uint64_t readsBefore = files.readCount();
            const Clock::time_point start = Clock::now();
            d->mainLoop();
            frame = Clock::now() - start;
            landed = session.layer()->boardRevision != before;
            if (landed) reads += files.readCount() - readsBefore;
        }
        if (!landed) ++missed;
        if (game::LayerBoardPlay::rands.empty()) ++ranDry;
        state.SetIterationTime(std::chrono::duration<double>(frame).count());
        landings.add(frame);
    }
    landings.report(state);
    state.counters["file_reads"] = benchmark::Counter(static_cast<double>(reads), benchmark::Counter::kAvgIterations);
    state.counters["sounds"] = static_cast<double>(engine::AudioEngine::instance().liveSounds());
    state.counters["missed"] = static_cast<double>(missed);
    // With the queue empty every draw seeds the C generator again, which the play scene's
    // frames never meet: it keeps the queue filled between shots.
    state.counters["queue_ran_dry"] =
        benchmark::Counter(static_cast<double>(ranDry), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LandingFrame)->Arg(1500)->Arg(2400)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);

}  // namespace
