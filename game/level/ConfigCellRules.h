#pragma once
// Rules the XML and JSON formats share on their cell lists: board repetition, the gem goal
// and the final bounds check.
#include <vector>

#include "game/level/LevelRecord.h"

namespace game {

class ConfigCellRules {
public:
    // `passes` passes r = 0..passes-1 copy every cell whose row is below `blockRows`, moved
    // down by r x blockRows, and the last pass copies every cell: the first block repeats above
    // one full copy of the board. False (list untouched) when the result would exceed the
    // level bounds.
    static bool repeatBlock(std::vector<BubbleConfigData>& cells, int blockRows, int passes);

    // Puts gems on random color bubbles without one until `counted` reaches `goal` or no such
    // bubble is left. Draws from the C library generator.
    static void fillGemGoal(std::vector<BubbleConfigData>& cells, int counted, int goal);

    // Every cell lies on the board and the board is within the level bounds.
    static bool cellsInsideBoard(const std::vector<BubbleConfigData>& cells, int columns, int rows);

    // At least one cell that is not empty.
    static bool hasBubble(const std::vector<BubbleConfigData>& cells);
};

}  // namespace game
