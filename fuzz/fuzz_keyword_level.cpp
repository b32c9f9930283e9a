// Keyword-format level text; a loaded level must be a rectangular grid within the bounds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/level/LevelDataStore.h"

using game::LevelDataStore;

// Parses the input as level text, then compares the two static grids, bubbles and bubbleExtras,
// row by row.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!LevelDataStore::parseKeywordLevel(static_cast<int>(size % 3000) + 1, text)) return 0;
    const auto& rows = LevelDataStore::bubbles;
    // An empty grid must trap here, because the loop's checks take their width from rows[0].
    if (rows.empty() || rows.size() > static_cast<size_t>(game::kMaxLevelRows)) __builtin_trap();
    // Equal row counts are what make bubbleExtras[r] a valid index in the loop below.
    if (LevelDataStore::bubbleExtras.size() != rows.size()) __builtin_trap();
    for (size_t r = 0; r < rows.size(); ++r)
        if (rows[r].size() != rows[0].size() || LevelDataStore::bubbleExtras[r].size() != rows[0].size()) __builtin_trap();
    return 0;
}
