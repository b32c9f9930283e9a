#pragma once
// What a won level pays, stored so that a process killed at any moment pays it exactly once.
//
// The grants of a win (its coins, the villa stars, the star chest's stars, one level for the
// level chest, the time of the win, the reset try count) go into the store in one transaction together with the marker
// "level_win_paid" = the won level. Continue advances "levelId" and removes the marker in one
// transaction too. A launch that finds the marker equal to the current level knows the win was
// paid but never continued, and continues it without paying again.
//
// After a paying transaction reaches the file, the log gets "level <n> win paid".
//
// The board pays a win as it ends, before the level-complete panel opens: the panel only
// shows what was paid, and a panel that cannot open takes nothing from the win.

namespace game {

class LevelWin {
public:
    static constexpr const char* kPaidKey = "level_win_paid";

    struct Payment {
        int level = 0;
        int coins = 0;
        int stars = 0;
        // For the lobby's star chest; the lobby's flight only shows them.
        int chestStars = 0;
    };

    // What the level in play earned, as the board and the HUD leave it at the win.
    struct Earnings {
        int level = 0;
        int stars = 0;
        int levelCoins = 0;
        // The coin reward of the level (raised by the coin-reward bonus).
        int reward = 0;
        // The timed level-coin bonus runs: the coins are paid twice.
        bool doubled = false;

        Payment payment() const;
    };
    static Earnings earnings();
    // Pays what the level in play earned; nothing when it is paid already. True when it paid
    // now. Needs nothing on screen, so a win is paid whatever its panel does.
    static bool payCurrentWin();

    // Stores the payment and its marker together; nothing when `payment.level` is marked paid
    // already. True when it paid now.
    static bool pay(const Payment& payment);
    static bool isPaid(int level);
    // The continue of a won level: the next level becomes current (see
    // LevelDataStore::advanceAfterWin) and the marker goes, together. Returns the level now current.
    static int advance();
    // At launch: a paid win that was not continued is continued now. A marker of another level
    // (a damaged store) is dropped, so it cannot keep that level's win from being paid.
    static void finishPaidWin();
};

}  // namespace game
