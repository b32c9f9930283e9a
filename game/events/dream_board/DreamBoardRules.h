#pragma once
// The dream board's run, its stored state and every rule of it, on the stored values alone (no
// layer on screen). One key per value (the key names below are what stored games hold). Every
// value is clamped on read: the board is 0..4, the marker 0..29, counts never negative, a tool's
// square 1..30, so a damaged store reads as a real board with the marker on one of its squares.
//
// Each grant is decided when the player acts and stored in one batch with what marks it paid:
// a throw stores the spent die, the marker's last square, the meter's money of every step and
// of a money square, the landing's reward (a tool, the random gift, the timed gift), and a
// milestone reached with its three rewards or the board's completion with its payout and the
// move to the next board, all at once. The layers only show that stored outcome: the dice, the
// marker's walk, the money flights and the popups. A popup still to be shown is kept under its
// own key (pendingPopup) so that a board reopened after a close or a kill shows it again, and
// its claim only clears that mark. The all-boards prize is paid with its flag cleared; a bonus
// die owed is kept until its claim pays it.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/base/GameItem.h"
#include "game/base/TimedRun.h"

namespace game {

class DreamBoardRules : public TimedRun<DreamBoardRules> {
public:
    // --- run ----------------------------------------------------------------------------------
    static constexpr const char* kEndTimeKey = "dream_endTime";
    static constexpr int kRunSeconds = 432000;
    static constexpr int kStartLevel = 31;
    static constexpr int kCooldownSeconds = 518400;
    // The lobby opens the board by itself in the run's first 15 seconds ...
    static constexpr int kFreshRunLeast = 431986;
    // ... or with exactly one exchange of tickets waiting; never twice within this many seconds.
    static constexpr int kShowPauseSeconds = 1020;

    // --- keys ---------------------------------------------------------------------------------
    static constexpr const char* kTicketsKey = "dream_ticket";
    static constexpr const char* kDiceKey = "dice_count";
    static constexpr const char* kCycleKey = "dice_index";
    static constexpr const char* kBoardKeyFormat = "dice_level_%d";  // of a cycle
    static constexpr const char* kOldBoardKey = "dice_level_old";
    static constexpr const char* kBoardChangeKey = "showDiceLevelAni";
    static constexpr const char* kAllBoardsKey = "bCompleteAllBoards";
    static constexpr const char* kGoldStarsKeyFormat = "gold_star_%d";  // of a board
    static constexpr const char* kMoneyKey = "collect_money";
    static constexpr const char* kMilestonesKey = "show_reward_times";
    static constexpr const char* kMarkerKey = "m_arrowIndex";
    static constexpr const char* kToolsMadeKey = "initDeamData";
    static constexpr const char* kToolItemKeyFormat = "show_dash_tool_%d";
    static constexpr const char* kToolSquareKeyFormat = "show_dash_tool_pos_%d";
    static constexpr const char* kFirstThrowKey = "firstDashTool";
    static constexpr const char* kTimedGiftSquareKey = "timeGiftPos";
    static constexpr const char* kTimedGiftEndKey = "giftTime_endTime";
    static constexpr const char* kTimedGiftPlacedKey = "showGiftTime";
    static constexpr const char* kTimedGiftTakenKey = "getGiftTime";
    static constexpr const char* kShownKey = "dream_showtime";
    static constexpr const char* kViewShownKey = "intervalTime";
    static constexpr const char* kFirstBuyKey = "intervalFirstBuyTime";
    static constexpr const char* kPlaneKey = "intervalFlyTime";
    static constexpr const char* kLevelGuideKey = "showDreamDashLevelGuide";
    static constexpr const char* kThrowGuideKey = "showDreamDashGuide";
    static constexpr const char* kThrowPressesKey = "showDiceGuideTimes";
    // Kept here so that a close or a kill never loses what was decided but not yet shown.
    static constexpr const char* kBonusDiceKey = "dream_bonus_dice";
    static constexpr const char* kPopupKey = "dream_popup";
    static constexpr const char* kPopupSlotKeyFormat = "dream_popup_%d";
    // The key of a "%d" format with n in its place.
    static std::string keyOf(const char* format, int n);

    // --- board --------------------------------------------------------------------------------
    static constexpr int kSquares = 30;
    static constexpr int kBoards = 5;
    static constexpr int kMilestones = 3;
    static constexpr int kMostTools = 12;
    static constexpr int kDefaultDice = 3;
    static constexpr int kTicketsPerExchange = 12;
    static constexpr int kDicePerExchange = 3;
    static constexpr int kAllBoardsCoins = 60000;
    static constexpr int kNoSlot = -1;
    static constexpr int kNoSquare = 0;

    // The meter's step of a board (the milestones lie at one, two and three steps), the coins a
    // completed board pays before its gold stars, and how many tools it holds; board clamped.
    static int moneyStep(int board);
    static int completionCoins(int board);
    static int toolCount(int board);
    // The squares 1..30 of a board's tool slots, in slot order.
    static std::vector<int> toolSquares(int board);
    // The amount a tool pays (and its icon shows): 4000 coins, 1500 stars, 2000 coin bag, 200 or
    // 400 money, else 1.
    static int toolAmount(GameItem item);

    // --- stored state -------------------------------------------------------------------------
    static int diceCount();
    // "dice_count" = n as it is (a bought pack's dice); a negative count reads as none.
    static void setDiceCount(int n);
    // Adds n (never below 0) and posts "add_dice_num", also when nothing changed.
    static void addDice(int n);
    static int ticketCount();
    static void addTickets(int n);
    // Dice shown outside the board: the held ones and three per twelve waiting tickets.
    static int shownDice();
    static int cycle();     // from 1
    static int board();     // 0..4 of the current cycle
    static int oldBoard();  // the board completed last, 0..4
    static int marker();    // the marker's index 0..29 (index 0 is the start, square 30)
    static int64_t meterMoney();
    static int milestonesReached();  // 0..2 on the current board
    static int goldStars(int board);
    static bool isFirstThrowDone();

    // --- run, opening, tickets ----------------------------------------------------------------
    // A new run: marker 0, cycle 1 board 0, dice 3, no tickets, empty meter, no milestones, the
    // tools made anew, board 0's stars cleared and a timed-gift window of 600 s running.
    static void reset();
    static bool shouldShow();
    static void markShown();
    // Above level 30 with the stored end at most one run ahead (0 seconds left included).
    static bool isEventActive();
    // At the board's opening: every twelve tickets become three dice, and the opening time is
    // stored; answers the dice added.
    static int exchangeTickets();
    // A won level, inside the win's batch: its stars become tickets while the run lasts.
    struct Credit {
        bool made = false;
        int before = 0;
        int added = 0;
        int after = 0;
        int dice = 0;
    };
    static void creditLevelTickets(int level, int stars);
    static const Credit& lastCredit();
    static void forgetCredit();

    // --- tools --------------------------------------------------------------------------------
    struct Tool {
        GameItem item = GameItem::wildBubble;
        int square = kNoSquare;  // 1..30
    };
    // The current board's tools, made first (and stored) when the board has none yet.
    static std::vector<Tool> tools(const std::function<int()>& draw);
    // The stored tools of the current board, made or not (slots read as their defaults).
    static std::vector<Tool> storedTools();
    // The slot whose tool stands on `square` (the last one when several do), else kNoSlot.
    static int toolSlotAt(const std::vector<Tool>& tools, int square);

    // --- timed gift ---------------------------------------------------------------------------
    static constexpr int kTimedGiftSeconds = 600;
    // Seconds left of the timed-gift window; -1 below level 31 or in the 600 s after a window;
    // 600 when a new window has just started (and stored).
    static int timedGiftSecondsLeft();
    // The square the gift stands on while it is placed and not taken (kNoSquare otherwise).
    static int timedGiftSquare();
    // Whether the placed gift still counts down (placed, not taken, window running).
    static bool isTimedGiftRunning();

    // --- throw --------------------------------------------------------------------------------
    struct Reward {
        GameItem item = GameItem::coins;
        int amount = 0;
    };
    // What the landing square gave.
    enum class Landing { nothing, item, coins, goldStars, dice, money, randomGift, timedGift };
    // What the throw opens after its last money flight.
    enum class Milestone { none, reward, boardComplete };
    struct Throw {
        bool thrown = false;
        bool firstThrow = false;
        int die1 = 0;
        int die2 = 0;
        int fromIndex = 0;
        // The square (1..30) of each jump in order, and the money each step sends to the meter.
        std::vector<int> squares;
        std::vector<int> stepMoney;
        int landingSquare = kNoSquare;
        int endIndex = 0;
        int toolSlot = kNoSlot;
        Landing landing = Landing::nothing;
        // The landing's reward (a tool's, the random or the timed gift's); money squares send
        // theirs to the meter as one more flight.
        Reward reward;
        int64_t moneyBefore = 0;
        int64_t moneyAfter = 0;
        // The timed gift placed on this landing (its square), kNoSquare for none.
        int timedGiftPlaced = kNoSquare;
        Milestone milestone = Milestone::none;
        int diceAfter = 0;
        // No milestone and no die left: the dice shop opens after the last flight.
        bool shopDue = false;
        int stepCount() const { return static_cast<int>(squares.size()); }
        // How long the dice stay on screen (1.7 s for sums 2 and 3, 1.9 s for 4 up to 3.5 s).
        float diceSeconds() const;
    };
    // Spends a die and stores the whole move and every reward it decides in one batch; nothing
    // changes without a die. `draw` gives the random numbers (the shared pool in the game).
    static Throw throwDice(const std::function<int()>& draw);
    // The marker index `steps` jumps after `index`, and the square (1..30) of an index.
    static int indexAfter(int index, int steps);
    static int squareOf(int index);

    // --- popups still to be shown -------------------------------------------------------------
    enum class PopupKind { none = 0, milestone = 1, boardComplete = 2 };
    struct Popup {
        PopupKind kind = PopupKind::none;
        // The milestone reached (1 or 2) for a milestone popup.
        int milestone = 0;
        // Milestone: gold stars, dice, an item. Completion: the coins paid and the stars in them.
        std::array<Reward, 3> rewards{};
        int64_t payoutCoins = 0;
        int64_t goldStars = 0;
        // The board that was completed (completion only).
        int board = 0;
    };
    static Popup pendingPopup();
    // The popup was shown and claimed: forget it (everything in it was paid when decided).
    static void clearPendingPopup();
    // The completion popup's coin count-up: the next number after `shown` on the way to
    // `target` (a sixth of the rest from 7 on, half below, then the target itself).
    static int64_t countUpStep(int64_t shown, int64_t target);
    // Every number the count-up shows from 0 to `target`, the target last.
    static std::vector<int64_t> countUpValues(int64_t target);

    // --- gifts, bonus dice, plane, guides -----------------------------------------------------
    // The board view was shown: a comeback after more than two days owes one bonus die (when
    // nothing larger is owed); answers whether a bonus is owed now. Stores the view's time.
    static bool noteBoardShown();
    // A dice pack's popup closed: the first purchase of a day owes five bonus dice.
    static bool notePackBought();
    static int bonusDiceOwed();
    // Pays the owed bonus dice with the mark cleared in one batch; answers the dice (0: none).
    static int claimBonusDice();
    // Whether the plane crosses the board on this showing; when it does its time is stored.
    static bool takePlaneFlight();
    static bool isThrowGuideShown();
    static int throwPresses();
    // One press of the throw button: counts it and marks the first-throw guide shown.
    static void notePress();
    // The first-throw tips: due once the first throw is stored, until they have been seen.
    static constexpr const char* kFirstThrowTipsKey = "dreamFirstThrowTipsSeen";
    static bool areFirstThrowTipsDue();
    static void markFirstThrowTipsSeen();

    // --- map ----------------------------------------------------------------------------------
    enum class BoardLook { locked, current, completed };
    struct MapView {
        int cycle = 1;
        int board = 0;
        int oldBoard = 0;
        // The unlock of `board` is to play (after `oldBoard`'s completion).
        bool boardChange = false;
        std::array<BoardLook, kBoards> looks{};
    };
    static MapView mapView();
    // The map played the board change: clears its flag.
    static void markBoardChangeShown();
    static bool isMapSeen();
    static void markMapSeen();
    // A completed cycle's 60000 coins, paid once with the flag cleared in one batch; 0 when
    // none is due.
    static int claimAllBoardsReward();

    // The process statics (timed-gift order, last credit) back to their start.
    static void resetStatics();

private:
    static void storePopup(const Popup& popup);
    // Timed gifts given in this process: their items follow the gift list in turn.
    static inline int timedGiftsGiven = 0;
    friend struct DreamBoardThrowing;
};

}  // namespace game
