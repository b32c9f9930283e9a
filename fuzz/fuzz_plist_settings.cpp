// Dictionary files (XML property lists) of per-level settings; the charge bars stay four slots.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/services/PropertyList.h"
#include "game/level/LevelDataStore.h"

using game::LevelDataStore;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::PlistValue value;
    if (engine::PropertyList::parse(text, value)) {
        (void)value.asInteger();
        (void)value.asReal();
    }
    LevelDataStore::parsePlistLevelSettings(text);
    if (LevelDataStore::starScores.size() > 3) __builtin_trap();
    return 0;
}
