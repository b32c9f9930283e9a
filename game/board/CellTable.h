#pragma once
// One pass's view of the board: each stored cell's bubble and its valid neighbours, by index
// row x columns + column. The neighbour lists are kept while the board's shape (rows, columns,
// first live row) stays, so a pass over the board asks the geometry nothing per cell.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "game/board/GridIndex.h"

namespace game {

class Bubble;
class LayerBoardPlay;

class CellTable {
public:
    // Reads the board's cells; the neighbour lists are rebuilt when the shape has changed.
    void read(const LayerBoardPlay& layer);

    int index(GridIndex cell) const { return cell.row * cols_ + cell.col; }
    // Cells in the table (rows x columns of the geometry).
    size_t size() const { return cells_.size(); }
    Bubble* at(int index) const { return cells_[static_cast<size_t>(index)]; }
    // The valid neighbours in the geometry's order.
    std::span<const int32_t> neighbours(int index) const {
        const auto i = static_cast<size_t>(index);
        return {around_[i].data(), count_[i]};
    }

private:
    std::vector<Bubble*> cells_;
    std::vector<std::array<int32_t, 6>> around_;
    std::vector<uint8_t> count_;
    int rows_ = -1;
    int cols_ = -1;
    int startLine_ = -1;
};

}  // namespace game
