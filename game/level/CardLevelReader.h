#pragma once
// The card-game level format: price and reward lists, timing values and the cards of "desk".
#include <string_view>

#include "game/level/LevelRecord.h"

namespace game {

class CardLevelReader {
public:
    // Fills `out` (a fresh record). False when the JSON does not parse or has no "desk" array.
    // A card without "t" draws one from the C library generator (0 to 3).
    static bool parse(std::string_view json, LevelRecord& out);
};

}  // namespace game
