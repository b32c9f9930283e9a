#pragma once
// What a level chest or star chest holds, from the moment the chest icon opens it until the
// player collects it, kept in the store so that a chest is paid exactly once whatever stops
// the game in between.
//
// The icon takes its threshold off its counter in the same transaction in which the opening
// panel draws the chest and adds it here (ChestIcon opens the panel inside its batch). The
// collect grants the three slots and removes the chest in one transaction; a chest the game
// stopped before collecting stays here, and the lobby opens it again (its arrival popup), with
// the slots it was drawn with. Closing the panel before the collect grants nothing.
//
// Stored: "chest_open_pending", four numbers per chest joined by "*": its kind (0 the level
// chest, 1 the star chest), the item of slot 2, the coins of slots 1 and 3. At most kMaxPending
// chests; damaged entries (an unknown kind or item, coins outside what a draw gives) are left
// out on reading.
#include <string>
#include <vector>

#include "game/base/GameItem.h"

namespace game {

struct ChestDraw {
    int kind = 0;  // 0 the level chest, 1 the star chest
    GameItem item = GameItem::undo;
    int firstCoins = 0;
    int lastCoins = 0;

    int coins() const { return firstCoins + lastCoins; }
    bool operator==(const ChestDraw&) const = default;
};

class ChestContents {
public:
    static constexpr const char* kPendingKey = "chest_open_pending";
    static constexpr size_t kMaxPending = 8;
    static constexpr int kFields = 4;
    static constexpr int kItemAmount = 1;
    static constexpr int kMinCoins = 1000;
    static constexpr int kCoinStep = 50;
    static constexpr int kCoinSteps = 10;
    // One chest in five holds item 0 or 1 instead of one of items 2..6.
    static constexpr int kRareChancePercent = 19;

    // The three slots of a new chest, from five draws of `draw` in the order the chest has
    // always drawn them (item, rare test, rare item when it holds, first coins, last coins).
    static ChestDraw draw(int kind, int (*draw)());
    // Pending chests, oldest first, read from the stored text; a damaged entry is left out.
    static std::vector<ChestDraw> parse(const std::string& text);
    static std::vector<ChestDraw> pending();
    // Adds a drawn chest (inside the caller's transaction when there is one); false when
    // kMaxPending chests wait already.
    static bool add(const ChestDraw& chest);
    // Grants the first pending chest equal to `chest` (the item to the inventory, the coins
    // to the wallet) and removes it, in one transaction; false when none waits (collected
    // already), and then nothing is granted.
    static bool collect(const ChestDraw& chest);

private:
    static void save(const std::vector<ChestDraw>& chests);
};

}  // namespace game
