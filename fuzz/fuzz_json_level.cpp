// JSON level documents; every loaded cell and boss route lies on the board.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/level/LevelDataStore.h"

using game::LevelDataStore;

// Parses the input as a level whose number comes from its length, then checks the board size
// first, since the cell and route checks measure against cx and cy.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!LevelDataStore::parseJsonLevel(static_cast<int>(size % 3000) + 1, text)) return 0;
    if (LevelDataStore::cx < 1 || LevelDataStore::cx > game::kMaxLevelColumns) __builtin_trap();
    // Zero rows are accepted, but then a single cell or route point traps, as no row satisfies row
    // < 0.
    if (LevelDataStore::cy < 0 || LevelDataStore::cy > game::kMaxLevelRows) __builtin_trap();
    for (const auto& cell : LevelDataStore::bubbleCoinfigDatas)
        if (cell.column < 0 || cell.column >= LevelDataStore::cx || cell.row < 0 || cell.row >= LevelDataStore::cy)
            __builtin_trap();
    // Route points count from zero like cells: with cx 9, x may be 0 to 8.
    for (const auto& route : LevelDataStore::bossSettings.routes)
        for (const auto& point : route)
            if (point.x < 0 || point.x >= LevelDataStore::cx || point.y < 0 || point.y >= LevelDataStore::cy) __builtin_trap();
    return 0;
}
