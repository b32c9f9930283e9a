#pragma once
// The keyword format of the first levels: keyword lines (MODE, SIZE, LIMIT, STARS, DIFFICULT,
// OrderColor, RANDOMCOLOR) and a grid of cell codes, one line per board row, top row first.
#include <string_view>

#include "game/level/LevelRecord.h"

namespace game {

class KeywordLevelReader {
public:
    // Fills `out` (a fresh record) from the descrambled text of level `level`. False when the
    // text holds no grid row with a bubble, a line of six or more tokens that are not all
    // cells ("code" or "code/extra"), or a grid larger than the level bounds.
    static bool parse(std::string_view text, int level, LevelRecord& out);
};

}  // namespace game
