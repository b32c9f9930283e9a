#include "game/level/LevelScrambler.h"

#ifndef GAME_LEVEL_KEY
#define GAME_LEVEL_KEY "Tq7mZe2Rx9LwBv4Nc8KjHs"
#endif

namespace game {

namespace {
constexpr char kKey[] = GAME_LEVEL_KEY;
static_assert(sizeof(kKey) - 1 == LevelScrambler::kKeyLength, "GAME_LEVEL_KEY must be 22 characters long");
}  // namespace

std::string_view LevelScrambler::key() { return std::string_view(kKey, kKeyLength); }

// A key's length at a time, so no byte pays for a division to find its key character.
void LevelScrambler::apply(std::string& bytes) {
    constexpr size_t kLength = kKeyLength;
    char* p = bytes.data();
    size_t left = bytes.size();
    for (; left >= kLength; left -= kLength, p += kLength)
        for (size_t k = 0; k < kLength; ++k) p[k] = static_cast<char>(p[k] ^ kKey[k]);
    for (size_t k = 0; k < left; ++k) p[k] = static_cast<char>(p[k] ^ kKey[k]);
}

std::string LevelScrambler::descrambleToText(std::string bytes) {
    apply(bytes);
    size_t zero = bytes.find('\0');
    if (zero != std::string::npos) bytes.resize(zero);
    return bytes;
}

}  // namespace game
