#pragma once
// What the shells of the tower hold: thirteen reward kinds (0..12) and the ghost (13). Each kind
// adds a fixed amount to the climb's collection per find, and collecting pays it into the
// wallet, the lives or the inventory. The revive prices rise with the revives bought in a climb.
#include "game/base/GameItem.h"

namespace game {

class ShellTowerTable {
public:
    static constexpr int kKinds = 13;
    static constexpr int kGhost = 13;
    static constexpr int kCoinKind = 0;
    // Reaching the top floor adds this many coins to the collection.
    static constexpr int kTopBonusCoins = 100000;

    // How collecting pays a kind: coins, minutes of unlimited lives, boosters, or minutes of a
    // booster's timed unlimited form.
    enum class Payout { coins, unlimitedLives, items, unlimitedItem };
    struct Reward {
        int perFind = 0;
        Payout payout = Payout::coins;
        GameItem item = GameItem::none;
    };

    static bool isReward(int content) { return content >= 0 && content < kKinds; }
    // The kind's row; a content outside 0..12 reads as a row that adds and pays nothing.
    static Reward reward(int kind);
    // count x the amount per find, saturating; 0 for a count below 1.
    static int amount(int kind, int count);
    // Pays `amount` of the kind (minutes for the timed kinds); nothing for an amount below 1.
    static void pay(int kind, int amount);
    // Coins of the revive after `revivesBought` earlier ones in this climb: free, 15000 twice,
    // then 35000. A damaged negative count reads as none bought.
    static int revivePrice(int revivesBought);
};

}  // namespace game
