#pragma once
// The journey's six packs, sold for real money from its two shops (extra coins, super dice):
// the one table of what each product grants (a half-hour boost, items, dice, and the five dice
// of the purchase-complete notice) and what the store charges, as the shop's buttons show it.
// The purchase delivery grants a pack from here inside its batch; the shops, the bought popups
// and the notice only show it.
#include <array>
#include <vector>

#include "game/base/GameItem.h"

namespace game {

enum class BoardJourneyShop : int { extraCoins = 0, superDice = 1 };

struct BoardJourneyPack {
    BoardJourneyShop shop = BoardJourneyShop::extraCoins;
    int product = 0;      // the host's product id
    int messageCode = 0;  // what the pack button sends (product + 50)
    int dice = 0;         // besides the notice's
    // Besides the dice, in the order the popup shows them.
    std::vector<Item> items;
    int priceCents = 0;
};

class BoardJourneyPacks {
public:
    static constexpr int kPacksPerShop = 3;
    static constexpr int kFirstExtraCoinsProduct = 40;
    static constexpr int kFirstSuperDiceProduct = 43;
    static constexpr int kMessageCodeOffset = 50;
    // Given by the purchase-complete notice that follows every bought popup.
    static constexpr int kNoticeDice = 5;

    static const std::array<BoardJourneyPack, 2 * kPacksPerShop>& all();
    // The shop's packs in button order.
    static std::array<const BoardJourneyPack*, kPacksPerShop> ofShop(BoardJourneyShop shop);
    // The pack of a product or of a message code; null for any other number.
    static const BoardJourneyPack* byProduct(int product);
    static const BoardJourneyPack* byMessageCode(int code);
    // What the popup lays out: the items, then the pack's dice.
    static std::vector<Item> goods(const BoardJourneyPack& pack);
    // The boost, the items, the pack's dice and the notice's dice. The delivery calls it inside
    // its batch, with the purchase taken off.
    static void grant(const BoardJourneyPack& pack);
};

}  // namespace game
