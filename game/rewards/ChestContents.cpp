/*
 * Draws chests and keeps the uncollected ones in one stored text. draw() makes a chest without
 * storing it; add() and collect() each read the whole list through pending(), change it in memory
 * and write it back through save(), which also drops the damaged entries parse() refused. No list
 * is held between calls, so the stored text is the one record.
 */
#include "game/rewards/ChestContents.h"

#include <algorithm>

#include "engine/services/SettingsStore.h"
#include "game/base/ConfigList.h"
#include "game/base/StoredValues.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"

namespace game {

namespace {

constexpr int kCommonFirstItem = itemNumber(GameItem::undo);
constexpr int kCommonItems = 5;  // items 2..6
constexpr int kRareItems = 2;    // items 0 and 1

// Must accept exactly what drawCoins() can give: 1000, 1050 and so on up to 1450 pass, while 1025
// and 1500 fail.
bool isDrawnCoins(int coins) {
    return coins >= ChestContents::kMinCoins &&
           coins < ChestContents::kMinCoins + ChestContents::kCoinSteps * ChestContents::kCoinStep &&
           (coins - ChestContents::kMinCoins) % ChestContents::kCoinStep == 0;
}

// A draw from a generator that answers a negative number still lands in the table.
int nonNegative(int value) { return value < 0 ? -(value + 1) : value; }

// A draw of 37 gives 37 % 10 = 7 steps, so 7 * 50 + 1000 = 1350; a draw of -1 counts as 0 and
// gives 1000.
int drawCoins(int (*draw)()) {
    return (nonNegative(draw()) % ChestContents::kCoinSteps) * ChestContents::kCoinStep + ChestContents::kMinCoins;
}

}  // namespace

ChestDraw ChestContents::draw(int kind, int (*draw)()) {
    ChestDraw chest;
    chest.kind = kind != 0 ? 1 : 0;
    int item = nonNegative(draw()) % kCommonItems + kCommonFirstItem;
    // Remainders 0 to 19 are rare, 20 in 100. A rare chest takes one more draw, which moves the
    // coin draws one place on in the sequence.
    if (nonNegative(draw()) % 100 <= kRareChancePercent) item = nonNegative(draw()) % kRareItems;
    chest.item = static_cast<GameItem>(item);
    chest.firstCoins = drawCoins(draw);
    chest.lastCoins = drawCoins(draw);
    return chest;
}

std::vector<ChestDraw> ChestContents::parse(const std::string& text) {
    std::vector<ChestDraw> chests;
    const std::vector<std::string> parts = splitString(text, kListSeparator, false);
    // A tail of fewer than four numbers is ignored, and refused chests do not count towards
    // kMaxPending.
    for (size_t i = 0; i + kFields <= parts.size() && chests.size() < kMaxPending; i += kFields) {
        const int kind = leadingInt(parts[i]);
        const int item = leadingInt(parts[i + 1]);
        ChestDraw chest{kind, static_cast<GameItem>(item), leadingInt(parts[i + 2]), leadingInt(parts[i + 3])};
        const bool known = (kind == 0 || kind == 1) && item >= 0 && item < kCommonFirstItem + kCommonItems;
        if (known && isDrawnCoins(chest.firstCoins) && isDrawnCoins(chest.lastCoins)) chests.push_back(chest);
    }
    return chests;
}

std::vector<ChestDraw> ChestContents::pending() {
    return parse(engine::SettingsStore::instance().getString(kPendingKey));
}

void ChestContents::save(const std::vector<ChestDraw>& chests) {
    if (chests.empty()) {
        engine::SettingsStore::instance().remove(kPendingKey);
        return;
    }
    std::vector<int> values;
    for (const ChestDraw& c : chests) {
        values.insert(values.end(), {c.kind, itemNumber(c.item), c.firstCoins, c.lastCoins});
    }
    saveConfigList(kPendingKey, values);
}

bool ChestContents::add(const ChestDraw& chest) {
    std::vector<ChestDraw> chests = pending();
    if (chests.size() >= kMaxPending) return false;
    chests.push_back(chest);
    save(chests);
    return true;
}

bool ChestContents::collect(const ChestDraw& chest) {
    std::vector<ChestDraw> chests = pending();
    const auto found = std::find(chests.begin(), chests.end(), chest);
    if (found == chests.end()) return false;
    // One entry goes, so of two equal chests the other stays for a later collect.
    chests.erase(found);
    // Opened before the first grant: a stop between the grants and the save could otherwise leave
    // a paid chest still pending.
    engine::SettingsStore::Batch batch;
    ItemInventory::addItem(chest.item, kItemAmount);
    CoinCounter::addCount(chest.coins());
    save(chests);
    return true;
}

}  // namespace game
