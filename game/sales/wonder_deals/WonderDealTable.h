#pragma once
// The wonder deals' list: the authored table wonder_deals/deals.tsv (docs/tables.md, "The
// wonder deals' table"), one line per row 0..32:
//   row  goods  price_cents  item amount [item amount ...]
// with 1, 2 or 4 goods. Lines starting with '#' are comments. A line with a row outside the
// table, another number of goods, a negative price or amount, or too few or unreadable numbers
// is skipped; a missing row reads as a free deal without goods, so a damaged table never grants
// more than it says.
#include <string>

#include "game/base/GameItem.h"

namespace game {

struct WonderDeal {
    static constexpr int kMostGoods = 4;
    int goods = 0;
    int priceCents = 0;
    Item pairs[kMostGoods];
    bool found = false;

    bool isPaid() const { return priceCents > 0; }
};

class WonderDealTable {
public:
    static constexpr const char* kFile = "wonder_deals/deals.tsv";
    static constexpr int kRows = 33;
    // Rows that later deals cycle through once the list has been gone through.
    static constexpr int kFirstRepeatedRow = 12;
    static constexpr int kRepeatedRows = kRows - kFirstRepeatedRow;

    // The row of deal number n: n below kRows, else the repeated rows in turn (a damaged
    // negative number reads as deal 0).
    static int dealRow(int n);

    // The table read from kFile (read again while it has no lines).
    static const WonderDealTable& shared();
    static WonderDealTable parse(const std::string& text);

    const WonderDeal& row(int r) const;
    const WonderDeal& deal(int number) const { return row(dealRow(number)); }
    int lineCount() const { return lines_; }

private:
    WonderDeal rows_[kRows];
    int lines_ = 0;
};

}  // namespace game
