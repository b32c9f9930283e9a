/*
 * Maps a reward kind to what one find is worth and how it is paid. amount works in the row's own
 * unit (coins, minutes or pieces), and pay turns minutes into seconds only when it hands them on.
 * Three finds of kind 1 make 90 minutes and are paid as 5400 seconds.
 */
#include "game/events/shell_tower/ShellTowerTable.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/base/CountMath.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/economy/LayerLives.h"

namespace game {

namespace {

using Payout = ShellTowerTable::Payout;

// The position in this table is the kind, which is also the position in the stored counts.
// Reordering rows would change what the counts of a running climb pay.
constexpr std::array<ShellTowerTable::Reward, ShellTowerTable::kKinds> kRewards{{
    {1500, Payout::coins, GameItem::coins},
    {30, Payout::unlimitedLives, GameItem::unlimitedLives},
    {1, Payout::items, GameItem::undo},
    {1, Payout::items, GameItem::preLevelBoosterA},
    {1, Payout::items, GameItem::preLevelBoosterB},
    {1, Payout::items, GameItem::preLevelBoosterC},
    {1, Payout::items, GameItem::preLevelBoosterD},
    {1, Payout::items, GameItem::wildBubble},
    {10, Payout::unlimitedItem, GameItem::unlimitedBoosterA},
    {10, Payout::unlimitedItem, GameItem::unlimitedBoosterB},
    {10, Payout::unlimitedItem, GameItem::unlimitedBoosterC},
    {10, Payout::unlimitedItem, GameItem::unlimitedBoosterD},
    {1, Payout::items, GameItem::plusFiveBubbles},
}};

// In hundreds of coins, by revives bought (the last entries repeat).
constexpr std::array<int, 11> kRevivePrices{0, 150, 150, 350, 350, 350, 350, 350, 350, 350, 350};

constexpr int kSecondsPerMinute = 60;

// The product is made in 64 bits because from 35791395 minutes on it no longer fits an int.
int minutesInSeconds(int minutes) { return clampToInt(static_cast<int64_t>(minutes) * kSecondsPerMinute); }

}  // namespace

ShellTowerTable::Reward ShellTowerTable::reward(int kind) {
    if (!isReward(kind)) return Reward{};
    return kRewards[static_cast<size_t>(kind)];
}

int ShellTowerTable::amount(int kind, int count) {
    if (count < 1) return 0;
    return clampToInt(static_cast<int64_t>(count) * reward(kind).perFind);
}

void ShellTowerTable::pay(int kind, int amount) {
    if (amount < 1 || !isReward(kind)) return;
    const Reward row = reward(kind);
    switch (row.payout) {
        case Payout::coins: CoinCounter::addCount(amount); break;
        case Payout::unlimitedLives: LayerLives::addUnlimitedLivesSeconds(minutesInSeconds(amount)); break;
        case Payout::items: ItemInventory::addItem(row.item, amount); break;
        case Payout::unlimitedItem: ItemInventory::addUnlimitedSeconds(row.item, minutesInSeconds(amount)); break;
    }
}

int ShellTowerTable::revivePrice(int revivesBought) {
    // Ten or more revives stay on the last entry, 350 x 100 = 35000 coins.
    const int index = std::clamp(revivesBought, 0, static_cast<int>(kRevivePrices.size()) - 1);
    return kRevivePrices[static_cast<size_t>(index)] * 100;
}

}  // namespace game
