#pragma once
// The treasure wheel's run and stored state, and the spin. One purchase buys one spin of two
// wheels of eight slots turning together: the left pays coins, the right +5-bubble boosters.
// A right slot once won turns elite and pays kElitePay from then on; slot 0 is elite from the
// start. The spins are steered by their number in the run, so the first three each add an
// elite slot and the fourth pays kElitePay.
//
// Stored: the end time (the scheduler's), "treasure_wheel_bought" = the spins paid for and not
// yet spun (a count, so a second purchase made while one spin waits is not lost; a stored
// true reads as one), "treasure_wheel_bought_times" = purchases in this run,
// "treasure_wheel_elite" = up to eight "*"-separated parts, part i non-zero when right slot i
// is elite, and "treasure_wheel_canshow", set once the panel opened by itself (never cleared).
//
// A spin is paid at its tap: its goods, the spin taken off the count and the slot's elite mark
// reach the store in one batch, before the wheels turn, so a panel or popup closed early, or a
// killed game, neither loses nor doubles it.
#include <array>
#include <string>

#include "game/base/TimedRun.h"

namespace game {

class TreasureWheelRules : public TimedRun<TreasureWheelRules> {
public:
    static constexpr const char* kEndTimeKey = "treasure_wheel_endtime";
    static constexpr const char* kBoughtKey = "treasure_wheel_bought";
    static constexpr const char* kBoughtTimesKey = "treasure_wheel_bought_times";
    static constexpr const char* kEliteKey = "treasure_wheel_elite";
    static constexpr const char* kShownKey = "treasure_wheel_canshow";
    static constexpr int kRunSeconds = 86400;
    // The host message that buys a spin, and the product its purchase reports.
    static constexpr int kBuyMessage = 62;
    static constexpr int kProduct = 12;
    // What the store charges for one spin, in US cents, as the buy buttons show it.
    static constexpr int kPriceCents = 199;

    static constexpr int kSlots = 8;
    static constexpr int kElitePay = 100;
    // What a slot index outside the wheel pays (a damaged or unknown slot).
    static constexpr int kFallbackBoosters = 12;
    static constexpr int kFallbackCoins = 22000;
    static constexpr std::array<int, kSlots> kBoosters{100, 12, 16, 14, 10, 12, 16, 14};
    static constexpr std::array<int, kSlots> kCoins{22000, 13000, 16000, 19000, 11500, 20500, 17500, 14500};
    // Spins up to this number in a run land on a slot not yet elite; the next lands on an
    // elite one; later spins land anywhere.
    static constexpr int kLastNewEliteSpin = 3;

    using EliteFlags = std::array<bool, kSlots>;

    // Clears the run's purchases and elite slots (the scheduler calls it when it starts a run).
    // Spins already paid for and not yet spun stay owed.
    static void reset();
    // Due as an arrival popup: a run is on and the panel has never opened by itself.
    static bool shouldShow();
    static void markShown();

    // A delivered purchase (true) adds one owed spin and one purchase; false forgets the owed
    // spins.
    static void setPurchased(bool bought);
    static bool isBought() { return owedSpins() > 0; }
    static int owedSpins();
    static int boughtTimes();

    static EliteFlags eliteFlags();
    static bool isElite(int slot);
    // Rewrites the stored flags as exactly eight parts with part `slot` "1"; the other parts
    // keep their text ("0" where there was none). A slot outside the wheel changes nothing.
    static void markElite(int slot);
    // Elite slots among the eight (at least 1: slot 0).
    static int eliteCount();
    // Parses stored flags text as the store holds it.
    static EliteFlags parseElite(const std::string& text);

    // What a slot pays: the right slot's boosters (kElitePay when elite) and the left slot's
    // coins; the fallbacks for a slot outside the wheel.
    static int boosterReward(int slot, const EliteFlags& elite);
    static int coinReward(int slot);

    // The right slot of spin number `spin` of the run (draws from the shared random pool).
    // Always ends: a draw is taken among the slots allowed, and a plain draw when none is.
    static int drawRightSlot(int spin, const EliteFlags& elite);
    static int drawLeftSlot();

    struct Spin {
        int right = 0;
        int left = 0;
        int boosters = 0;
        int coins = 0;
        // The right slot turned elite with this spin.
        bool newElite = false;
    };
    // Takes one owed spin: draws both slots and pays them in one batch with the spin taken off
    // the count and the elite mark. False (nothing drawn, nothing stored) when none is owed.
    static bool takeSpin(Spin& out);
};

}  // namespace game
