#pragma once
// The level text format: one "key value" line per setting (M, S, L, ST, SL, RC, W, OC, R0-R12,
// RG) and one "B x/y/type/subtype/data/overlay/group" line per cell. Rows count from the
// bottom of the board. Read by the text-format levels and the editor, written by the editor
// and the converters.
#include <string>
#include <string_view>
#include <vector>

#include "game/level/LevelRecord.h"

namespace game {

class LevelTextFormat {
public:
    // Fills `out` (a fresh record) from level text. False when the text holds no cell, a board
    // size outside the level bounds, or a cell outside the board.
    static bool parse(std::string_view text, int level, LevelRecord& out);

    // Settings lines for the editor: always "M 2" and 12 columns, no cells.
    static std::string levelToText(const LevelRecord& r);
    // A whole file squeezed to ten columns (columns 1 to 10 of a twelve-column board).
    static std::string tenColumnText(const LevelRecord& r);
    // A whole file with its own mode and width, "SL 0", the given W flag and shooter colors.
    static std::string levelTextFile(const LevelRecord& r, bool wFlag, const std::vector<BubbleColors>& shooterColors);
    // "B x/y/type/subtype/data/overlay/group" with a line feed.
    static std::string cellLine(const BubbleData& cell);
};

}  // namespace game
