/*
 * Works on plain cell lists, so it needs no knowledge of the format they came from. repeatBlock
 * and fillGemGoal change the list, while cellsInsideBoard and hasBubble only judge it.
 */
#include "game/level/ConfigCellRules.h"

#include <cstdint>
#include <cstdlib>

namespace game {

bool ConfigCellRules::repeatBlock(std::vector<BubbleConfigData>& cells, int blockRows, int passes) {
    if (passes < 1 || blockRows < 0) return false;
    // Counts every pass as a full copy, an upper bound, in 64 bits so that the product cannot
    // overflow.
    if (static_cast<int64_t>(cells.size()) * passes > kMaxLevelCells) return false;
    if (static_cast<int64_t>(blockRows) * passes > kMaxLevelRows) return false;
    std::vector<BubbleConfigData> repeated;
    repeated.reserve(cells.size() * static_cast<size_t>(passes));
    for (int pass = 0; pass < passes; ++pass) {
        bool last = pass == passes - 1;
        for (const BubbleConfigData& cell : cells) {
            // With blockRows 4, 3 passes and a board of 6 rows, the first two passes fill rows 0
            // to 7 from rows 0 to 3, and the last puts all six rows at 8 to 13.
            if (!last && cell.row >= blockRows) continue;
            BubbleConfigData copy = cell;
            copy.row += pass * blockRows;
            repeated.push_back(std::move(copy));
        }
    }
    cells = std::move(repeated);
    return true;
}

void ConfigCellRules::fillGemGoal(std::vector<BubbleConfigData>& cells, int counted, int goal) {
    if (counted >= goal) return;
    std::vector<size_t> eligible;
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i].type == BubbleKind::kColor && !cells[i].hasTop(BubbleTopKind::Gem)) eligible.push_back(i);
    while (counted < goal && !eligible.empty()) {
        size_t pick = static_cast<size_t>(std::rand()) % eligible.size();
        cells[eligible[pick]].tops.push_back({BubbleTopKind::Gem, -1});
        // The last candidate takes the place of the picked one, so no bubble is drawn twice and
        // nothing has to be shifted.
        eligible[pick] = eligible.back();
        eligible.pop_back();
        ++counted;
    }
}

bool ConfigCellRules::cellsInsideBoard(const std::vector<BubbleConfigData>& cells, int columns, int rows) {
    if (columns < 1 || columns > kMaxLevelColumns || rows < 0 || rows > kMaxLevelRows) return false;
    for (const BubbleConfigData& cell : cells)
        if (cell.column < 0 || cell.column >= columns || cell.row < 0 || cell.row >= rows) return false;
    return true;
}

bool ConfigCellRules::hasBubble(const std::vector<BubbleConfigData>& cells) {
    // A free cell counts too when it carries an overlay.
    for (const BubbleConfigData& cell : cells)
        if (cell.type != BubbleKind::kEmpty || !cell.tops.empty()) return true;
    return false;
}

}  // namespace game
