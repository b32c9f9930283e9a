#pragma once
// The fuzz targets of stored values share how an input becomes a store: a fresh store in
// memory at a fixed clock and level, each of the keys holding one line of the input in turn.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/Clock.h"
#include "engine/services/SettingsStore.h"
#include "game/base/StoredValues.h"
#include "game/level/LevelDataStore.h"

namespace fuzzinput {

// A folder below a file cannot exist: the store runs in memory, as fast as the fuzzer needs.
inline constexpr const char* kNoFolder = "/dev/null/store";
inline constexpr int64_t kNow = 1710073800;  // a fixed clock keeps runs repeatable

// The input's lines (at least one), the keys given them round the lines.
template <size_t N>
std::vector<std::string> storeLines(const uint8_t* data, size_t size, const char* const (&keys)[N], int level) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Clock::instance().setFixed(kNow);
    engine::SettingsStore& store = engine::SettingsStore::instance();
    store.open(kNoFolder);  // empty again
    game::LevelDataStore::setCurrentLevel(level);
    const std::vector<std::string> lines = game::splitString(text, "\n", false);
    for (size_t i = 0; i < N; ++i) store.setString(keys[i], lines[i % lines.size()]);
    return lines;
}

}  // namespace fuzzinput
