#pragma once
// Readers of two older JSON level files: the row format (one comma-separated string of cell
// tokens per row, under digit keys) and the bubble-list format (one object per cell).
#include <string_view>

#include "game/level/LevelRecord.h"

namespace game {

class JsonLevelConverters {
public:
    // Row JSON plus the text of its score file ("a/b/c"; may be empty). False when it does
    // not parse, lacks the level or rows object, or a cell lies outside the 12 columns.
    static bool parseRows(std::string_view json, std::string_view scoreText, int level, LevelRecord& out);
    // Bubble-list JSON. False when it does not parse, has no "bubbles" array, a cell lacks
    // its column or row, or lies outside the board.
    static bool parseBubbleList(std::string_view json, int level, LevelRecord& out);
    // One cell token of the row format ("1", "8_4_1", "1|1_0_4", "13_2_0", ...).
    static BubbleData cellToken(std::string_view token);
};

}  // namespace game
