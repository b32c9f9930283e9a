#include "game/events/dream_board/DreamBoardRules.h"

#include <algorithm>

#include "engine/services/NotificationCenter.h"
#include "game/base/CountMath.h"
#include "game/base/NotificationNames.h"
#include "game/base/StoredValues.h"

namespace game {

namespace {

using Rules = DreamBoardRules;

Rules::Credit credit;

}  // namespace

int DreamBoardRules::moneyStep(int) { return 800; }
int DreamBoardRules::completionCoins(int) { return 12000; }
int DreamBoardRules::toolCount(int) { return 10; }
std::vector<int> DreamBoardRules::toolSquares(int) { return {}; }
int DreamBoardRules::toolAmount(GameItem) { return 1; }

int DreamBoardRules::diceCount() { return getStoredCount(kDiceKey, kDefaultDice); }
void DreamBoardRules::setDiceCount(int n) { setStoredInt(kDiceKey, std::max(n, 0)); }
void DreamBoardRules::addDice(int n) {
    setStoredInt(kDiceKey, flooredSum(diceCount(), n));
    engine::NotificationCenter::instance().post(notify::kDreamDiceAdded);
}
int DreamBoardRules::ticketCount() { return getStoredCount(kTicketsKey, 0); }
void DreamBoardRules::addTickets(int n) { setStoredInt(kTicketsKey, flooredSum(ticketCount(), n)); }
int DreamBoardRules::shownDice() { return diceCount(); }
int DreamBoardRules::cycle() { return 1; }
int DreamBoardRules::board() { return 0; }
int DreamBoardRules::oldBoard() { return 0; }
int DreamBoardRules::marker() { return 0; }
int64_t DreamBoardRules::meterMoney() { return 0; }
int DreamBoardRules::milestonesReached() { return 0; }
int DreamBoardRules::goldStars(int) { return 0; }
bool DreamBoardRules::isFirstThrowDone() { return false; }

void DreamBoardRules::reset() {}
bool DreamBoardRules::shouldShow() { return false; }
void DreamBoardRules::markShown() {}
int DreamBoardRules::exchangeTickets() { return 0; }
void DreamBoardRules::creditLevelTickets(int, int) {}
const DreamBoardRules::Credit& DreamBoardRules::lastCredit() { return credit; }
void DreamBoardRules::forgetCredit() { credit = Credit{}; }

std::vector<DreamBoardRules::Tool> DreamBoardRules::tools(const std::function<int()>&) { return {}; }
std::vector<DreamBoardRules::Tool> DreamBoardRules::storedTools() { return {}; }
int DreamBoardRules::toolSlotAt(const std::vector<Tool>&, int) { return kNoSlot; }

int DreamBoardRules::timedGiftSecondsLeft() { return -1; }
int DreamBoardRules::timedGiftSquare() { return kNoSquare; }
bool DreamBoardRules::isTimedGiftRunning() { return false; }

float DreamBoardRules::Throw::diceSeconds() const { return 1.7f; }
DreamBoardRules::Throw DreamBoardRules::throwDice(const std::function<int()>&) { return {}; }
int DreamBoardRules::indexAfter(int index, int) { return index; }
int DreamBoardRules::squareOf(int index) { return index; }

DreamBoardRules::Popup DreamBoardRules::pendingPopup() { return {}; }
void DreamBoardRules::clearPendingPopup() {}
int64_t DreamBoardRules::countUpStep(int64_t, int64_t target) { return target; }
std::vector<int64_t> DreamBoardRules::countUpValues(int64_t target) { return {target}; }

bool DreamBoardRules::noteBoardShown() { return false; }
bool DreamBoardRules::notePackBought() { return false; }
int DreamBoardRules::bonusDiceOwed() { return 0; }
int DreamBoardRules::claimBonusDice() { return 0; }
bool DreamBoardRules::takePlaneFlight() { return false; }
bool DreamBoardRules::isThrowGuideShown() { return false; }
int DreamBoardRules::throwPresses() { return 0; }
void DreamBoardRules::notePress() {}

DreamBoardRules::MapView DreamBoardRules::mapView() { return {}; }
void DreamBoardRules::markBoardChangeShown() {}
bool DreamBoardRules::isMapSeen() { return false; }
void DreamBoardRules::markMapSeen() {}
int DreamBoardRules::claimAllBoardsReward() { return 0; }

void DreamBoardRules::resetStatics() { forgetCredit(); }

}  // namespace game
