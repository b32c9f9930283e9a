#pragma once
// A board cell: column and row, row 0 at the top. Rows alternate between full rows (even)
// and rows shifted right by half a bubble with one cell fewer (odd). {-1, -1} is no cell.
// Passed between the board and the bubbles packed into 64 bits, column in the low half.
#include <cstdint>

namespace game {

struct GridIndex {
    int32_t col = -1;
    int32_t row = -1;

    constexpr GridIndex() = default;
    constexpr GridIndex(int32_t c, int32_t r) : col(c), row(r) {}

    static constexpr GridIndex none() { return {-1, -1}; }
    constexpr bool isNone() const { return col == -1 && row == -1; }

    constexpr bool operator==(const GridIndex& o) const { return col == o.col && row == o.row; }
    constexpr bool operator!=(const GridIndex& o) const { return !(*this == o); }
    constexpr GridIndex operator+(const GridIndex& o) const { return {col + o.col, row + o.row}; }

    constexpr uint64_t packed() const {
        return static_cast<uint64_t>(static_cast<uint32_t>(col)) |
               (static_cast<uint64_t>(static_cast<uint32_t>(row)) << 32);
    }
    static constexpr GridIndex unpack(uint64_t v) {
        return {static_cast<int32_t>(static_cast<uint32_t>(v & 0xffffffffu)),
                static_cast<int32_t>(static_cast<uint32_t>(v >> 32))};
    }
};

}  // namespace game
