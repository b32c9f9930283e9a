// Row-JSON levels with their score file: the bytes after the first 0x01 byte are the score text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/level/LevelDataStore.h"

using game::LevelDataStore;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view all(reinterpret_cast<const char*>(data), size);
    size_t split = all.find('\x01');
    std::string_view json = all.substr(0, split);
    std::string_view score = split == std::string_view::npos ? std::string_view() : all.substr(split + 1);
    if (!LevelDataStore::parseRowJsonLevel(static_cast<int>(size % 3000) + 1, json, score)) return 0;
    for (const auto& cell : LevelDataStore::bubbleDatas)
        if (cell.grid_x < 0 || cell.grid_x >= LevelDataStore::cx || cell.grid_y < 0 || cell.grid_y >= LevelDataStore::cy)
            __builtin_trap();
    return 0;
}
