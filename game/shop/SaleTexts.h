#pragma once
// The rotating sale's rows of the main string table (docs/tables.md): a sale text row r of the
// kind table is main-table row kFirstRow + r.
namespace game::saletext {

inline constexpr int kFirstRow = 305;
inline constexpr int kLastRow = 317;
inline constexpr int row(int saleRow) { return kFirstRow + saleRow; }

// The complete popup's button and title (common rows).
inline constexpr int kOk = 3;
inline constexpr int kPurchaseSuccessful = 17;

}  // namespace game::saletext
