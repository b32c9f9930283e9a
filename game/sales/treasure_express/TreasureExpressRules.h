#pragma once
// The treasure express's run, its stored state and its rules, on the stored values alone.
// Stored: the end time "treasure_express_endtime" (the scheduler's) and "treasure_express_config"
// = nine integers joined by "*": tickets, free refreshes left, the cell under the cursor, the
// wagons filled, the cells won into wagons 0..3, the run number. The list is read through the
// safe reader and every index is clamped, so a damaged list reads as an empty train with the
// cursor on a real cell.
//
// A spin is decided when it starts: the tickets it costs, the cell it lands on and the wagon
// that cell fills are stored in one batch, so a kill during the cursor's run neither loses
// the tickets nor the win; the panel's run of the cursor only shows it.
#include <cstdint>
#include <functional>
#include <vector>

#include "game/base/TimedRun.h"

namespace game {

class TreasureExpressRules : public TimedRun<TreasureExpressRules> {
public:
    static constexpr const char* kEndTimeKey = "treasure_express_endtime";
    static constexpr const char* kConfigKey = "treasure_express_config";
    static constexpr int kRunSeconds = 86400;

    static constexpr int kTicketsSlot = 0;
    static constexpr int kFreeRefreshSlot = 1;
    static constexpr int kCursorSlot = 2;
    static constexpr int kWagonsSlot = 3;
    static constexpr int kFirstWagonCellSlot = 4;
    static constexpr int kRunNumberSlot = 8;
    static constexpr int kConfigSize = 9;

    static constexpr int kWagons = 4;
    static constexpr int kSpinTickets = 10;
    static constexpr int kRefreshPrice = 2000;
    // A paid refresh leaves at least one coin.
    static constexpr int kRefreshBalance = kRefreshPrice + 1;
    // A new run: ten tickets (one spin), one free refresh, the cursor on cell 8.
    static constexpr int kStartTickets = 10;
    static constexpr int kStartFreeRefreshes = 1;
    static constexpr int kStartCursor = 8;
    // The cursor runs at least this many cells, and at most eleven more.
    static constexpr int kLeastSteps = 25;
    // The trains sold in even and in odd runs (the host's message and the product it reports).
    static constexpr int kEvenBuyMessage = 82;
    static constexpr int kOddBuyMessage = 83;
    static constexpr int kEvenProduct = 32;
    static constexpr int kOddProduct = 33;

    enum class SpinOutcome { spun, fewTickets, trainFull };
    struct Spin {
        SpinOutcome outcome = SpinOutcome::fewTickets;
        int fromCell = 0;
        // Cells the cursor moves (25 to 36); it stops on `cell`, which fills `wagon`.
        int steps = 0;
        int cell = 0;
        int wagon = 0;
    };
    enum class RefreshOutcome { free, paid, coinsShort, notFull };
    // The last level's tickets credited in this process (the tickets panel shows them).
    struct Credit {
        bool made = false;
        int before = 0;
        int added = 0;
        int after = 0;
    };

    // The stored list, nine slots, indexes clamped: tickets >= 0, cursor and wagon cells
    // 0..11, wagons 0..4.
    static std::vector<int> config();
    static int ticketCount();
    static int freeRefreshCount();
    static int cursorCell();
    static int filledWagonCount();
    static int wagonCell(int wagon);
    static int runNumber();
    static bool isOddRun();
    // The amount cell `cell` pays in the current run.
    static int cellRewardCount(int cell);
    static int buyMessage();
    static bool isTrainFull() { return filledWagonCount() >= kWagons; }

    // A new run (the scheduler calls it when it starts one): the start state and run number + 1.
    static void reset();
    // Adds delta tickets (never below 0).
    static void changeTickets(int delta);

    // Spends ten tickets and fills the next wagon, in one batch; nothing changes unless the
    // outcome is `spun`. `draw` gives the random numbers (the shared pool in the game).
    static Spin spin(const std::function<int()>& draw);
    // The cell a spin from `fromCell` stops on after `steps` cells.
    static int landingCell(int fromCell, int steps);
    // Empties the full train: free while a free refresh is left, else for 2000 coins, both in
    // the batch that empties it. Short of 2001 coins it posts the coin store's opening and
    // changes nothing.
    static RefreshOutcome refresh();
    // Asks the host for the train of this run; false (nothing sent) while it is not full.
    static bool buyTrain();
    // The delivery of a bought train, inside the delivery's batch: the four wagons' goods in
    // the amounts of the product's run (the train that was paid for). The train stays full.
    static void grantTrain(int product);
    // The bought train back from its trip: the wagons are empty (their cells stay stored).
    static void emptyTrain();

    // A won level, inside the win's batch: the level's tickets go to the run while it lasts,
    // and the level's count is cleared, so the same tickets are never credited twice.
    static void creditLevelTickets(int collected);
    static const Credit& lastCredit();
    static void forgetCredit();
};

}  // namespace game
