// Card-game level JSON.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/level/LevelDataStore.h"

using game::LevelDataStore;

// Parses the input as a card level and, if accepted, asks for an undo price with an argument from
// -1 to 3, taken from the length.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A fixed seed makes rand() draws repeat, so a failing input fails again.
    std::srand(1);
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!LevelDataStore::parseCardLevel(text)) return 0;
    (void)LevelDataStore::undoPrice(static_cast<int>(size % 5) - 1);
    return 0;
}
