/*
 * Runs a climb as a small state machine on stored values, which the queries read afresh and clamp.
 * startClimb sets floor 0, pick raises the floor or sets the caught flag, revive clears that flag,
 * and giveUp and collect go back to kNoFloor with zeroed counts. Each of these five checks the
 * state first and opens its batch before its first write. The ticket credit of a won level is kept
 * in memory only: creditLevelTicket sets it and forgetCredit clears it.
 */
#include "game/events/shell_tower/ShellTowerRules.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/NotificationCenter.h"
#include "engine/services/SettingsStore.h"
#include "game/base/BoundedDraw.h"
#include "game/base/ConfigList.h"
#include "game/base/CountMath.h"
#include "game/base/LocalClock.h"
#include "game/base/NotificationNames.h"
#include "game/base/StoredValues.h"
#include "game/economy/CoinCounter.h"

namespace game {

namespace {

using Rules = ShellTowerRules;
using Table = ShellTowerTable;

Rules::Credit credit;

// A stored text shorter than this cannot hold thirteen counts and reads as none.
constexpr size_t kShortestRewardsText = 23;

// The % operator keeps the sign of the dividend: -3 % 10 is -3, which this turns into 7.
int positiveRemainder(int value, int modulo) { return (value % modulo + modulo) % modulo; }

// With nothing stored the tickets read as full, so such a player's refill price is 0.
int storedTickets() { return getStoredInt(Rules::kTicketsKey, Rules::kFullTickets); }

// What a climb's start, a collect and a give-up leave besides the counts.
void writeClimb(int floor) {
    setStoredInt(Rules::kTicketsKey, 0);
    setStoredInt(Rules::kFloorKey, floor);
    setStoredInt(Rules::kGhostFloorKey, Rules::kNoFloor);
    setStoredInt(Rules::kRevivesKey, 0);
    setStoredBool(Rules::kCaughtKey, false);
}

void endClimb() {
    writeClimb(Rules::kNoFloor);
    Rules::saveRewards(Rules::Counts{});
}

// The top floor counts as climbing, so collect and giveUp work there; pick rules it out with a
// test of its own.
bool isClimbing(int floor) { return floor >= 0; }

void openCoinStore() { engine::NotificationCenter::instance().post(notify::kOpenCoinStore); }

// The content of one shell: a reward kind, drawn in the order the tower always drew it.
int drawContent(const std::function<int()>& draw, int clockSeconds) {
    // The order of the draws matters, since they share one source. The percentage below is drawn
    // before the clock is tested, so it is used up in both halves of the ten seconds; swapping the
    // two tests would shift the later draws.
    int kind = drawBelow(draw, Table::kKinds);
    // A timed booster in a quarter of the draws during the first half of every ten seconds.
    if (drawBelow(draw, 100) <= 24 && positiveRemainder(clockSeconds, 10) <= 4) kind = drawBelow(draw, 4) + 9;
    // The commonest boosters give way to the pre-level ones half of the time.
    if ((kind == 12 || kind == 7) && drawBelow(draw, 100) <= 49) kind = drawBelow(draw, 4) + 2;
    return kind;
}

}  // namespace

bool ShellTowerRules::shouldShow() {
    const int64_t shown = getStoredInt(kShownKey, 0);
    const int now = localClockSeconds();
    const int64_t left = static_cast<int64_t>(runEnd.value()) - now;
    // Fresh means 259186 to 259200 seconds left. A fresh run may open with few tickets; later in
    // the run the stored tickets must be full.
    const bool freshRun = left >= kRunSeconds - kFreshRunSeconds && left <= kRunSeconds;
    if (!freshRun) {
        if (left <= 0 || left > kRunSeconds) return false;
        if (storedTickets() < kFullTickets) return false;
    }
    // Shown at second 1000, it is due again from 1901 on, as the interval must be exceeded.
    return shown == 0 || now - shown > kShowIntervalSeconds;
}

void ShellTowerRules::markShown() { setStoredInt(kShownKey, localClockSeconds()); }

void ShellTowerRules::resetEventProgress() {
    engine::SettingsStore::Batch batch;
    writeClimb(kNoFloor);
}

int ShellTowerRules::ticketCount() { return std::clamp(storedTickets(), 0, kFullTickets); }

// The cap applies before the sum, so the stored value may pass ten: 10 + 3 stores 13, ticketCount
// reads 10, and the next call starts again from 10.
void ShellTowerRules::addTickets(int n) {
    setStoredInt(kTicketsKey, flooredSum(std::min(storedTickets(), kFullTickets), n));
}

int ShellTowerRules::currentFloor() { return std::clamp(getStoredInt(kFloorKey, kNoFloor), kNoFloor, kTopFloor); }
int ShellTowerRules::ghostFloor() { return std::clamp(getStoredInt(kGhostFloorKey, kNoFloor), kNoFloor, kTopFloor); }
// The flag counts only during a climb, so a leftover one has no effect while the floor is -1.
bool ShellTowerRules::isCaught() { return isClimbing(currentFloor()) && getStoredBool(kCaughtKey, false); }
int ShellTowerRules::revivesBought() { return std::max(getStoredInt(kRevivesKey, 0), 0); }

ShellTowerRules::Counts ShellTowerRules::rewardCounts() {
    Counts counts{};
    const std::string text = engine::SettingsStore::instance().getString(kRewardsKey);
    if (text.size() < kShortestRewardsText) return counts;
    const std::vector<std::string> parts = splitString(text, kListSeparator, false);
    // Too few parts discard the whole list instead of giving a partial one; parts after the
    // thirteenth are ignored.
    if (parts.size() < counts.size()) return counts;
    for (size_t k = 0; k < counts.size(); ++k) counts[k] = std::max(leadingInt(parts[k]), 0);
    return counts;
}

void ShellTowerRules::saveRewards(const Counts& counts) {
    saveConfigList(kRewardsKey, std::vector<int>(counts.begin(), counts.end()));
}

// Three coin finds show 3 x 1500 = 4500 below the top and 104500 on it.
int ShellTowerRules::shownAmount(int kind) {
    if (!Table::isReward(kind)) return 0;
    const int found = Table::amount(kind, rewardCounts()[static_cast<size_t>(kind)]);
    if (kind != Table::kCoinKind || currentFloor() < kTopFloor) return found;
    return saturatedSum(found, Table::kTopBonusCoins);
}

int ShellTowerRules::refillPrice() { return (kFullTickets - ticketCount()) * kTicketPrice; }

ShellTowerRules::StartOutcome ShellTowerRules::startClimb() {
    // Tested before the price, so a second call during a climb cannot charge again or reset the
    // floor.
    if (isClimbing(currentFloor())) return StartOutcome::climbing;
    const int price = refillPrice();
    if (CoinCounter::count() < price) {
        openCoinStore();
        return StartOutcome::coinsShort;
    }
    // Opened before the payment, so the coins and the new climb are stored together. Seven
    // tickets, for example, cost 3 x 2000 = 6000 coins.
    engine::SettingsStore::Batch batch;
    if (price > 0) CoinCounter::addCount(-price);
    // The counts are left alone here, which is how those of a climb cut off by resetEventProgress
    // carry over.
    writeClimb(0);
    return StartOutcome::started;
}

ShellTowerRules::Pick ShellTowerRules::pick(int shell, const std::function<int()>& draw, int clockSeconds) {
    Pick result;
    const int floor = currentFloor();
    result.floorBefore = floor;
    result.floorAfter = floor;
    result.picked = shell;
    // A refused pick returns notReady with both floors equal, and uses no draws and writes
    // nothing.
    if (shell < 0 || shell >= kShells || !isClimbing(floor) || floor >= kTopFloor || isCaught()) return result;
    // All four shells get a reward first; the ghost then replaces one of them, so the number of
    // draws does not depend on where it lies.
    for (int& content : result.contents) content = drawContent(draw, clockSeconds);

    const int lastCatch = ghostFloor();
    const auto besidePick = [shell] { return (shell + 1) % kShells; };
    // The clock gives the ghost's first place; the steps below may move it off the picked shell or
    // onto it.
    int ghost = positiveRemainder(clockSeconds, kShells);
    if (floor < kSafeFloors && ghost == shell) ghost = besidePick();
    // After a catch on floor 10 the clock alone cannot catch on floors 10, 11 and 12. A revived
    // player stands on the floor of the catch, so the next pick there has this cover too.
    if (floor - lastCatch <= 2 && ghost == shell) ghost = besidePick();
    // The distance that forces a catch shrinks with height: 5 to 7 on floor 4, 4 to 6 on floors 5
    // to 14, 3 to 5 on 15 to 24, and 2 to 4 from 25 on. Without an earlier catch lastCatch is -1,
    // so floor 4 is already 5 away and a draw of 0 forces one.
    const int threshold = drawBelow(draw, 3) + 5 - (floor + 5) / 10;
    // A damaged catch floor far below the climb must not catch on the first floors.
    if (floor >= kSafeFloors && floor - lastCatch >= threshold) ghost = shell;
    result.ghostShell = ghost;
    result.contents[static_cast<size_t>(ghost)] = Table::kGhost;

    const int found = result.contents[static_cast<size_t>(shell)];
    engine::SettingsStore::Batch batch;
    if (found == Table::kGhost) {
        result.outcome = PickOutcome::caught;
        // Restarts the distance for later picks. The floor and the counts stay as they are, so a
        // revive continues from here.
        setStoredInt(kGhostFloorKey, floor);
        setStoredBool(kCaughtKey, true);
        return result;
    }
    Counts counts = rewardCounts();
    counts[static_cast<size_t>(found)] = saturatedSum(counts[static_cast<size_t>(found)], 1);
    saveRewards(counts);
    result.outcome = PickOutcome::rewarded;
    result.floorAfter = floor + 1;
    setStoredInt(kFloorKey, result.floorAfter);
    return result;
}

ShellTowerRules::ReviveOutcome ShellTowerRules::revive() {
    if (!isCaught()) return ReviveOutcome::notCaught;
    // Read before the revive is counted, so the first one uses entry 0 of the price table.
    const int price = revivePrice();
    if (CoinCounter::count() < price) {
        openCoinStore();
        return ReviveOutcome::coinsShort;
    }
    engine::SettingsStore::Batch batch;
    if (price > 0) CoinCounter::addCount(-price);
    setStoredInt(kRevivesKey, saturatedSum(revivesBought(), 1));
    setStoredBool(kCaughtKey, false);
    return ReviveOutcome::revived;
}

// Works for a caught player too, as the way out without paying; false means no climb was running.
bool ShellTowerRules::giveUp() {
    if (!isClimbing(currentFloor())) return false;
    engine::SettingsStore::Batch batch;
    endClimb();
    return true;
}

ShellTowerRules::Collection ShellTowerRules::collect() {
    Collection result;
    const int floor = currentFloor();
    // A caught player has to revive before collecting.
    if (!isClimbing(floor) || isCaught()) return result;
    const Counts counts = rewardCounts();
    result.made = true;
    engine::SettingsStore::Batch batch;
    // Kinds without finds pass through with amount 0, for which pay does nothing. Payment has to
    // come before endClimb, which zeroes the stored counts.
    for (int kind = 0; kind < Table::kKinds; ++kind) {
        const int amount = Table::amount(kind, counts[static_cast<size_t>(kind)]);
        result.amounts[static_cast<size_t>(kind)] = amount;
        Table::pay(kind, amount);
    }
    if (floor >= kTopFloor) {
        result.topBonus = Table::kTopBonusCoins;
        Table::pay(Table::kCoinKind, result.topBonus);
    }
    endClimb();
    return result;
}

void ShellTowerRules::creditLevelTicket() {
    // Cleared before the tests, so a win that brings no ticket does not leave the credit of an
    // earlier one.
    credit = Credit{};
    if (remainingSeconds() < 1 || ticketCount() >= kFullTickets) return;
    credit.made = true;
    credit.before = ticketCount();
    addTickets(1);
    credit.after = ticketCount();
}

const ShellTowerRules::Credit& ShellTowerRules::lastCredit() { return credit; }

void ShellTowerRules::forgetCredit() { credit = Credit{}; }

}  // namespace game
