// Loading a large level of each format: descramble the stored bytes and parse them into the
// level record, as the board does when a level starts. The level is 12 (or 11) columns by 240
// rows of color bubbles, far taller than any shipped level; the small JSON level is of shipped size.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "game/level/LevelDataStore.h"
#include "game/level/LevelScrambler.h"

namespace {

using game::LevelDataStore;

constexpr int kRows = 240;

std::string num(int v) {
    char b[16];
    std::snprintf(b, sizeof b, "%d", v);
    return b;
}

std::string keywordLevel() {
    std::string t = "MODE 0\nSIZE 12/" + num(kRows) + "\nLIMIT 0/90\nSTARS 0/0/30000\nRANDOMCOLOR 1/1/1/1/1/1\n";
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < 12; ++c) t += (c ? " " : "") + num((r * 7 + c) % 5 + 1);
        t += '\n';
    }
    return t;
}

std::string textLevel() {
    std::string t = "M 0\nS 12/" + num(kRows) + "\nL 0/90\nST 0/0/30000\nSL 0\nRC 1/2/3/4/5/6\nW 0\n";
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < 12; ++c) t += "B " + num(c) + "/" + num(r) + "/" + num((r + c) % 4) + "/0/-1/-1/-1\n";
    return t;
}

std::string xmlLevel() {
    std::string t = "<level width=\"11\" height=\"" + num(kRows) + "\">\n<property name=\"move\" value=\"90\"/>\n"
                    "<property name=\"target\" value=\"bubble:all\"/>\n<property name=\"chance\" value=\"A:20,B:20,C:20,D:20,E:20\"/>\n"
                    "<property name=\"elements\">";
    for (int i = 0; i < 11 * kRows; ++i) t += std::string(i ? ";" : "") + "ABCDE"[i % 5];
    return t + "</property>\n</level>\n";
}

std::string jsonLevel(int rows = kRows) {
    std::string t = "{\"q\":90,\"gm\":0,\"gl\":0,\"c\":5,\"g\":[";
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 11; ++c)
            t += std::string(r || c ? "," : "") + "{\"p\":[" + num(c) + "," + num(r) + "],\"b\":[{\"id\":0,\"p\":{\"c\":" +
                 num((r + c) % 5 + 1) + "}}]}";
    return t + "],\"sl\":[0,0,30000]}";
}

template <bool (*Parse)(int, std::string_view)>
void loadLevel(benchmark::State& state, const std::string& plain, int level) {
    std::string stored = plain;
    game::LevelScrambler::apply(stored);
    for (auto _ : state) {
        std::string text = game::LevelScrambler::descrambleToText(stored);
        bool ok = Parse(level, text);
        benchmark::DoNotOptimize(ok);
        if (!ok) state.SkipWithError("level did not load");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(stored.size()));
    state.counters["file_kB"] = static_cast<double>(stored.size()) / 1024.0;
}

void BM_LoadKeywordLevel(benchmark::State& s) { loadLevel<&LevelDataStore::parseKeywordLevel>(s, keywordLevel(), 500); }
void BM_LoadTextLevel(benchmark::State& s) { loadLevel<&LevelDataStore::parseLevelText>(s, textLevel(), 1500); }
// A level of shipped size: seven rows, about 3 kB like the JSON levels the game carries.
void BM_LoadJsonLevelSmall(benchmark::State& s) { loadLevel<&LevelDataStore::parseJsonLevel>(s, jsonLevel(7), 10); }
void BM_LoadXmlLevel(benchmark::State& s) { loadLevel<&LevelDataStore::parseXmlLevel>(s, xmlLevel(), 2500); }
void BM_LoadJsonLevel(benchmark::State& s) { loadLevel<&LevelDataStore::parseJsonLevel>(s, jsonLevel(), 2500); }

BENCHMARK(BM_LoadKeywordLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadTextLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadXmlLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadJsonLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadJsonLevelSmall)->Unit(benchmark::kMicrosecond);

}  // namespace
