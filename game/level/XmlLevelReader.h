#pragma once
// The XML format of the late levels: a root with "width" and "height", then "property"
// elements (shots, target, colors, the cell list "elements", overlay lists, boss throws and
// board repetition).
#include <string_view>

#include "game/level/LevelRecord.h"

namespace game {

class XmlLevelReader {
public:
    // Fills `out` (a fresh record) from the descrambled XML of level `level`. False when the
    // text does not parse, has no root, a width outside 1..32, a board past the level bounds,
    // a bubble outside the board, or no bubble at all.
    static bool parse(std::string_view text, int level, LevelRecord& out);

    // One cell text; column and row 0.
    static BubbleConfigData parseCellCode(std::string_view text);
};

}  // namespace game
