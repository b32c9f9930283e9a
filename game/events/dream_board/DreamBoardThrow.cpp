// The dream board's throw: the dice, the marker's jumps, the money of every step, the landing's
// reward, the timed gift and the milestone the meter reaches, all decided and stored at once.
#include <algorithm>
#include <array>
#include <numeric>

#include "engine/services/SettingsStore.h"
#include "game/base/BoundedDraw.h"
#include "game/base/CountMath.h"
#include "game/base/LocalClock.h"
#include "game/base/StoredValues.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/events/dream_board/DreamBoardRules.h"
#include "game/level/LevelDataStore.h"

namespace game {

namespace {

using Rules = DreamBoardRules;
using G = GameItem;
using Landing = Rules::Landing;

constexpr int kFaces = 6;
// 2 + 4 walks a player at index 0 to square 6, where slot 1 of the first board's tools holds the
// small money. Changing either die, or that tool table, breaks the match.
constexpr int kFirstDie1 = 2;
constexpr int kFirstDie2 = 4;
// A step pays 11 plus a draw below 9, so 11..19. Twelve steps and the large money square give at
// most 12 x 19 + 400 = 628, less than the smallest milestone step of 800, so one throw cannot by
// itself earn two milestones.
constexpr int kStepMoneyLeast = 11;
constexpr int kStepMoneySpread = 9;
constexpr int kTimedGiftLevelAbove = 30;

// Read in two ways: the timed gift walks it in order, the random gift draws from it. Reordering
// changes the sequence of timed gifts.
constexpr std::array<G, 15> kGiftItems{G::wildBubble,        G::plusFiveBubbles,   G::undo,
                                       G::preLevelBoosterA,  G::preLevelBoosterB,  G::preLevelBoosterC,
                                       G::preLevelBoosterD,  G::unlimitedBoosterA, G::unlimitedBoosterB,
                                       G::unlimitedBoosterC, G::unlimitedBoosterD, G::coins,
                                       G::jackpotDrops,      G::dreamGoldStars,    G::dreamBoardDice};
// None of these squares appears in a row of kToolSquares, so a timed gift does not cover a tool of
// the tables.
constexpr std::array<int, 14> kTimedGiftSquares{3, 5, 7, 8, 10, 11, 13, 15, 16, 18, 20, 21, 23, 28};
constexpr std::array<G, 13> kMilestoneItems{G::wildBubble,        G::plusFiveBubbles,   G::undo,
                                            G::preLevelBoosterA,  G::preLevelBoosterB,  G::preLevelBoosterC,
                                            G::preLevelBoosterD,  G::unlimitedBoosterA, G::unlimitedBoosterB,
                                            G::unlimitedBoosterC, G::unlimitedBoosterD, G::coins,
                                            G::jackpotDrops};
constexpr int kMilestoneStars = 1500;
constexpr int kMilestoneCoins = 2000;

// Relies on the unlimited boosters A to D being consecutive in GameItem; another item between them
// would be counted in minutes.
bool isMinutes(G item) { return item >= G::unlimitedBoosterA && item <= G::unlimitedBoosterD; }

// Minutes 10..15 of a timed booster, else `least` + 100 x 0..25 of coins and stars, else `other`.
int giftAmount(G item, int least, int other, const std::function<int()>& draw) {
    if (isMinutes(item)) return 10 + drawBelow(draw, 6);
    // A least of 1000 gives 1000..3500 in hundreds, and 2000 gives 2000..4500.
    if (item == G::coins || item == G::dreamGoldStars) return least + 100 * drawBelow(draw, 26);
    return other;
}

void addGoldStars(int board, int64_t stars) {
    const std::string key = Rules::keyOf(Rules::kGoldStarsKeyFormat, board);
    setStoredInt(key, flooredSum(Rules::goldStars(board), stars));
}

// Unlike LayerDreamBoard::addDice this posts no notice. The throw is decided before the board sets
// busy_, so an observer told here could refresh the view to the landing before the walk is shown.
void addDiceQuietly(int n) { setStoredInt(Rules::kDiceKey, flooredSum(Rules::diceCount(), n)); }

// Grants a reward inside the caller's batch: the board keeps its stars and dice itself, coins go
// to the balance, everything else through the inventory (minutes for the timed boosters).
void grant(const Rules::Reward& reward, int board) {
    switch (reward.item) {
        case G::dreamGoldStars: addGoldStars(board, reward.amount); return;
        case G::dreamBoardDice: addDiceQuietly(reward.amount); return;
        case G::coins:
        case G::coinBag: CoinCounter::addCount(reward.amount); return;
        default: ItemInventory::addCount(reward.item, reward.amount); return;
    }
}

Landing landingOf(G item) {
    switch (item) {
        case G::coins:
        case G::coinBag: return Landing::coins;
        case G::dreamGoldStars: return Landing::goldStars;
        case G::dreamBoardDice: return Landing::dice;
        case G::dreamMoneySmall:
        case G::dreamMoneyLarge: return Landing::money;
        case G::dreamRandomGift: return Landing::randomGift;
        default: return Landing::item;
    }
}

// The remainder of a negative draw is negative in C++, hence the second step: -1 gives -1, then 5,
// then face 6. A draw of 6 gives face 1.
int dieOf(int number) { return (number % kFaces + kFaces) % kFaces + 1; }

}  // namespace

// The parts of a throw that reach the class's private records.
struct DreamBoardThrowing {
    // The item follows a rotating counter that wraps from entry 14 to 0; chance touches the amount
    // alone. Coins and stars start from 1000 here, against 2000 for the random gift.
    static Rules::Reward nextTimedGift(const std::function<int()>& draw) {
        const G item = kGiftItems[static_cast<size_t>(Rules::timedGiftsGiven % static_cast<int>(kGiftItems.size()))];
        Rules::timedGiftsGiven = (Rules::timedGiftsGiven + 1) % static_cast<int>(kGiftItems.size());
        return {item, giftAmount(item, 1000, 1, draw)};
    }

    // The meter's next milestone, when the money reached it: its rewards are drawn, paid and
    // kept for the popup; the third completes the board and moves on to the next.
    static Rules::Milestone checkMilestone(int64_t money, int board, const std::function<int()>& draw) {
        // The threshold is a multiple of the board's step: with 800 and one milestone reached, the
        // next needs 1600. One call takes at most one milestone.
        const int reached = Rules::milestonesReached();
        if (money < static_cast<int64_t>(Rules::moneyStep(board)) * (reached + 1)) return Rules::Milestone::none;
        Rules::Popup popup;
        if (reached + 1 < Rules::kMilestones) {
            popup.kind = Rules::PopupKind::milestone;
            popup.milestone = reached + 1;
            const G item = kMilestoneItems[static_cast<size_t>(drawBelow(draw, static_cast<int>(kMilestoneItems.size())))];
            const int dice = drawBelow(draw, 2) + 1;
            int amount = drawBelow(draw, 2) + 1;
            if (isMinutes(item)) amount = drawBelow(draw, 6) + 10;
            if (item == G::coins) amount = kMilestoneCoins;
            popup.rewards = {{{G::dreamGoldStars, kMilestoneStars}, {G::dreamBoardDice, dice}, {item, amount}}};
            for (const Rules::Reward& reward : popup.rewards) grant(reward, board);
            setStoredInt(Rules::kMilestonesKey, reached + 1);
        } else {
            popup.kind = Rules::PopupKind::boardComplete;
            popup.board = board;
            popup.goldStars = Rules::goldStars(board);
            // Stars turn into coins one for one: board 0 with 3000 stars pays 12000 + 3000 =
            // 15000.
            popup.payoutCoins = Rules::completionCoins(board) + popup.goldStars;
            CoinCounter::addCount(clampToInt(popup.payoutCoins));
            advanceBoard(board);
        }
        // Stored in the caller's batch with the payout, because the board layer opens its popup
        // from this record and not from the throw's result.
        Rules::storePopup(popup);
        clearTimedGiftUnlessRunning();
        return popup.kind == Rules::PopupKind::milestone ? Rules::Milestone::reward : Rules::Milestone::boardComplete;
    }

    // Money beyond the last milestone is not carried over. Clearing the tools mark makes the next
    // tools() call lay out the new board.
    static void advanceBoard(int board) {
        int next = board + 1;
        int cycle = Rules::cycle();
        setStoredInt(Rules::kMilestonesKey, 0);
        setStoredInt(Rules::kMoneyKey, 0);
        setStoredBool(Rules::kToolsMadeKey, false);
        setStoredInt(Rules::kOldBoardKey, board);
        setStoredBool(Rules::kBoardChangeKey, true);
        // Past board 4 comes board 0 of the next cycle. The local cycle must be raised here,
        // because the board number is stored below under a key made from it.
        if (next >= Rules::kBoards) {
            next = 0;
            cycle = cycle + 1;
            setStoredInt(Rules::kCycleKey, cycle);
            setStoredBool(Rules::kAllBoardsKey, true);
        }
        // The stars key names the board but not the cycle, so without this a board met again would
        // begin with the stars of its last round.
        setStoredInt(Rules::keyOf(Rules::kGoldStarsKeyFormat, next), 0);
        setStoredInt(Rules::keyOf(Rules::kBoardKeyFormat, cycle), next);
    }

    // A milestone lets a new timed gift come at the next landing, unless one still counts down.
    static void clearTimedGiftUnlessRunning() {
        // A gift taken in this same throw counts as not running, so it is cleared too; one just
        // placed keeps its countdown.
        if (Rules::isTimedGiftRunning()) return;
        setStoredInt(Rules::kTimedGiftEndKey, 0);
        setStoredBool(Rules::kTimedGiftPlacedKey, false);
        setStoredBool(Rules::kTimedGiftTakenKey, false);
    }
};

// An index outside 0..29 is clamped and negative steps count as 0. The sum is 64-bit, so a huge
// step count cannot overflow. Index 28 and 4 steps give 32 % 30 = 2.
int DreamBoardRules::indexAfter(int index, int steps) {
    const int64_t at = (static_cast<int64_t>(std::clamp(index, 0, kSquares - 1)) + std::max(steps, 0)) % kSquares;
    return static_cast<int>(at);
}

int DreamBoardRules::squareOf(int index) {
    const int at = indexAfter(index, 0);
    return at == 0 ? kSquares : at;
}

// Sums of 2 and 3 both give 1.7 seconds, then each further pip adds 0.2: the fixed first throw of
// 6 takes 2.3, a double six 3.5.
float DreamBoardRules::Throw::diceSeconds() const {
    const int sum = die1 + die2;
    const int k = sum >= 4 ? sum - 2 : 1;
    return 1.5f + 0.2f * static_cast<float>(k);
}

// Reading may write: when no end is stored, or the last one passed at least kTimedGiftSeconds ago,
// this starts a new countdown and returns its full length. Between the end and that moment it
// returns -1. isTimedGiftRunning looks without starting one.
int DreamBoardRules::timedGiftSecondsLeft() {
    if (LevelDataStore::currentLevel() <= kTimedGiftLevelAbove) return -1;
    const int64_t now = localClockSeconds();
    const int64_t end = getStoredInt(kTimedGiftEndKey, 0);
    if (end != 0 && now - end < kTimedGiftSeconds) {
        if (now >= end) return -1;
        return end - now <= kTimedGiftSeconds ? static_cast<int>(end - now) : -1;
    }
    setStoredInt(kTimedGiftEndKey, clampToInt(now + kTimedGiftSeconds));
    return kTimedGiftSeconds;
}

int DreamBoardRules::timedGiftSquare() {
    if (!getStoredBool(kTimedGiftPlacedKey, false) || getStoredBool(kTimedGiftTakenKey, false)) return kNoSquare;
    const int square = getStoredInt(kTimedGiftSquareKey, 0);
    // A square the gift never takes (a tool's, or off the track) reads as its first square.
    const bool known = std::find(kTimedGiftSquares.begin(), kTimedGiftSquares.end(), square) != kTimedGiftSquares.end();
    return known ? square : kTimedGiftSquares.front();
}

bool DreamBoardRules::isTimedGiftRunning() {
    if (timedGiftSquare() == kNoSquare || LevelDataStore::currentLevel() <= kTimedGiftLevelAbove) return false;
    const int64_t left = static_cast<int64_t>(getStoredInt(kTimedGiftEndKey, 0)) - localClockSeconds();
    return left > 0 && left <= kTimedGiftSeconds;
}

DreamBoardRules::Throw DreamBoardRules::throwDice(const std::function<int()>& draw) {
    Throw t;
    const int dice = diceCount();
    if (dice < 1) return t;
    // The board's tools stand before the first throw marks the player as having thrown.
    const std::vector<Tool> standing = tools(draw);
    // Kept from before the milestone check, which can move the stored board on; the landing's
    // reward belongs to the board thrown on.
    const int current = board();

    engine::SettingsStore::Batch batch;
    t.thrown = true;
    setStoredInt(kDiceKey, dice - 1);
    const int r1 = draw();
    const int r2 = draw();
    t.firstThrow = !isFirstThrowDone();
    t.die1 = t.firstThrow ? kFirstDie1 : dieOf(r1);
    t.die2 = t.firstThrow ? kFirstDie2 : dieOf(r2);
    if (t.firstThrow) setStoredBool(kFirstThrowKey, true);

    t.fromIndex = marker();
    int index = t.fromIndex;
    // Squares and money grow together, one entry per pip, and the layer reads them by the same
    // index. At least two steps are walked, so squares.back() below has an element.
    for (int step = 0; step < t.die1 + t.die2; ++step) {
        index = indexAfter(index, 1);
        t.squares.push_back(squareOf(index));
        t.stepMoney.push_back(kStepMoneyLeast + drawBelow(draw, kStepMoneySpread));
    }
    t.endIndex = index;
    t.landingSquare = t.squares.back();
    setStoredInt(kMarkerKey, index);

    int64_t money = std::accumulate(t.stepMoney.begin(), t.stepMoney.end(), int64_t{0});
    // Judged before a new gift may be placed below, so a gift drawn onto this very square waits
    // for a later landing.
    const bool giftHere = isTimedGiftRunning() && timedGiftSquare() == t.landingSquare;
    if (!giftHere) t.toolSlot = toolSlotAt(standing, t.landingSquare);
    // The placed mark is tested first because timedGiftSecondsLeft may start a countdown; a full
    // length returned means one has just begun.
    if (!getStoredBool(kTimedGiftPlacedKey, false) && timedGiftSecondsLeft() == kTimedGiftSeconds) {
        t.timedGiftPlaced = kTimedGiftSquares[static_cast<size_t>(drawBelow(draw, static_cast<int>(kTimedGiftSquares.size())))];
        setStoredInt(kTimedGiftSquareKey, t.timedGiftPlaced);
        setStoredBool(kTimedGiftPlacedKey, true);
    }
    if (giftHere) {
        t.landing = Landing::timedGift;
        t.reward = DreamBoardThrowing::nextTimedGift(draw);
        setStoredBool(kTimedGiftTakenKey, true);
        grant(t.reward, current);
    } else if (t.toolSlot != kNoSlot) {
        const G item = standing[static_cast<size_t>(t.toolSlot)].item;
        t.landing = landingOf(item);
        t.reward = {item, toolAmount(item)};
        if (t.landing == Landing::randomGift) {
            const G giftItem = kGiftItems[static_cast<size_t>(drawBelow(draw, static_cast<int>(kGiftItems.size())))];
            const int second = draw();
            t.reward = {giftItem, giftAmount(giftItem, 2000, 1 + drawBelow([second] { return second; }, 2), draw)};
        }
        if (t.landing == Landing::money)
            money += t.reward.amount;
        else
            grant(t.reward, current);
    }

    t.moneyBefore = meterMoney();
    t.moneyAfter = t.moneyBefore + money;
    // Must precede the milestone check: completing a board sets the meter to 0, and a later write
    // would put the old board's money on the new one.
    setStoredInt(kMoneyKey, clampToInt(t.moneyAfter));
    t.milestone = DreamBoardThrowing::checkMilestone(t.moneyAfter, current, draw);
    // Read again because the landing or the milestone may have paid dice, even after the last one
    // was thrown.
    t.diceAfter = diceCount();
    t.shopDue = t.milestone == Milestone::none && t.diceAfter <= 0;
    return t;
}

}  // namespace game
