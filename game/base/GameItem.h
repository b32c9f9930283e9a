#pragma once
// The kinds of item that rewards, shops and the inventory hand around, and the packed reward
// record. Any int counts as an item number; the named values are the ones the game knows.
#include <cstdint>

namespace game {

enum class GameItem : int32_t {
    none = -1,  // an empty slot: its icon is an empty node
    wildBubble = 0,
    plusFiveBubbles = 1,
    undo = 2,
    preLevelBoosterA = 3,
    preLevelBoosterB = 4,
    preLevelBoosterC = 5,
    preLevelBoosterD = 6,
    unlimitedBoosterA = 7,
    unlimitedBoosterB = 8,
    unlimitedBoosterC = 9,
    unlimitedBoosterD = 10,
    birdBall = 11,
    fireBall = 12,
    item13 = 13,
    coins = 14,
    livesRefill = 15,
    unlimitedLives = 16,
    propertyBoardDice = 17,
    levelCoinBonusTime = 18,
    item19 = 19,
    item20 = 20,
    dreamBoardDice = 21,
    dreamGoldStars = 22,
    jackpotDrops = 23,
    coinBag = 24,
    dreamMoneySmall = 25,
    dreamMoneyLarge = 26,
    dreamRandomGift = 27,
    dreamTimedGift = 28,
    item29 = 29,
    item30 = 30,
    item31 = 31,
    mergeChest = 32,
    coinRewardBonus = 33,
    lifeIntervalBonus = 34,
    levelChestBonus = 35,
    starChestBonus = 36,
    allBonuses = 37,
    jigsawPiece = 38,
    journeyDice = 39,
    journeyCoins = 40,
    journeyBalloon = 41,
    magicBall = 42,
    greenBall = 43,
};

inline constexpr int kGameItemCount = 44;

constexpr int itemNumber(GameItem item) { return static_cast<int>(item); }
// One of the items above (GameItem::none is none).
constexpr bool isGameItem(int number) { return number >= 0 && number < kGameItemCount; }
constexpr GameItem gameItem(int number) { return static_cast<GameItem>(number); }

// A reward: an item and its amount. Passed packed in 64 bits, the item in the low half.
struct Item {
    GameItem item = GameItem::none;
    int32_t amount = 0;

    constexpr uint64_t packed() const {
        return static_cast<uint64_t>(static_cast<uint32_t>(item)) |
               (static_cast<uint64_t>(static_cast<uint32_t>(amount)) << 32);
    }
    static constexpr Item unpack(uint64_t bits) {
        return Item{static_cast<GameItem>(static_cast<int32_t>(static_cast<uint32_t>(bits & 0xFFFFFFFFu))),
                    static_cast<int32_t>(static_cast<uint32_t>(bits >> 32))};
    }
    constexpr bool operator==(const Item&) const = default;
};

}  // namespace game
