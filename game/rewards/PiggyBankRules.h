#pragma once
// The piggy bank's stored state and its rules: the coins of the running cycle, the cycle
// itself, the purchase mark and the stages of opening by itself on arrival.
//
// A cycle lasts six days and is followed by six days of rest; cycles exist from level 25 on.
// The first query at or above that level that finds no cycle running or resting starts one
// (coins, stage and purchase mark cleared), so every query point may write the store.
//
// Stored: "piggy_coins" (may exceed the capacity; every reader caps it), "piggy_endtime" (the
// cycle's end in local-clock seconds, a double, read in 64 bits), "piggy_show" (openings made
// by itself in this cycle), "piggy_buy" (1 once this cycle's bank is bought), "piggy_guide"
// (1 once the deposit popup has shown its introduction; never cleared) and "piggy_deposit"
// (what the last paid win put in, for its popup to show).
//
// Paid once: the bought bank's coins reach the wallet in the delivery's batch together with
// "piggy_buy" = 1, and a win's deposit is stored in the win's batch with its paid mark; the
// payout panel's flight and the deposit popup's count-down only show what was stored.
#include <cstdint>

namespace game {

class PiggyBankRules {
public:
    PiggyBankRules() = delete;

    static constexpr const char* kCoinsKey = "piggy_coins";
    static constexpr const char* kEndTimeKey = "piggy_endtime";
    static constexpr const char* kShowKey = "piggy_show";
    static constexpr const char* kBoughtKey = "piggy_buy";
    static constexpr const char* kGuideKey = "piggy_guide";
    static constexpr const char* kDepositKey = "piggy_deposit";

    static constexpr int kFullCoins = 65000;
    static constexpr int kOpenCoins = 40000;
    static constexpr int kCycleSeconds = 518400;
    static constexpr int kRestSeconds = 518400;
    static constexpr int kFirstLevel = 25;
    // At most this many seconds left: the cycle's last day.
    static constexpr int kLastDaySeconds = 86399;
    static constexpr int kDepositBase = 3000;
    static constexpr int kDepositSpread = 1000;
    // Openings by itself: the stages 0..3 it goes through; from kShowStages on, none.
    static constexpr int kShowStages = 4;

    // min(stored coins, capacity); a damaged or negative value reads as 0.
    static int count();
    // Stores max(0, count() + delta), saturating: the cap applies to the old value only, so a
    // deposit into a nearly full bank stores the whole sum (readers cap it).
    static void addCount(int delta);
    // Seconds left in the running cycle, or -1 (below the first level, or resting). Starts a
    // new cycle when none runs or rests, and when the stored end is unusable: more than a
    // cycle ahead (the clock set back), not a finite number, or rest long over.
    static int remainingSeconds();
    static bool isBought();
    static void setBought();
    // Whether the panel is due as an arrival popup at its current stage.
    static bool shouldShow();
    static void markShown();
    // Whether a won level puts coins in: a cycle runs, the bank is not full and not bought.
    static bool takesDeposit();
    // A won level's deposit from a random draw (any int): 3000..3999.
    static int depositOf(int draw);
    // Put in by the paying win (to be called inside the win's batch): the deposit when the bank
    // takes one, else 0; the amount is kept as "piggy_deposit" for the popup.
    static int payWinDeposit(int draw);
    // What the last paid win put in (0: none).
    static int lastDeposit();
    // Credits the bank's coins to the wallet and marks it bought, unless this cycle's bank is
    // bought already; to be called inside the delivery's batch. The coins credited.
    static int payOut();

private:
    static void startCycle(std::int64_t now);
};

}  // namespace game
