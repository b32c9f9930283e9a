// Bytes as the board journey's stored record and end time, and as the path's point properties
// (the third line on, split at ","). Whatever they hold, every accessor answers real counts, a
// path index on the path, a face of the die; a throw on the map or in a building spends at
// most one die and leaves the traveller on the path; the claims pay at most once.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/StoredKeysInput.h"
#include "game/events/board_journey/BoardJourneyRules.h"

using namespace game;

namespace {

using Rules = BoardJourneyRules;

constexpr int kLevel = 40;

// The order matters: the first input line goes to the record and the second to the end time, which
// is why kindsOf starts at the third. An input of one line fills both keys with it.
const char* const kKeys[] = {Rules::kConfigKey, Rules::kEndTimeKey};

// A trap, unlike assert, stays active when NDEBUG is defined.
void check(bool condition) {
    if (!condition) __builtin_trap();
}

void checkRecord() {
    check(Rules::config().size() >= static_cast<size_t>(Rules::kConfigSize));
    check(Rules::ticketCount() >= 0 && Rules::diceCount() >= 0 && Rules::bonusCoins() >= 0);
    check(Rules::pathIndex() >= 0 && Rules::pathIndex() <= Rules::kLandmarkIndex);
    check(Rules::lastDieFace() >= 0 && Rules::lastDieFace() < Rules::kFaces);
    check(Rules::shownDice() >= Rules::diceCount());
    check(Rules::taskTarget() >= 1 && Rules::taskProgress() >= 0 && Rules::taskProgress() <= Rules::taskTarget());
    check(Rules::tasksClaimed() >= 0);
    check(Rules::extraCoinsTimeLeft() >= 0 && Rules::superDiceTimeLeft() >= 0 && Rules::taskTimeLeft() >= 0);
    // Runs from one below the first building to one past the landmark building, so numbers outside
    // the range must also give bounded answers.
    for (int b = -1; b <= Rules::kLandmarkBuilding + 1; ++b) {
        check(Rules::buildingProgress(b) >= 0 && Rules::buildingProgress(b) <= Rules::buildingGoal(b));
        check(Rules::buildingRewardTimeLeft(b) >= 0 && Rules::buildingRewardTimeLeft(b) < Rules::kRewardHourSeconds);
    }
}

// The parts of all remaining lines form one list: "a,b" followed by "c" gives a, b, c. With fewer
// than three lines the list is empty, and pathKinds must still return a full path.
Rules::PathKinds kindsOf(const std::vector<std::string>& lines) {
    std::vector<std::string> properties;
    for (size_t i = 2; i < lines.size(); ++i)
        for (const std::string& part : splitString(lines[i], ",", false)) properties.push_back(part);
    return Rules::pathKinds(properties);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> lines = fuzzinput::storeLines(data, size, kKeys, kLevel);
    // Runs share one process, so state left by the previous input would make a failure hard to
    // repeat.
    Rules::resetStatics();
    const Rules::PathKinds kinds = kindsOf(lines);
    check(kinds[0] == BoardJourneyPointKind::start);
    check(kinds[Rules::kLandmarkIndex] == BoardJourneyPointKind::landmark);
    for (int i = 1; i < Rules::kLandmarkIndex; ++i)
        check(kinds[static_cast<size_t>(i)] >= BoardJourneyPointKind::plain &&
              kinds[static_cast<size_t>(i)] <= BoardJourneyPointKind::lastBuilding);
    checkRecord();

    size_t next = 0;
    const Rules::Draw draw = [&] {
        // The signed byte times 7919 gives large and negative draws: 3 becomes 23757 and 255
        // becomes -7919. Once the input is used up, each draw is 0.
        const int value = next < size ? static_cast<int8_t>(data[next]) * 7919 : 0;
        ++next;
        return value;
    };
    for (int p : {Rules::pathIndex(), 0, 314, 315, 374, Rules::kLandmarkIndex}) {
        const int lift = Rules::balloonSteps(kinds, p);
        check(lift >= 0 && lift <= Rules::kBalloonReach && p + lift <= Rules::kLandmarkIndex);
        const Rules::MovePlan plan = Rules::planMove(kinds, p, Rules::kSuperDiceSides.back());
        // From the landmark itself the plan has to stay put, since `to` may neither fall below
        // `from` nor pass the last index.
        check(plan.to >= plan.from && plan.to <= Rules::kLandmarkIndex && plan.jumps + plan.slides == plan.steps());
    }

    for (int round = 0; round < 3; ++round) {
        const int dice = Rules::diceCount();
        const Rules::MapThrow thrown = Rules::throwOnMap(kinds, draw);
        // Only a lower bound, so a throw that also gains dice passes. A refused throw must leave
        // the count unchanged.
        check(!thrown.thrown || Rules::diceCount() >= dice - 1);
        check(thrown.thrown || Rules::diceCount() == dice);
        checkRecord();
        // Not limited to real buildings: an arrival elsewhere hands throwInBuilding whatever
        // number the subtraction gives.
        const int building = thrown.arrivalKind - BoardJourneyPointKind::firstBuilding;
        const Rules::BuildingThrow inside = Rules::throwInBuilding(building, draw);
        check(!inside.thrown || inside.progressAfter <= Rules::kBuildingGoal);
        checkRecord();
    }
    if (Rules::claimTask(draw).paid) check(Rules::taskProgress() == 0);
    (void)Rules::replaceExpiredTask(draw);
    checkRecord();
    // The second claim follows at once and must pay nothing.
    if (Rules::claimLandmarkReward(draw) > 0) check(Rules::claimLandmarkReward(draw) == 0);
    Rules::exchangeTickets();
    Rules::creditLevelTickets(kLevel, size > 0 ? data[0] % 4 : 0);
    checkRecord();
    // Read before the reset, which must keep the guide step.
    const int guide = Rules::guideStep();
    Rules::reset(draw);
    // Exact here, while checkRecord also accepts a longer record, as stored input may hold one.
    check(Rules::config().size() == static_cast<size_t>(Rules::kConfigSize));
    check(Rules::guideStep() == guide && Rules::diceCount() == Rules::kDiceAfterReset);
    checkRecord();
    return 0;
}
