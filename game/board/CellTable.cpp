/*
 * Flattens the board into parallel arrays, so that a pass gets from a cell to its bubble or its
 * neighbours by one integer. readShape builds the neighbour lists, which depend on the geometry
 * alone; read calls it first and then refills the bubble pointers on every call. Those pointers
 * are raw and show the board as it was at the last read, so a pass that changes cells has to read
 * again.
 */
#include "game/board/CellTable.h"

#include <algorithm>

#include "game/board/LayerBoardPlay.h"

namespace game {

void CellTable::readShape(const BoardGeometry& geometry) {
    const int rows = std::max(0, geometry.rows), cols = std::max(0, geometry.cols);
    // The kept shape starts at -1 while the clamped sizes are at least 0, so the first call can't
    // match and builds the lists.
    if (rows == rows_ && cols == cols_ && geometry.startLine == startLine_) return;
    const auto size = static_cast<size_t>(rows) * static_cast<size_t>(cols);
    rows_ = rows;
    cols_ = cols;
    startLine_ = geometry.startLine;
    around_.resize(size);
    count_.resize(size);
    stored_.resize(size);
    storedCount_.resize(size);
    cellOf_.resize(size);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const auto i = static_cast<size_t>(index({c, r}));
            cellOf_[i] = {c, r};
            std::array<GridIndex, 6> around;
            const int n = geometry.neighbourCells({c, r}, around);
            for (int k = 0; k < n; ++k) around_[i][static_cast<size_t>(k)] = index(around[static_cast<size_t>(k)]);
            count_[i] = static_cast<uint8_t>(n);
            uint8_t stored = 0;
            if (geometry.isValidCell({c, r}))
                for (const GridIndex& m : BoardGeometry::neighbourCandidates({c, r}))
                    if (geometry.inStorage(m)) stored_[i][stored++] = index(m);
            storedCount_[i] = stored;
        }
}

void CellTable::read(const LayerBoardPlay& layer) {
    readShape(layer.geometry);
    const int rows = rows_, cols = cols_;
    // As bubbleAt answers: nothing past a stored row's end. Each cell is written once.
    cells_.resize(size());
    const int stored = std::min(rows, static_cast<int>(layer.board.size()));
    Bubble** out = cells_.data();
    for (int r = 0; r < rows; ++r, out += cols) {
        int width = 0;
        if (r < stored) {
            const auto& row = layer.board[static_cast<size_t>(r)];
            width = std::min(cols, static_cast<int>(row.size()));
            for (int c = 0; c < width; ++c) out[c] = row[static_cast<size_t>(c)].get();
        }
        // With 11 columns, a row that stores 10 bubbles gets a null in its last slot. Rows past
        // the stored ones have width 0 and are nulled throughout, so no pointer of an earlier read
        // remains.
        std::fill(out + width, out + cols, nullptr);
    }
}

}  // namespace game
