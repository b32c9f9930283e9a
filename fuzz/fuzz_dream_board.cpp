// Bytes as the dream board's stored keys: dice, tickets, the cycle and its boards, the board
// completed last, the marker, the meter, the milestones, gold stars, the first tool slots, the
// timed gift, the popup still to show, the bonus owed and the end time. Lines of the input go to
// the keys in turn. Whatever the keys hold, the board reads as 0..4 with its tools on squares
// 1..30, the marker as 0..29 and every count as at least 0; a throw draws a bounded number of
// times, is refused without a die, walks 2..12 squares of the track and spends exactly one die
// before its rewards; prizes and bonus dice are paid at most once.
#include <cstddef>
#include <cstdint>

#include "fuzz/StoredKeysInput.h"
#include "game/economy/CoinCounter.h"
#include "game/events/dream_board/DreamBoardRules.h"

using namespace game;

namespace {

using Rules = DreamBoardRules;

constexpr int kLevel = 40;
constexpr size_t kMostDrawsPerThrow = 2 + 12 + 4 + 4 + 1;

const char* const kKeys[] = {Rules::kDiceKey,
                             Rules::kTicketsKey,
                             Rules::kCycleKey,
                             "dice_level_1",
                             "dice_level_2",
                             Rules::kOldBoardKey,
                             Rules::kMarkerKey,
                             Rules::kMoneyKey,
                             Rules::kMilestonesKey,
                             "gold_star_0",
                             Rules::kToolsMadeKey,
                             "show_dash_tool_0",
                             "show_dash_tool_pos_0",
                             "show_dash_tool_1",
                             "show_dash_tool_pos_1",
                             Rules::kFirstThrowKey,
                             Rules::kTimedGiftSquareKey,
                             Rules::kTimedGiftEndKey,
                             Rules::kTimedGiftPlacedKey,
                             Rules::kPopupKey,
                             "dream_popup_6",
                             Rules::kBonusDiceKey,
                             Rules::kAllBoardsKey,
                             Rules::kEndTimeKey,
                             CoinCounter::kBalanceKey};

void check(bool condition) {
    if (!condition) __builtin_trap();
}

void checkState() {
    check(Rules::board() >= 0 && Rules::board() < Rules::kBoards);
    check(Rules::oldBoard() >= 0 && Rules::oldBoard() < Rules::kBoards);
    check(Rules::marker() >= 0 && Rules::marker() < Rules::kSquares);
    check(Rules::cycle() >= 1);
    check(Rules::diceCount() >= 0 && Rules::ticketCount() >= 0 && Rules::meterMoney() >= 0);
    check(Rules::milestonesReached() >= 0 && Rules::milestonesReached() < Rules::kMilestones);
    check(Rules::goldStars(Rules::board()) >= 0 && Rules::bonusDiceOwed() >= 0);
    for (const Rules::Tool& tool : Rules::storedTools()) check(tool.square >= 1 && tool.square <= Rules::kSquares);
    const Rules::Popup popup = Rules::pendingPopup();
    check(popup.payoutCoins >= 0 && popup.goldStars >= 0 && popup.goldStars <= popup.payoutCoins);
    int current = 0;
    for (Rules::BoardLook look : Rules::mapView().looks) current += look == Rules::BoardLook::current;
    check(current == 1);
}

void checkThrow(const uint8_t* data, size_t size) {
    const int dice = Rules::diceCount();
    size_t next = 0;
    const Rules::Throw t = Rules::throwDice([&] {
        const int value = next < size ? static_cast<int8_t>(data[next]) * 977 : 0;
        ++next;
        return value;
    });
    check(t.thrown == (dice >= 1));
    // Tools made for the board draw twice its tool count at most, the throw itself the rest.
    check(next <= kMostDrawsPerThrow + 2 * Rules::kMostTools);
    if (t.thrown) {
        check(t.stepCount() >= 2 && t.stepCount() <= 12 && t.stepCount() == t.die1 + t.die2);
        for (int square : t.squares) check(square >= 1 && square <= Rules::kSquares);
        for (int money : t.stepMoney) check(money >= 11 && money <= 19);
        check(t.moneyAfter >= t.moneyBefore);
        check(t.diceAfter >= dice - 1);
    }
    checkState();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzinput::storeLines(data, size, kKeys, kLevel);
    checkState();
    Rules::remainingSeconds();
    Rules::shouldShow();
    Rules::timedGiftSecondsLeft();
    checkThrow(data, size);
    checkThrow(data + (size > 0 ? 1 : 0), size > 0 ? size - 1 : 0);
    const int coins = CoinCounter::count();
    const int prize = Rules::claimAllBoardsReward();
    check((prize == 0 || prize == Rules::kAllBoardsCoins) && Rules::claimAllBoardsReward() == 0);
    check(CoinCounter::count() >= coins);
    Rules::claimBonusDice();
    check(Rules::claimBonusDice() == 0);
    Rules::exchangeTickets();
    check(Rules::ticketCount() < Rules::kTicketsPerExchange);
    Rules::creditLevelTickets(kLevel, size > 0 ? static_cast<int8_t>(data[0]) : 0);
    const Rules::Popup popup = Rules::pendingPopup();
    check(Rules::countUpValues(popup.payoutCoins).back() == popup.payoutCoins);
    checkState();
    return 0;
}
