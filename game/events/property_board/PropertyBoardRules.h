#pragma once
// The property board's run, its stored state and its rules, on the stored values alone (no
// board on screen). One key per value: dice, tickets, the token's cell, board cash, buildings
// standing, extra coins of the big reward, the last automatic opening, a box pick still owed,
// and the scheduler's end time. Every value is clamped on read, so a damaged store reads as a
// board with the token on a real cell and a building count that indexes the price table.
//
// Each grant is decided when the player acts and stored in one batch with what it spends: a
// throw stores the spent die, the cell the token stops on, every hop's cash and the landing
// cell's reward at once; the board's walk and fly-ins only show it. So a kill mid-walk neither
// loses the die's reward nor pays it twice. A build pays its price, raises the building count
// and grants the building's reward together; collecting the big reward pays it with the reset.
#include <functional>
#include <utility>
#include <vector>

#include "game/base/GameItem.h"
#include "game/base/TimedRun.h"

namespace game {

class PropertyBoardRules : public TimedRun<PropertyBoardRules> {
public:
    static constexpr const char* kEndTimeKey = "monopoly_endTime";
    static constexpr const char* kDiceKey = "monopoly_dice_count";
    static constexpr const char* kTicketsKey = "monopoly_ticket";
    static constexpr const char* kCellKey = "monopoly_user_pos";
    static constexpr const char* kCashKey = "monopoly_cash_count";
    static constexpr const char* kBuildingsKey = "monopoly_finish_count";
    static constexpr const char* kExtraCoinsKey = "monopoly_extra_coin";
    static constexpr const char* kShownKey = "monopoly_showtime";
    // A landing on the box cell owes one box pick until its boxes are collected.
    static constexpr const char* kBoxPickKey = "monopoly_box_pick";

    static constexpr int kRunSeconds = 432000;
    static constexpr int kStartLevel = 29;
    static constexpr int kCooldownSeconds = 691200;
    static constexpr int kDefaultDice = 3;
    // A new board leaves at least this many dice.
    static constexpr int kLeastDiceAfterReset = 3;
    static constexpr int kTicketsPerExchange = 12;
    static constexpr int kDicePerExchange = 3;
    // The run opens by itself while this much of it is left (its first two days) ...
    static constexpr int kFreshRunLeast = 259186;
    // ... or with exactly one exchange of tickets waiting; never twice within this many seconds.
    static constexpr int kShowPauseSeconds = 720;

    static constexpr int kCells = 24;
    static constexpr int kBuildings = 12;
    static constexpr int kNoPrice = -1;
    static constexpr int kRideCell = 6;
    static constexpr int kRideHops = 12;
    static constexpr int kHopCashLeast = 185;
    static constexpr int kHopCashSpread = 30;
    static constexpr int kBigRewardCoins = 40000;

    // What a cell does when the token stops on it.
    enum class CellKind { nothing, cash, coins, item, randomReward, ride, boxPick };
    struct Cell {
        CellKind kind = CellKind::nothing;
        int amount = 0;
        GameItem item = GameItem::coins;
    };
    // The random reward's three kinds, by draw % 3.
    enum class RandomReward { none = -1, cash = 0, die = 1, extraCoins = 2 };
    static constexpr int kRandomRewardCash = 8000;
    static constexpr int kRandomRewardDice = 1;
    static constexpr int kRandomRewardExtraCoins = 5000;

    struct Throw {
        bool thrown = false;
        int fromCell = 0;
        int die1 = 0;
        int die2 = 0;
        // Cash of each hop in walking order: the dice's hops, then the ride's twelve.
        std::vector<int> hopCash;
        // Where the dice's walk stops (the ride's start when it is the ride cell) and where the
        // token finally stands.
        int walkEndCell = 0;
        int cell = 0;
        bool ride = false;
        Cell landing;
        RandomReward randomReward = RandomReward::none;
        int totalHopCash() const;
    };
    struct Build {
        bool built = false;
        int building = 0;
        int price = kNoPrice;
        // The reward of the building: coins, one item of 0..5 and one die.
        GameItem item = GameItem::wildBubble;
    };
    static constexpr int kBuildRewardCoins = 2000;
    static constexpr int kBuildRewardItems = 6;
    static constexpr int kBuildRewardDice = 1;
    // The last level's tickets credited in this process (the tickets panel shows them).
    struct Credit {
        bool made = false;
        int before = 0;
        int added = 0;
        int after = 0;
    };

    static int diceCount();
    static void addDice(int n);
    static int ticketCount();
    static int cell();
    static int cash();
    static void addCash(int n);
    static int buildingCount();
    static int extraCoins();
    static void addExtraCoins(int n);
    static bool isBoxPickOwed();
    // Dice shown outside the board: the held ones and those the tickets will give.
    static int shownDice();

    // The cash price of the next building after `buildings` stand; kNoPrice at twelve.
    static int buildCost(int buildings);
    static int nextBuildCost() { return buildCost(buildingCount()); }
    static const Cell& cellAction(int cell);

    static bool shouldShow();
    static void markShown();
    // A new board: token on cell 0, no cash, buildings or extra coins, no box owed, and at
    // least three dice; tickets and the last opening stay.
    static void reset();
    // At the board's opening: every twelve tickets become three dice.
    static void exchangeTickets();

    // Spends a die and stores the whole move and its reward in one batch; nothing changes
    // without a die. `draw` gives the random numbers (the shared pool in the game).
    static Throw throwDice(const std::function<int()>& draw);
    // The cell reached `steps` hops after `fromCell`.
    static int cellAfter(int fromCell, int steps);
    // Buys the next building with board cash: exactly the price is enough; short of it, or
    // with every building standing, nothing changes.
    static Build build(const std::function<int()>& draw);
    // The four boxes of a box pick, drawn when it opens: an item of 0..10 each, one of it, or
    // 10 to 15 minutes for the timed items 7..10 (their minutes are the only second draw).
    static constexpr int kBoxes = 4;
    static constexpr int kBoxItems = 11;
    static constexpr int kBoxLeastMinutes = 10;
    static constexpr int kBoxMinutesSpread = 6;
    static std::vector<std::pair<GameItem, int>> drawBoxes(const std::function<int()>& draw);
    // The boxes opened in the owed box pick, granted and the pick cleared in one batch; false
    // (nothing granted) when no pick is owed.
    static bool collectBoxes(const std::vector<std::pair<GameItem, int>>& opened);
    // The big reward's coins: 40000 and the extra coins.
    static int bigRewardCoins();
    // With every building standing: pays the big reward and starts a new board in one batch;
    // answers the coins (0, nothing changed, otherwise).
    static int collectBigReward();

    // A won level, inside the win's batch: its stars become tickets while the run lasts.
    static void creditLevelTickets(int level, int stars);
    static const Credit& lastCredit();
    static void forgetCredit();
};

}  // namespace game
