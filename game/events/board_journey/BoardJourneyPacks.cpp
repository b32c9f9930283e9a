/*
 * Holds the fixed table of packs sold by the journey's two shops, finds packs in it and pays them
 * out. The table is built on the first call to all, and every lookup returns a pointer into it, so
 * those pointers stay valid and can be compared. The order of its rows matters, because ofShop
 * cuts the table by position.
 */
#include "game/events/board_journey/BoardJourneyPacks.h"

#include "game/economy/ItemInventory.h"
#include "game/events/board_journey/BoardJourneyRules.h"

namespace game {

namespace {

using Packs = BoardJourneyPacks;
using Shop = BoardJourneyShop;

// In cents, by a pack's place in its shop; both shops share these prices.
constexpr int kPrices[Packs::kPacksPerShop] = {299, 599, 999};

BoardJourneyPack makePack(Shop shop, int index, int dice, std::vector<Item> items) {
    BoardJourneyPack pack;
    pack.shop = shop;
    // Product numbers run on from the shop's first one, so moving a pack within its shop changes
    // its product, message code and price together.
    const int first = shop == Shop::extraCoins ? Packs::kFirstExtraCoinsProduct : Packs::kFirstSuperDiceProduct;
    pack.product = first + index;
    pack.messageCode = pack.product + Packs::kMessageCodeOffset;
    pack.dice = dice;
    pack.items = std::move(items);
    pack.priceCents = kPrices[index];
    return pack;
}

}  // namespace

// The extra coins packs must stay ahead of the super dice ones, each shop in index order.
const std::array<BoardJourneyPack, 2 * BoardJourneyPacks::kPacksPerShop>& BoardJourneyPacks::all() {
    static const std::array<BoardJourneyPack, 2 * kPacksPerShop> packs{
        makePack(Shop::extraCoins, 0, 5, {{GameItem::undo, 5}, {GameItem::plusFiveBubbles, 3}}),
        makePack(Shop::extraCoins, 1, 9, {{GameItem::wildBubble, 4}, {GameItem::preLevelBoosterA, 4}}),
        makePack(Shop::extraCoins, 2, 15,
                 {{GameItem::wildBubble, 5}, {GameItem::plusFiveBubbles, 5}, {GameItem::preLevelBoosterD, 5}}),
        makePack(Shop::superDice, 0, 6, {{GameItem::preLevelBoosterB, 2}, {GameItem::plusFiveBubbles, 2}}),
        makePack(Shop::superDice, 1, 12, {{GameItem::wildBubble, 3}, {GameItem::preLevelBoosterA, 3}}),
        // The popup shows the booster count it grants.
        makePack(Shop::superDice, 2, 20,
                 {{GameItem::wildBubble, 5}, {GameItem::plusFiveBubbles, 4}, {GameItem::preLevelBoosterA, 5}}),
    };
    return packs;
}

std::array<const BoardJourneyPack*, BoardJourneyPacks::kPacksPerShop> BoardJourneyPacks::ofShop(BoardJourneyShop shop) {
    std::array<const BoardJourneyPack*, kPacksPerShop> packs{};
    // With three packs a shop, super dice starts at 3 and takes rows 3, 4 and 5.
    const size_t first = shop == Shop::extraCoins ? 0 : kPacksPerShop;
    for (size_t i = 0; i < kPacksPerShop; ++i) packs[i] = &all()[first + i];
    return packs;
}

// Returns null for a product that is no pack, so callers have to check.
const BoardJourneyPack* BoardJourneyPacks::byProduct(int product) {
    for (const BoardJourneyPack& pack : all())
        if (pack.product == product) return &pack;
    return nullptr;
}

const BoardJourneyPack* BoardJourneyPacks::byMessageCode(int code) {
    for (const BoardJourneyPack& pack : all())
        if (pack.messageCode == code) return &pack;
    return nullptr;
}

// Lists the pack's items with its dice last, on a copy that leaves the table alone. The notice's
// extra dice are not in this list, though grant adds them.
std::vector<Item> BoardJourneyPacks::goods(const BoardJourneyPack& pack) {
    std::vector<Item> goods = pack.items;
    goods.push_back({GameItem::journeyDice, pack.dice});
    return goods;
}

// Each call pays in full and keeps no record of the purchase, so it must run once per purchase.
void BoardJourneyPacks::grant(const BoardJourneyPack& pack) {
    if (pack.shop == Shop::extraCoins)
        BoardJourneyRules::addExtraCoinsBoost();
    else
        BoardJourneyRules::addSuperDiceBoost();
    for (const Item& item : pack.items) ItemInventory::addCount(item.item, item.amount);
    // The notice's dice come with the pack, so closing its popup is never what pays them.
    BoardJourneyRules::addDice(pack.dice + kNoticeDice);
}

}  // namespace game
