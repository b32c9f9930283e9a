#pragma once
// The shell tower's run, its stored state and its rules, on the stored values alone.
//
// Stored: the end time "shell_endTime" (the scheduler's); "shell_ticket" (default 10: full),
// "shell_floor" (-1 waiting, 0..28 climbing, 29 the top), "ghost_floor" (the floor of the last
// catch in this climb, -1 none), "treat_idx" (revives bought in this climb), "shell_rewards"
// (the climb's thirteen counts joined by "*"), "last_shell_showtime" (the last automatic
// opening) and "shell_ghost_caught" (1 while the ghost holds the player).
//
// Every change is decided when the player acts and stored in one batch: a pick stores the
// floor, the counts and the catch together, so a kill during its animation neither loses the
// reward nor skips a revive price; a collect pays every count in the batch that clears them.
#include <array>
#include <functional>

#include "game/base/TimedRun.h"
#include "game/events/shell_tower/ShellTowerTable.h"

namespace game {

class ShellTowerRules : public TimedRun<ShellTowerRules> {
public:
    static constexpr const char* kEndTimeKey = "shell_endTime";
    static constexpr const char* kTicketsKey = "shell_ticket";
    static constexpr const char* kFloorKey = "shell_floor";
    static constexpr const char* kGhostFloorKey = "ghost_floor";
    static constexpr const char* kRevivesKey = "treat_idx";
    static constexpr const char* kRewardsKey = "shell_rewards";
    static constexpr const char* kShownKey = "last_shell_showtime";
    static constexpr const char* kCaughtKey = "shell_ghost_caught";
    static constexpr int kRunSeconds = 259200;

    static constexpr int kFullTickets = 10;
    static constexpr int kTicketPrice = 2000;
    static constexpr int kNoFloor = -1;
    static constexpr int kTopFloor = 29;
    static constexpr int kShells = 4;
    // The first floors of a climb never catch the player.
    static constexpr int kSafeFloors = 4;
    // The tower opens by itself in the first seconds of a run, and at most this often.
    static constexpr int kFreshRunSeconds = 14;
    static constexpr int kShowIntervalSeconds = 900;

    using Counts = std::array<int, ShellTowerTable::kKinds>;

    enum class StartOutcome { started, coinsShort, climbing };
    enum class PickOutcome { rewarded, caught, notReady };
    enum class ReviveOutcome { revived, coinsShort, notCaught };
    struct Pick {
        PickOutcome outcome = PickOutcome::notReady;
        // What lay under shells 0..3 (13: the ghost), and which one held the ghost.
        std::array<int, kShells> contents{};
        int ghostShell = 0;
        int picked = 0;
        int floorBefore = kNoFloor;
        int floorAfter = kNoFloor;
    };
    // What a collect paid, per kind; the top bonus is apart from the coins found.
    struct Collection {
        bool made = false;
        Counts amounts{};
        int topBonus = 0;
    };
    // The last won level's ticket in this process (the level-complete panel shows it).
    struct Credit {
        bool made = false;
        int before = 0;
        int after = 0;
    };

    static bool shouldShow();
    static void markShown();
    // A new run (the scheduler calls it): no tickets, no climb. The counts of an uncollected
    // climb stay and show up in the next one.
    static void resetEventProgress();

    // Stored tickets capped at 10 (a negative value reads as 0).
    static int ticketCount();
    // min(stored, 10) + n, never below 0.
    static void addTickets(int n);
    // The floor the player stands on: -1 waiting, 0..29; a damaged value below -1 reads -1.
    static int currentFloor();
    static int ghostFloor();
    static bool isCaught();
    static int revivesBought();

    // The thirteen stored counts: zeros unless the text holds at least 23 characters and 13
    // parts; a negative count reads as 0.
    static Counts rewardCounts();
    static void saveRewards(const Counts& counts);
    // What the collection shows for a kind now: count x amount, plus the top bonus for the
    // coins at the top.
    static int shownAmount(int kind);

    // Coins that buy the missing tickets: (10 - tickets) x 2000.
    static int refillPrice();
    static int revivePrice() { return ShellTowerTable::revivePrice(revivesBought()); }

    // Starts a climb on floor 0 with ten tickets or the coins of the missing ones, in one
    // batch; short of the price it posts the coin store's opening and changes nothing.
    static StartOutcome startClimb();
    // Picks shell `shell` on the current floor. `draw` gives the random numbers (the shared
    // pool in the game), `clockSeconds` the local clock. Decides the four contents and the
    // ghost's shell and stores the outcome in one batch: a reward counts and climbs one floor,
    // the ghost holds the player until a revive or a give-up.
    static Pick pick(int shell, const std::function<int()>& draw, int clockSeconds);
    // Frees the player from the ghost for the revive price (the first one is free); short of
    // it posts the coin store's opening and changes nothing.
    static ReviveOutcome revive();
    // Ends the climb and loses its counts.
    static bool giveUp();
    // Pays every counted reward (and the top bonus at the top) in the batch that ends the
    // climb; nothing while no climb runs.
    static Collection collect();

    // A won level, inside the win's batch: one ticket while the run lasts and fewer than ten
    // are waiting.
    static void creditLevelTicket();
    static const Credit& lastCredit();
    static void forgetCredit();
};

}  // namespace game
