// The two JSON libraries side by side on the game's own documents: a shipped-size level, a
// large layout and the largest skeleton description. Each run parses the same bytes and
// visits every value once (numbers read, strings measured), which is what the readers do;
// then the layout and skeleton readers on the same bytes.
#include <benchmark/benchmark.h>
#include <cjson/cJSON.h>
#include <simdjson.h>

#include <string>

#include "engine/layout/LayoutParser.h"
#include "engine/services/FileUtils.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/level/LevelScrambler.h"

namespace {

// The name is taken relative to GAME_RUNTIME_DIR, which the build must define. With scrambled set,
// the bytes go through LevelScrambler first, so that both parsers get text instead of the stored
// form.
std::string runtimeFile(const std::string& name, bool scrambled = false) {
    std::string bytes = engine::FileUtils::instance().getDataFromFile(std::string(GAME_RUNTIME_DIR) + "/" + name);
    return scrambled ? game::LevelScrambler::descrambleToText(bytes) : bytes;
}

// Folds a tree into one number so that every value is touched: a number adds itself, a string its
// length, a container the sum of its children plus its key lengths. {"a":[1,"xy"]} gives 1 for the
// key, 1 for the number and 2 for the string, 4 in all. True, false and null have no children and
// add 0.
double walk(const cJSON* v) {
    if (cJSON_IsNumber(v)) return v->valuedouble;
    // cJSON stores no string length, so each string is scanned to its terminating zero.
    if (cJSON_IsString(v)) return static_cast<double>(std::char_traits<char>::length(v->valuestring));
    double sum = 0;
    for (const cJSON* c = v->child; c; c = c->next) {
        // Arrays and objects share the same child list; only members of an object carry a key, so
        // the test skips array elements.
        if (c->string) sum += static_cast<double>(std::char_traits<char>::length(c->string));
        sum += walk(c);
    }
    return sum;
}

// Keeps the same sum as the cJSON overload, so both libraries are timed doing the same visit.
double walk(simdjson::dom::element v) {
    int64_t i = 0;
    uint64_t u = 0;
    double d = 0;
    std::string_view text;
    simdjson::dom::array array;
    simdjson::dom::object object;
    // get() returns an error code when the type does not fit, so the tests can be chained. An
    // integer above the signed range, such as 9223372036854775808, fails here and is taken by the
    // unsigned test below.
    if (v.get(i) == simdjson::SUCCESS) return static_cast<double>(i);
    if (v.get(u) == simdjson::SUCCESS) return static_cast<double>(u);
    if (v.get(d) == simdjson::SUCCESS) return d;
    if (v.get(text) == simdjson::SUCCESS) return static_cast<double>(text.size());
    double sum = 0;
    if (v.get(array) == simdjson::SUCCESS)
        for (simdjson::dom::element c : array) sum += walk(c);
    if (v.get(object) == simdjson::SUCCESS)
        for (simdjson::dom::key_value_pair field : object)
            sum += static_cast<double>(field.key.size()) + walk(field.value);
    return sum;
}

// Call it after the timed loop, when iterations() holds the final count: 1000 runs over 2048 bytes
// report 2,048,000 bytes processed and a file_kB of 2.
void report(benchmark::State& state, const std::string& bytes) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
    state.counters["file_kB"] = static_cast<double>(bytes.size()) / 1024.0;
}

void parseWithCJson(benchmark::State& state, const std::string& bytes) {
    for (auto _ : state) {
        cJSON* root = cJSON_ParseWithLength(bytes.data(), bytes.size());
        if (!root) state.SkipWithError("cJSON did not parse");
        benchmark::DoNotOptimize(walk(root));
        // The tree is freed inside the loop, so cJSON's time includes releasing its nodes.
        cJSON_Delete(root);
    }
    report(state, bytes);
}

// The parser is kept between documents, as the readers keep theirs, so its buffers are reused.
void parseWithSimdjson(benchmark::State& state, const std::string& bytes) {
    simdjson::dom::parser parser;
    for (auto _ : state) {
        // The element only refers to the parser's own document, which the next parse overwrites,
        // so the walk has to finish within the same iteration.
        simdjson::dom::element root;
        if (parser.parse(bytes.data(), bytes.size()).get(root) != simdjson::SUCCESS)
            state.SkipWithError("simdjson did not parse");
        benchmark::DoNotOptimize(walk(root));
    }
    report(state, bytes);
}

// The static is filled on the first call and kept until exit, so reading and descrambling happen
// once, before any timed loop, and the returned reference stays valid.
const std::string& levelBytes() {
    static const std::string bytes = runtimeFile("keep/scenery100", true);
    return bytes;
}
const std::string& layoutBytes() {
    static const std::string bytes = runtimeFile("language_picker.layout.json");
    return bytes;
}
const std::string& skeletonBytes() {
    static const std::string bytes = runtimeFile("sus_young/sus_runtime/Spine_Level_Win.skel");
    return bytes;
}

void BM_JsonLevelCJson(benchmark::State& s) { parseWithCJson(s, levelBytes()); }
void BM_JsonLevelSimdjson(benchmark::State& s) { parseWithSimdjson(s, levelBytes()); }
void BM_JsonLayoutCJson(benchmark::State& s) { parseWithCJson(s, layoutBytes()); }
void BM_JsonLayoutSimdjson(benchmark::State& s) { parseWithSimdjson(s, layoutBytes()); }
void BM_JsonSkeletonCJson(benchmark::State& s) { parseWithCJson(s, skeletonBytes()); }
void BM_JsonSkeletonSimdjson(benchmark::State& s) { parseWithSimdjson(s, skeletonBytes()); }

// The readers themselves on the same layout and description: parse and build what they hold.
void BM_ReadLayout(benchmark::State& state) {
    const std::string& bytes = layoutBytes();
    for (auto _ : state) {
        // A new LayoutFile each time puts its construction and destruction in the measured time
        // and lets no run reuse the storage of the last.
        engine::LayoutFile file;
        std::string error;
        if (!engine::parseLayout(bytes, file, error)) state.SkipWithError("the layout did not read");
        benchmark::DoNotOptimize(file);
    }
    report(state, bytes);
}

void BM_ReadSkeletonDescription(benchmark::State& state) {
    const std::string& bytes = skeletonBytes();
    for (auto _ : state) {
        engine::SkeletonData data;
        if (!engine::SkeletonData::parse(bytes, data)) state.SkipWithError("the description did not read");
        benchmark::DoNotOptimize(data);
    }
    report(state, bytes);
}

BENCHMARK(BM_JsonLevelCJson)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JsonLevelSimdjson)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JsonLayoutCJson)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JsonLayoutSimdjson)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JsonSkeletonCJson)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JsonSkeletonSimdjson)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadLayout)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadSkeletonDescription)->Unit(benchmark::kMicrosecond);

}  // namespace
