/*
 * Keeps the board's progress in stored values and answers each question by reading them afresh;
 * only the last level's credit and a count of timed gifts live in memory. Level stars become
 * tickets, tickets become dice when the board opens, and a decided popup or owed bonus dice stay
 * stored until their claim. Changes build on the clamped getters, so a damaged count is replaced
 * by a legal one at its next write. The reset, the ticket exchange and the paying claims group
 * their writes in a settings batch, so that a payment and the mark that ends it belong together.
 */
#include "game/events/dream_board/DreamBoardRules.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/services/NotificationCenter.h"
#include "engine/services/SettingsStore.h"
#include "game/base/CountMath.h"
#include "game/base/LocalClock.h"
#include "game/base/NotificationNames.h"
#include "game/base/StoredValues.h"
#include "game/economy/CoinCounter.h"
#include "game/level/LevelDataStore.h"

namespace game {

namespace {

using Rules = DreamBoardRules;

// These three pauses are one second short because the tests ask for strictly more: 172799 lets the
// comeback die through from 172800 seconds, two full days.
constexpr int kComebackSeconds = 172799;
constexpr int kPurchaseBonusPause = 86399;
constexpr int kPlanePause = 1799;
constexpr int kComebackDice = 1;
constexpr int kPurchaseDice = 5;
constexpr int kMostStars = 3;

// Slots of the popup still to be shown.
enum PopupSlot { milestoneSlot, firstRewardSlot, payoutSlot = firstRewardSlot + 6, starsSlot, boardSlot, popupSlots };

// Held in memory only: the tickets themselves are stored, but this record of the last credit is
// gone after a restart.
Rules::Credit credit;

void postDiceAdded() { engine::NotificationCenter::instance().post(notify::kDreamDiceAdded); }

int popupSlot(int slot) { return getStoredInt(Rules::keyOf(Rules::kPopupSlotKeyFormat, slot), 0); }

}  // namespace

// Puts n into the format, so "dice_level_%d" with 2 gives "dice_level_2". The buffer holds 63
// characters and longer keys are cut, which could make two keys the same.
std::string DreamBoardRules::keyOf(const char* format, int n) {
    char key[64];
    std::snprintf(key, sizeof key, format, n);
    return key;
}

// --- stored state ---------------------------------------------------------------------------

int DreamBoardRules::diceCount() { return getStoredCount(kDiceKey, kDefaultDice); }
void DreamBoardRules::setDiceCount(int n) { setStoredInt(kDiceKey, n); }

// Posts the notice after the write, so a listener that reads the count gets the new one.
// setDiceCount posts nothing.
void DreamBoardRules::addDice(int n) {
    setStoredInt(kDiceKey, flooredSum(diceCount(), n));
    postDiceAdded();
}

int DreamBoardRules::ticketCount() { return getStoredCount(kTicketsKey, 0); }
void DreamBoardRules::addTickets(int n) { setStoredInt(kTicketsKey, flooredSum(ticketCount(), n)); }

// Counts waiting tickets as if exchanged but stores nothing: 2 dice and 25 tickets show 2 + (25 /
// 12) * 3 = 8. The product is 64-bit so that a huge ticket count can't overflow it.
int DreamBoardRules::shownDice() {
    return flooredSum(diceCount(), static_cast<int64_t>(ticketCount() / kTicketsPerExchange) * kDicePerExchange);
}

int DreamBoardRules::cycle() { return std::max(getStoredInt(kCycleKey, 1), 1); }
// Stored under the current cycle's own key, so a cycle whose key was never written starts at board
// 0.
int DreamBoardRules::board() { return std::clamp(getStoredInt(keyOf(kBoardKeyFormat, cycle()), 0), 0, kBoards - 1); }
int DreamBoardRules::oldBoard() { return std::clamp(getStoredInt(kOldBoardKey, 0), 0, kBoards - 1); }
int DreamBoardRules::marker() { return std::clamp(getStoredInt(kMarkerKey, 0), 0, kSquares - 1); }
int64_t DreamBoardRules::meterMoney() { return getStoredCount(kMoneyKey, 0); }
// Stops at 2 because the third step completes the board and is not counted as a milestone.
int DreamBoardRules::milestonesReached() {
    return std::clamp(getStoredInt(kMilestonesKey, 0), 0, kMilestones - 1);
}
int DreamBoardRules::goldStars(int board) {
    return getStoredCount(keyOf(kGoldStarsKeyFormat, std::clamp(board, 0, kBoards - 1)), 0);
}
bool DreamBoardRules::isFirstThrowDone() { return getStoredBool(kFirstThrowKey, false); }

// --- run, opening, tickets ------------------------------------------------------------------

void DreamBoardRules::reset() {
    // Read once, so that the run and the gift window are measured from the same second.
    const int now = localClockSeconds();
    engine::SettingsStore::Batch batch;
    setStoredInt(kMarkerKey, 0);
    setStoredInt(kMilestonesKey, 0);
    setStoredInt(kCycleKey, 1);
    setStoredInt(keyOf(kBoardKeyFormat, 1), 0);
    // With this flag down the next call for the board's tools makes a new set.
    setStoredBool(kToolsMadeKey, false);
    setStoredInt(kDiceKey, kDefaultDice);
    setStoredInt(kTicketsKey, 0);
    setStoredInt(kMoneyKey, 0);
    runEnd.store(clampToInt(static_cast<int64_t>(now) + kRunSeconds));
    setStoredInt(kOldBoardKey, 0);
    setStoredBool(kBoardChangeKey, false);
    setStoredInt(keyOf(kGoldStarsKeyFormat, 0), 0);
    setStoredInt(kTimedGiftEndKey, clampToInt(static_cast<int64_t>(now) + kTimedGiftSeconds));
    // What an earlier run's board still had to show belongs to a board that is gone.
    setStoredInt(kPopupKey, static_cast<int>(PopupKind::none));
}

bool DreamBoardRules::shouldShow() {
    const int64_t now = localClockSeconds();
    // More than a whole run left can only come from a changed clock or a damaged store, and counts
    // as no run.
    const int64_t left = static_cast<int64_t>(runEnd.value()) - now;
    if (left <= 0 || left > kRunSeconds) return false;
    // From 432000 down to 431986 seconds left the tickets don't matter; after that exactly 12 must
    // be waiting, so 11 or 13 don't open the board.
    if (left < kFreshRunLeast && getStoredInt(kTicketsKey, 0) != kTicketsPerExchange) return false;
    const int shown = getStoredInt(kShownKey, 0);
    // A stored 0 means the board was never shown, so no pause applies.
    return shown == 0 || now - shown > kShowPauseSeconds;
}

bool DreamBoardRules::isEventActive() {
    if (LevelDataStore::currentLevel() < kStartLevel) return false;
    // An end never stored reads as 0, which lies far in the past and gives a negative rest: not
    // active.
    const int64_t left = static_cast<int64_t>(getStoredInt(kEndTimeKey, 0)) - localClockSeconds();
    return left >= 0 && left <= kRunSeconds;
}

void DreamBoardRules::markShown() { setStoredInt(kShownKey, localClockSeconds()); }

// Trades whole dozens and keeps the remainder: 30 tickets give 6 dice and leave 6 tickets. The
// opening time is stored even when there is nothing to trade, since shouldShow measures its pause
// from it.
int DreamBoardRules::exchangeTickets() {
    const int tickets = ticketCount();
    const int added = clampToInt(static_cast<int64_t>(tickets / kTicketsPerExchange) * kDicePerExchange);
    {
        engine::SettingsStore::Batch batch;
        markShown();
        if (added == 0) return 0;
        setStoredInt(kDiceKey, flooredSum(diceCount(), added));
        setStoredInt(kTicketsKey, tickets % kTicketsPerExchange);
    }
    // Outside the block, so the batch has ended before listeners hear of the dice.
    postDiceAdded();
    return added;
}

void DreamBoardRules::creditLevelTickets(int /*level*/, int stars) {
    // Cleared before the checks, so a level that earns nothing doesn't leave the previous level's
    // credit to be shown again.
    credit = Credit{};
    // The level-complete screen shows the tickets only while a dozen is not yet waiting.
    if (remainingSeconds() < 1 || ticketCount() >= kTicketsPerExchange) return;
    // The limit is tested before adding, so the total may pass a dozen: 11 tickets and 3 stars
    // make 14, and the next level adds none until an exchange.
    credit.made = true;
    credit.before = ticketCount();
    credit.added = std::clamp(stars, 0, kMostStars);
    credit.after = flooredSum(credit.before, credit.added);
    credit.dice = diceCount();
    setStoredInt(kTicketsKey, credit.after);
}

const DreamBoardRules::Credit& DreamBoardRules::lastCredit() { return credit; }
void DreamBoardRules::forgetCredit() { credit = Credit{}; }

// --- popups still to be shown ---------------------------------------------------------------

DreamBoardRules::Popup DreamBoardRules::pendingPopup() {
    Popup popup;
    const int kind = getStoredInt(kPopupKey, 0);
    // Any other stored number reads as no popup, so the cast below meets only known kinds.
    if (kind != static_cast<int>(PopupKind::milestone) && kind != static_cast<int>(PopupKind::boardComplete))
        return popup;
    popup.kind = static_cast<PopupKind>(kind);
    popup.milestone = std::clamp(popupSlot(milestoneSlot), 1, kMilestones - 1);
    for (size_t k = 0; k < popup.rewards.size(); ++k) {
        // Each reward takes two slots, item then amount: reward 1 lies in slots 3 and 4.
        // storePopup must use the same layout, and reordering the slots would misread popups
        // already stored.
        const int item = popupSlot(firstRewardSlot + 2 * static_cast<int>(k));
        popup.rewards[k].item = static_cast<GameItem>(std::clamp(item, 0, static_cast<int>(GameItem::dreamTimedGift)));
        popup.rewards[k].amount = std::max(popupSlot(firstRewardSlot + 2 * static_cast<int>(k) + 1), 0);
    }
    popup.payoutCoins = std::max(popupSlot(payoutSlot), 0);
    // The stars are part of the payout, so they can't exceed it.
    popup.goldStars = std::clamp<int64_t>(popupSlot(starsSlot), 0, popup.payoutCoins);
    popup.board = std::clamp(popupSlot(boardSlot), 0, kBoards - 1);
    return popup;
}

// Writes the kind and ten slots without a batch of its own; the caller needs one open for them to
// be stored together.
void DreamBoardRules::storePopup(const Popup& popup) {
    setStoredInt(kPopupKey, static_cast<int>(popup.kind));
    auto slot = [](int n, int64_t value) { setStoredInt(keyOf(kPopupSlotKeyFormat, n), clampToInt(value)); };
    slot(milestoneSlot, popup.milestone);
    for (size_t k = 0; k < popup.rewards.size(); ++k) {
        slot(firstRewardSlot + 2 * static_cast<int>(k), static_cast<int>(popup.rewards[k].item));
        slot(firstRewardSlot + 2 * static_cast<int>(k) + 1, popup.rewards[k].amount);
    }
    slot(payoutSlot, popup.payoutCoins);
    slot(starsSlot, popup.goldStars);
    slot(boardSlot, popup.board);
}

// Clearing the kind is enough: pendingPopup checks it first and ignores the old slots.
void DreamBoardRules::clearPendingPopup() { setStoredInt(kPopupKey, static_cast<int>(PopupKind::none)); }

// Moves at least 1 towards the target, because 7 / 6 and 3 / 2 both round down to 1, and it also
// works downwards. A target of 10 runs 0, 1, 2, 3, 4, 7, 8, 10.
int64_t DreamBoardRules::countUpStep(int64_t shown, int64_t target) {
    const int64_t rest = target - shown;
    const int64_t size = rest < 0 ? -rest : rest;
    if (size >= 7) return shown + rest / 6;
    if (size >= 3) return shown + rest / 2;
    return target;
}

std::vector<int64_t> DreamBoardRules::countUpValues(int64_t target) {
    // Starts with 0, so a target of 0 gives that single value and the loop never runs.
    std::vector<int64_t> values{0};
    while (values.back() != target) values.push_back(countUpStep(values.back(), target));
    return values;
}

// --- gifts, bonus dice, plane, guides -------------------------------------------------------

bool DreamBoardRules::noteBoardShown() {
    const int64_t now = localClockSeconds();
    // The default is now, so the very first showing is not taken for a comeback.
    const int64_t last = getStoredInt(kViewShownKey, static_cast<int>(now));
    engine::SettingsStore::Batch batch;
    if (now - last > kComebackSeconds && bonusDiceOwed() < kComebackDice) setStoredInt(kBonusDiceKey, kComebackDice);
    setStoredInt(kViewShownKey, static_cast<int>(now));
    return bonusDiceOwed() > 0;
}

bool DreamBoardRules::notePackBought() {
    const int64_t now = localClockSeconds();
    if (now - getStoredInt(kFirstBuyKey, 0) <= kPurchaseBonusPause) return false;
    engine::SettingsStore::Batch batch;
    // Takes the larger, not the sum: a comeback die already owed becomes 5 dice, not 6.
    setStoredInt(kBonusDiceKey, std::max(bonusDiceOwed(), kPurchaseDice));
    setStoredInt(kFirstBuyKey, static_cast<int>(now));
    return true;
}

int DreamBoardRules::bonusDiceOwed() { return std::clamp(getStoredInt(kBonusDiceKey, 0), 0, kPurchaseDice); }

int DreamBoardRules::claimBonusDice() {
    const int owed = bonusDiceOwed();
    if (owed == 0) return 0;
    // Paying and clearing share the batch; a second claim finds nothing owed and returns 0.
    engine::SettingsStore::Batch batch;
    setStoredInt(kDiceKey, flooredSum(diceCount(), owed));
    setStoredInt(kBonusDiceKey, 0);
    return owed;
}

bool DreamBoardRules::takePlaneFlight() {
    const int64_t now = localClockSeconds();
    // The plane stays away for a day after a purchase that earned bonus dice, as both read the
    // same stored time.
    if (now - getStoredInt(kFirstBuyKey, 0) <= kPurchaseBonusPause) return false;
    if (now - getStoredInt(kPlaneKey, 0) <= kPlanePause) return false;
    setStoredInt(kPlaneKey, static_cast<int>(now));
    return true;
}

bool DreamBoardRules::isThrowGuideShown() { return getStoredBool(kThrowGuideKey, false); }
int DreamBoardRules::throwPresses() { return getStoredCount(kThrowPressesKey, 0); }

void DreamBoardRules::notePress() {
    engine::SettingsStore::Batch batch;
    setStoredInt(kThrowPressesKey, flooredSum(throwPresses(), 1));
    setStoredBool(kThrowGuideKey, true);
}

// The first-throw tips follow the stored first throw, so a board closed mid-walk still shows
// them at its next opening.
bool DreamBoardRules::areFirstThrowTipsDue() {
    return isFirstThrowDone() && !getStoredBool(kFirstThrowTipsKey, false);
}
void DreamBoardRules::markFirstThrowTipsSeen() { setStoredBool(kFirstThrowTipsKey, true); }

// --- map ------------------------------------------------------------------------------------

DreamBoardRules::MapView DreamBoardRules::mapView() {
    MapView view;
    view.cycle = cycle();
    view.board = board();
    view.oldBoard = oldBoard();
    view.boardChange = getStoredBool(kBoardChangeKey, false);
    // A cycle just finished shows every board completed while the first one unlocks again.
    const bool cycleDone = view.boardChange && view.board == 0;
    for (int i = 0; i < kBoards; ++i) {
        // Later tests override earlier ones, so the current board wins. Board 2 gives completed,
        // completed, current, locked, locked; a finished cycle gives current and four completed.
        BoardLook look = i < view.board ? BoardLook::completed : BoardLook::locked;
        if (cycleDone && i > 0) look = BoardLook::completed;
        if (i == view.board) look = BoardLook::current;
        view.looks[static_cast<size_t>(i)] = look;
    }
    return view;
}

void DreamBoardRules::markBoardChangeShown() { setStoredBool(kBoardChangeKey, false); }
bool DreamBoardRules::isMapSeen() { return getStoredBool(kLevelGuideKey, false); }
// The lobby icon reads this same key, so from here on its tap opens the board instead of the map.
void DreamBoardRules::markMapSeen() { setStoredBool(kLevelGuideKey, true); }

int DreamBoardRules::claimAllBoardsReward() {
    if (!getStoredBool(kAllBoardsKey, false)) return 0;
    engine::SettingsStore::Batch batch;
    setStoredBool(kAllBoardsKey, false);
    CoinCounter::addCount(kAllBoardsCoins);
    return kAllBoardsCoins;
}

// Touches memory only; the stored run, dice and popups stay as they are.
void DreamBoardRules::resetStatics() {
    forgetCredit();
    timedGiftsGiven = 0;
}

}  // namespace game
