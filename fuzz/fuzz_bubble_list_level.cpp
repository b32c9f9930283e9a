// Bubble-list JSON levels; every loaded cell lies on the board.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/level/LevelDataStore.h"

using game::LevelDataStore;

// Parses the input as one level, then walks the cells left in the store's static list; a trap ends
// the process, which the fuzzer records as a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // The input's length picks the level number, 1 to 3000: 2999 bytes give 3000, 3000 bytes give
    // 1.
    if (!LevelDataStore::parseBubbleListJsonLevel(static_cast<int>(size % 3000) + 1, text)) return 0;
    for (const auto& cell : LevelDataStore::bubbleDatas)
        if (cell.grid_x < 0 || cell.grid_x >= LevelDataStore::cx || cell.grid_y < 0 || cell.grid_y >= LevelDataStore::cy)
            __builtin_trap();
    return 0;
}
