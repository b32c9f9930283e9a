/*
 * Parses the text table of deals into fixed rows and maps an ever-growing deal number onto them.
 * Lines that fail a check are dropped whole, so a row is either complete or keeps its empty
 * default.
 */
#include "game/sales/wonder_deals/WonderDealTable.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "engine/services/FileUtils.h"

namespace game {

namespace {

// Small enough for the cast to int to lose nothing; strtol's results on overflow lie outside it
// and are rejected too.
constexpr long kLargestValue = 1000000;

// The line's whitespace-separated integers, or an empty list when one is no integer or out of
// range.
std::vector<int> readInts(const std::string& line) {
    std::vector<int> values;
    std::istringstream in(line);
    for (std::string word; in >> word;) {
        char* end = nullptr;
        const long n = std::strtol(word.c_str(), &end, 10);
        // One bad word such as "12x" empties the whole list, and parse then drops the line as too
        // short.
        if (end == word.c_str() || *end != '\0' || n < -kLargestValue || n > kLargestValue) return {};
        values.push_back(static_cast<int>(n));
    }
    return values;
}

bool isGoodsCount(int n) { return n == 1 || n == 2 || n == WonderDeal::kMostGoods; }

const WonderDeal kEmptyDeal{};

}  // namespace

int WonderDealTable::dealRow(int n) {
    if (n < 0) return 0;
    if (n < kRows) return n;
    // Deal 33 gives row 12, deal 53 gives row 32, and deal 54 starts again at row 12.
    return (n - kRows) % kRepeatedRows + kFirstRepeatedRow;
}

const WonderDealTable& WonderDealTable::shared() {
    // Read again while empty: a read before the runtime tree was found must not stick.
    static WonderDealTable table;
    if (table.lines_ == 0) table = parse(engine::FileUtils::instance().getStringFromFile(kFile));
    return table;
}

WonderDealTable WonderDealTable::parse(const std::string& text) {
    WonderDealTable table;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::vector<int> v = readInts(line);
        if (v.size() < 3) continue;
        const int r = v[0];
        const int goods = v[1];
        if (r < 0 || r >= kRows || !isGoodsCount(goods) || v[2] < 0) continue;
        // Two goods need exactly 3 + 2 * 2 = 7 numbers, which keeps the indexes below inside v.
        if (v.size() != 3 + 2 * static_cast<size_t>(goods)) continue;
        WonderDeal deal;
        deal.goods = goods;
        deal.priceCents = v[2];
        bool amountsOk = true;
        for (int i = 0; i < goods; ++i) {
            const int amount = v[4 + 2 * i];
            if (amount < 0) amountsOk = false;
            deal.pairs[i] = Item{static_cast<GameItem>(v[3 + 2 * i]), amount};
        }
        if (!amountsOk) continue;
        deal.found = true;
        // A repeated row replaces the earlier one but is counted once.
        if (!table.rows_[r].found) ++table.lines_;
        table.rows_[r] = deal;
    }
    return table;
}

const WonderDeal& WonderDealTable::row(int r) const {
    if (r < 0 || r >= kRows) return kEmptyDeal;
    return rows_[r];
}

}  // namespace game
