// Text measuring with the game's fonts: a counter set to a new number each frame (the widths
// come from the shaper's cache), lines shaped for the first time, and a Thai paragraph
// wrapped at a tip box's width.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/TextMetrics.h"
#include "engine/core/TextShaper.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RuntimeFonts.h"

namespace {

const engine::TextFace kWestern{"throughout/primitiveall_west.ttf", "", "en"};
const engine::TextFace kThai{"throughout/primitive9.ttf", "Thai", "th"};
const std::string kThaiTip =
    "\u0E17\u0E35\u0E48\u0E19\u0E35\u0E48\u0E21\u0E35\u0E19\u0E49\u0E33\u0E14\u0E37\u0E48\u0E21\u0E1F\u0E23\u0E35"
    "\u0E2A\u0E33\u0E2B\u0E23\u0E31\u0E1A\u0E17\u0E38\u0E01\u0E04\u0E19\u0E17\u0E35\u0E48\u0E21\u0E32\u0E40\u0E25"
    "\u0E48\u0E19\u0E40\u0E01\u0E21\u0E19\u0E35\u0E49\u0E17\u0E38\u0E01\u0E27\u0E31\u0E19";

bool fontsBuilt(benchmark::State& state, const engine::TextFace& face) {
    if (test_support::RuntimeFonts::has(face.font)) return true;
    state.SkipWithError("the runtime tree's fonts are not built");
    return false;
}

// A HUD counter: the text changes every frame among the numbers a timer shows.
void BM_CounterTextShaped(benchmark::State& state) {
    test_support::RuntimeFonts fonts;
    if (!fontsBuilt(state, kWestern)) return;
    test_support::resetEngine();
    engine::Text* counter = engine::Text::create("0", kWestern.font, 34);
    counter->retain();
    int frame = 0;
    for (auto _ : state) {
        counter->setString(std::to_string(frame++ % 600));
        benchmark::DoNotOptimize(counter->getContentSize());
    }
    counter->release();
}
BENCHMARK(BM_CounterTextShaped);

// A line never measured before: the shaping itself.
void BM_ShapeNewThaiLine(benchmark::State& state) {
    test_support::RuntimeFonts fonts;
    if (!fontsBuilt(state, kThai)) return;
    long n = 0;
    for (auto _ : state) {
        float em = 0;
        engine::TextShaper::widthEm(kThaiTip + std::to_string(n++), kThai, em);
        benchmark::DoNotOptimize(em);
    }
}
BENCHMARK(BM_ShapeNewThaiLine);

// A tip in Thai wrapped into a 460 pt box at size 30, widths already cached.
void BM_WrapThaiTip(benchmark::State& state) {
    test_support::RuntimeFonts fonts;
    if (!fontsBuilt(state, kThai)) return;
    for (auto _ : state) benchmark::DoNotOptimize(engine::TextMetrics::breakLines(kThaiTip, 30, 460, kThai));
}
BENCHMARK(BM_WrapThaiTip);

}  // namespace
