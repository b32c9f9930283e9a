// Bytes as the shell tower's stored keys: the counts, the tickets, the floor, the last catch,
// the revives bought, the caught mark and the end time. Lines of the input go to the keys in
// turn. Whatever the keys hold, the counts read as thirteen values of at least 0, tickets 0..10
// and floors -1..29; a pick draws a bounded number of times and either changes nothing or
// climbs one floor or holds the player; a revive or start never leaves coins below 0; a
// collect pays nothing negative and leaves no climb.
#include <cstddef>
#include <cstdint>

#include "fuzz/StoredKeysInput.h"
#include "game/economy/CoinCounter.h"
#include "game/events/shell_tower/ShellTowerRules.h"

using namespace game;

namespace {

using Rules = ShellTowerRules;

constexpr int kLevel = 40;

const char* const kKeys[] = {Rules::kRewardsKey, Rules::kTicketsKey, Rules::kFloorKey,   Rules::kGhostFloorKey,
                             Rules::kRevivesKey, Rules::kCaughtKey,  Rules::kEndTimeKey, CoinCounter::kBalanceKey};

void check(bool condition) {
    if (!condition) __builtin_trap();
}

void checkState() {
    for (int count : Rules::rewardCounts()) check(count >= 0);
    check(Rules::ticketCount() >= 0 && Rules::ticketCount() <= Rules::kFullTickets);
    check(Rules::currentFloor() >= Rules::kNoFloor && Rules::currentFloor() <= Rules::kTopFloor);
    check(Rules::ghostFloor() >= Rules::kNoFloor && Rules::ghostFloor() <= Rules::kTopFloor);
    check(Rules::revivePrice() >= 0 && Rules::refillPrice() >= 0);
    check(CoinCounter::count() >= 0);
}

void checkPick(const uint8_t* data, size_t size) {
    const int floor = Rules::currentFloor();
    size_t next = 0;
    int draws = 0;
    const Rules::Pick pick = Rules::pick(
        size > 0 ? data[0] % 6 - 1 : 0,
        [&] {
            ++draws;
            const int value = next < size ? static_cast<int8_t>(data[next]) * 977 : 0;
            ++next;
            return value;
        },
        size > 1 ? static_cast<int8_t>(data[1]) * 131 : 0);
    // Each shell draws its kind and a timed-booster chance, maybe the timed kind, and, for the
    // commonest kinds (a timed draw can give one), a swap chance and the swapped kind: five at
    // most; then one draw for the ghost's patience.
    constexpr int kMostDrawsPerShell = 5;
    check(draws <= Rules::kShells * kMostDrawsPerShell + 1);
    if (pick.outcome == Rules::PickOutcome::rewarded) check(Rules::currentFloor() == floor + 1);
    if (pick.outcome == Rules::PickOutcome::caught) check(Rules::isCaught() && Rules::currentFloor() == floor);
    if (pick.outcome != Rules::PickOutcome::notReady) {
        int ghosts = 0;
        for (int content : pick.contents) {
            check(content >= 0 && content <= ShellTowerTable::kGhost);
            ghosts += content == ShellTowerTable::kGhost;
        }
        check(ghosts == 1);
    }
    checkState();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzinput::storeLines(data, size, kKeys, kLevel);
    checkState();
    Rules::remainingSeconds();
    Rules::shouldShow();
    checkPick(data, size);
    Rules::revive();
    checkState();
    const int coins = CoinCounter::count();
    const Rules::Collection paid = Rules::collect();
    if (paid.made) {
        for (int amount : paid.amounts) check(amount >= 0);
        check(Rules::currentFloor() == Rules::kNoFloor && CoinCounter::count() >= coins);
    }
    Rules::startClimb();
    Rules::creditLevelTicket();
    Rules::addTickets(size > 0 ? static_cast<int8_t>(data[0]) : 0);
    checkState();
    Rules::giveUp();
    checkState();
    return 0;
}
