// Bytes as a scrambled localisation table, read with the limits the main table uses.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/base/StringTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    game::parseScrambledTable(bytes, 0x5A, 620, 30);
    game::parseScrambledTable(bytes, 0x00);
    return 0;
}
