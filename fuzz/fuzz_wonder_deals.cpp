// Bytes as the wonder deals' stored list and end time, and as their deal table. Lines of the
// input go to the keys in turn. Whatever the keys hold, the list reads as three entries with
// deal numbers of 0 or more, a take grants only the current free deal and moves the row on by
// exactly one, and a second take of it is refused; whatever the table holds, every deal reads
// a row of 0, 1, 2 or 4 goods with amounts and a price of 0 or more.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/StoredKeysInput.h"
#include "game/sales/wonder_deals/WonderDealTable.h"
#include "game/sales/wonder_deals/WonderDealsRules.h"

using namespace game;

namespace {

constexpr int kLevel = 40;

const char* const kKeys[] = {WonderDealsRules::kConfigKey, WonderDealsRules::kEndTimeKey};

void check(bool condition) {
    if (!condition) __builtin_trap();
}

void checkList() {
    check(WonderDealsRules::config().size() == static_cast<size_t>(WonderDealsRules::kConfigSize));
    const int current = WonderDealsRules::currentDeal();
    check(current >= 0 && WonderDealsRules::pendingDeal() >= 0);
    WonderDealsRules::shouldShow();
    const bool taken = WonderDealsRules::takeFreeDeal(current);
    check(!taken || !WonderDealTable::shared().deal(current).isPaid());
    check(WonderDealsRules::currentDeal() == (taken ? current + 1 : current));
    check(!WonderDealsRules::takeFreeDeal(current));
    WonderDealsRules::grantPendingDeal();
    check(WonderDealsRules::currentDeal() >= 0);
}

void checkTable(const std::string& text) {
    const WonderDealTable table = WonderDealTable::parse(text);
    check(table.lineCount() >= 0 && table.lineCount() <= WonderDealTable::kRows);
    for (int n : {-1, 0, 32, 33, 54, 2147483647}) {
        const int row = WonderDealTable::dealRow(n);
        check(row >= 0 && row < WonderDealTable::kRows);
        const WonderDeal& deal = table.deal(n);
        check(deal.goods == 0 || deal.goods == 1 || deal.goods == 2 || deal.goods == WonderDeal::kMostGoods);
        check(deal.priceCents >= 0);
        for (int i = 0; i < deal.goods; ++i) check(deal.pairs[i].amount >= 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzinput::storeLines(data, size, kKeys, kLevel);
    checkList();
    checkTable(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
