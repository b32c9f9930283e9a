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
class BoardGeometry;
class LayerBoardPlay;

class CellTable {
public:
    // Reads the board's cells; the neighbour lists are rebuilt when the shape has changed.
    void read(const LayerBoardPlay& layer);
    // Only the neighbour lists, for a pass that looks at a few cells and reads their bubbles
    // itself.
    void readShape(const BoardGeometry& geometry);

    int index(GridIndex cell) const { return cell.row * cols_ + cell.col; }
    GridIndex cell(int index) const { return cellOf_[static_cast<size_t>(index)]; }
    // Cells in the table (rows x columns of the geometry).
    size_t size() const { return around_.size(); }
    Bubble* at(int index) const { return cells_[static_cast<size_t>(index)]; }
    // The valid neighbours in the geometry's order.
    std::span<const int32_t> neighbours(int index) const {
        const auto i = static_cast<size_t>(index);
        return {around_[i].data(), count_[i]};
    }
    // Of a valid cell, the six cells around it in BoardGeometry::neighbourCandidates order that
    // lie inside the stored rows and columns, valid or not; nothing for a cell that is not valid.
    std::span<const int32_t> storedAround(int index) const {
        const auto i = static_cast<size_t>(index);
        return {stored_[i].data(), storedCount_[i]};
    }

private:
    std::vector<Bubble*> cells_;
    std::vector<std::array<int32_t, 6>> around_;
    std::vector<uint8_t> count_;
    std::vector<std::array<int32_t, 6>> stored_;
    std::vector<uint8_t> storedCount_;
    std::vector<GridIndex> cellOf_;
    int rows_ = -1;
    int cols_ = -1;
    int startLine_ = -1;
};

}  // namespace game
