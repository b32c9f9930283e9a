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

void LevelScrambler::apply(std::string& bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ kKey[i % kKeyLength]);
}

std::string LevelScrambler::descrambleToText(std::string bytes) {
    apply(bytes);
    size_t zero = bytes.find('\0');
    if (zero != std::string::npos) bytes.resize(zero);
    return bytes;
}

}  // namespace game
