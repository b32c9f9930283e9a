// Settings store speed: each figure is for 10,000 keys. Writes are committed one by one, as the
// game makes them, and change every value; reads come from the in-memory copy.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/services/SettingsStore.h"

namespace {

// Each of the four benchmarks makes its own ScratchFolder, has openFresh open the one shared
// SettingsStore there, and works over the keys from makeKeys. The store must be closed before the
// function returns, because the folder's destructor then deletes the directory the store was
// opened in.
constexpr int kKeys = 10000;

// One temporary folder per benchmark, removed when it ends.
class ScratchFolder {
public:
    ScratchFolder() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/bench-settings-XXXXXX";
        // mkdtemp overwrites the six X characters in place, so it needs a writable copy that ends
        // in a null character.
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        // On failure path_ stays empty, which openFresh reports as an error and the destructor
        // takes as nothing to remove.
        if (mkdtemp(buffer.data())) path_ = std::string(buffer.data()) + "/";
    }
    ~ScratchFolder() {
        std::error_code ec;
        // The error_code overload reports a failed removal without throwing, since an exception
        // leaving a destructor would end the program.
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

std::vector<std::string> makeKeys() {
    std::vector<std::string> keys;
    keys.reserve(kKeys);
    char key[32];
    for (int i = 0; i < kKeys; ++i) {
        // The longest key, "booster_count9999", has 17 characters and fits the buffer with its
        // terminator.
        std::snprintf(key, sizeof key, "booster_count%d", i);
        keys.emplace_back(key);
    }
    return keys;
}

// On false the benchmark is already marked as skipped, and the caller must return before touching
// the store.
bool openFresh(benchmark::State& state, const ScratchFolder& folder) {
    if (folder.path().empty() || !engine::SettingsStore::instance().open(folder.path())) {
        state.SkipWithError("cannot open a settings store in a temporary folder");
        return false;
    }
    return true;
}

void BM_SettingsWriteInt(benchmark::State& state) {
    ScratchFolder folder;
    if (!openFresh(state, folder)) return;
    auto& store = engine::SettingsStore::instance();
    const std::vector<std::string> keys = makeKeys();
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < kKeys; ++i) {
            // Adding the round changes every value on each pass: key 5 is written as 6 in round 1
            // and 7 in round 2.
            if (!store.setInt(keys[i], i + round)) state.SkipWithError("write failed");
        }
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
    store.close();
}
BENCHMARK(BM_SettingsWriteInt)->Unit(benchmark::kMillisecond);

void BM_SettingsWriteString(benchmark::State& state) {
    ScratchFolder folder;
    if (!openFresh(state, folder)) return;
    auto& store = engine::SettingsStore::instance();
    const std::vector<std::string> keys = makeKeys();
    // A new value each round: SQLite skips rewriting a row whose bytes did not change.
    std::string list = "12*0*7*3*45*6*0*0*1*2*";
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The fixed part is 22 characters long, so this cuts off the last round's number: the
        // string ends in "2*1", then "2*2", instead of growing each round.
        list.resize(22);
        list += std::to_string(++round % 10000);
        state.ResumeTiming();
        for (int i = 0; i < kKeys; ++i) {
            if (!store.setString(keys[i], list)) state.SkipWithError("write failed");
        }
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
    store.close();
}
BENCHMARK(BM_SettingsWriteString)->Unit(benchmark::kMillisecond);

void BM_SettingsReadInt(benchmark::State& state) {
    ScratchFolder folder;
    if (!openFresh(state, folder)) return;
    auto& store = engine::SettingsStore::instance();
    const std::vector<std::string> keys = makeKeys();
    for (int i = 0; i < kKeys; ++i) store.setInt(keys[i], i);
    for (auto _ : state) {
        long sum = 0;
        for (int i = 0; i < kKeys; ++i) sum += store.getInt(keys[i], -1);
        // Without a use of the sum the compiler could drop the reads.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
    store.close();
}
BENCHMARK(BM_SettingsReadInt)->Unit(benchmark::kMillisecond);

// Start-up cost: opening a store that holds 10,000 keys loads them all.
void BM_SettingsOpen(benchmark::State& state) {
    ScratchFolder folder;
    if (!openFresh(state, folder)) return;
    auto& store = engine::SettingsStore::instance();
    const std::vector<std::string> keys = makeKeys();
    for (int i = 0; i < kKeys; ++i) store.setInt(keys[i], i);
    for (auto _ : state) {
        // Closing is inside the timed loop, so the figure covers a close and an open together.
        store.close();
        if (!store.open(folder.path())) state.SkipWithError("reopen failed");
    }
    store.close();
}
BENCHMARK(BM_SettingsOpen)->Unit(benchmark::kMillisecond);

}  // namespace
